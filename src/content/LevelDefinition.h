#pragma once
// A level as its file describes it: number, world, options and the pieces of track laid end to end. Only the level library makes these from files; the level builder turns one into scene objects.

#include <cstddef>
#include <string>
#include <vector>

#include "profile/Resource.h"

namespace content {

// Every piece kind, in the order of its rows in content/PieceKinds.cpp. Each is laid by the function
// `pieces::Lay<Name>` (content/TrackLayer.h declares them all from this list), which lives in the kind's file
// under content/pieces/: a kind left without one fails the link.
#define ROLLWAY_PIECE_KINDS(X)                                                         \
  X(Straight)   /* a flat platform */                                                  \
  X(RampUp)     /* a platform climbing by `height` */                                  \
  X(RampDown)   /* a platform falling by `height` */                                   \
  X(TurnLeft)   /* a square corner; the track goes on 90 degrees to the left */        \
  X(TurnRight)  /* the same to the right */                                            \
  X(Rails)      /* two rails instead of a platform */                                  \
  X(Gap)        /* empty space of `length` to hop over */                              \
  X(Narrow)     /* a platform of `width` narrower than the track */                    \
  X(SpikeWall)  /* a spiked wall `width` wide at `offset`, sliding when `moving` */    \
  X(Plank)      /* a tipping plank bridge */                                           \
  X(Turnstile)  /* a turnstile that opens as the ball pushes through */                \
  X(Jumper)     /* a jumper pad that throws the ball forward */                        \
  X(Coins)      /* `count` coins along the next `length` in a `pattern` */             \
  X(Booster)    /* a booster pick-up of `booster` type at `offset` */                  \
  X(Life)       /* a life pick-up at `offset` */                                       \
  X(Checkpoint) /* a checkpoint gate */                                                \
  X(Finish)     /* the finish line; the last piece of every level */

enum class PieceKind {
#define ROLLWAY_PIECE_KIND_VALUE(name) name,
  ROLLWAY_PIECE_KINDS(ROLLWAY_PIECE_KIND_VALUE)
#undef ROLLWAY_PIECE_KIND_VALUE
};

#define ROLLWAY_PIECE_KIND_ONE(name) +1
inline constexpr std::size_t kPieceKindCount = 0 ROLLWAY_PIECE_KINDS(ROLLWAY_PIECE_KIND_ONE);
#undef ROLLWAY_PIECE_KIND_ONE

enum class CoinPattern { Line, Zigzag, Arc };

struct Piece {
  PieceKind kind = PieceKind::Straight;
  // Track distance the piece takes; items (coins, walls, pick-ups, gates) sit on a flat platform this long.
  float length = 0;
  // Full width of the rolling surface; for a spiked wall, the wall's own width.
  float width = 0;
  // Rise or fall of a ramp.
  float height = 0;
  // Sideways position of an item, from the centre line (positive is to the right).
  float offset = 0;
  // Spiked wall: whether it slides, how far to the right of `offset` and how fast (units per second).
  bool moving = false;
  float travel = 0;
  float speed = 0;
  // Coins: how many and how they are laid out.
  int count = 0;
  CoinPattern pattern = CoinPattern::Line;
  // Booster: which one.
  PickType booster = PickType::Magnet;
};

struct LevelOptions {
  // The chest opens after this level (the chest screen decides by level number; this records the intent).
  bool chest = false;
  // Show the steering tutorial at the start of the level.
  bool tutorial = false;
  // Full width of every piece that does not give its own.
  float trackWidth = 6;
  // Every turn gets a pad wider than the track on its outside, ringed by a kerb that catches a ball running wide.
  bool kerbs = false;
};

// Where the ball is set down along the first piece.
inline constexpr float kBallStartDistance = 1.5f;

struct LevelDefinition {
  int number = 0;
  std::string name;
  // The world whose look (colours, sky, scenery, music) the level has, 1 to Worlds::kCount.
  int world = 1;
  LevelOptions options;
  std::vector<Piece> pieces;
};

// How far a zigzag or an arc of coins swings off its offset on a track `trackWidth` wide: little enough that a
// ball rolling through every coin never has to swerve harder than it can.
inline float CoinSwing(float trackWidth) { return trackWidth / 6; }

// The name a piece kind has in level files ("straight", "ramp_up"...).
const char* PieceKindName(PieceKind kind);

}  // namespace content
