#include "content/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "content/LevelLibrary.h"
#include "content/PieceKinds.h"
#include "profile/BoosterKinds.h"

namespace content {
namespace {

// A player taking the track with care, in units a second: a booster must still run when such a ball
// reaches the hazard it was laid out for.
constexpr float kCarefulPace = 3;

// How far a ball at a careful pace gets while a pick-up of `booster` runs.
float BoosterReach(PickType booster) {
  const BoosterKind* kind = FindBooster(booster);
  return kind ? kind->seconds * kCarefulPace : 0;
}

bool NeedsBooster(PieceKind kind) { return !PieceInfo(kind).passedWith.empty(); }

// Whether a running `booster` carries the ball through a hazard of `kind`.
bool Protects(PickType booster, PieceKind kind) {
  const auto with = PieceInfo(kind).passedWith;
  return std::find(with.begin(), with.end(), booster) != with.end();
}

// An increase pick-up is laid out again for every new ball; a shield once taken stays gone until the level
// starts over.
bool ComesBack(PickType booster) {
  const BoosterKind* kind = FindBooster(booster);
  return kind && kind->comesBack;
}

// Whether a ball can be lost on a piece: anything but ground as wide as the track and the items laid on it.
bool CanLoseBall(const Piece& piece, float trackWidth) {
  return PieceInfo(piece.kind).canLoseBall || piece.width < trackWidth;
}

// The length of the centre line through a piece; a corner is as long as it is wide.
float TrackLength(const Piece& piece) {
  switch (piece.kind) {
    case PieceKind::TurnLeft:
    case PieceKind::TurnRight:
      return piece.width;
    case PieceKind::RampUp:
    case PieceKind::RampDown:
      return std::hypot(piece.length, piece.height);
    default:
      return piece.length;
  }
}

// A distance to a tenth, as a level's author would write it ("2.5", "6").
std::string Units(float distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(distance * 10) / 10);
  return text;
}

// A booster as level files name it.
std::string BoosterWord(PickType booster) {
  const BoosterKind* kind = FindBooster(booster);
  return kind ? kind->fileName : "booster";
}
std::string WithArticle(PickType booster) {
  const std::string word = BoosterWord(booster);
  return (std::string("aeiou").find(word.front()) == std::string::npos ? "a " : "an ") + word;
}

// A lost ball comes back at the last checkpoint it took, standing still. So each respawn point needs room
// before the first hazard ahead, every stretch from a checkpoint (or the start) to the next must hold the
// boosters its hazards need, and a booster that is not laid out again must not be taken where the ball can
// still be lost before the next checkpoint.
class RespawnCheck {
 public:
  RespawnCheck(const LevelDefinition& level, const std::string& file)
      : pieces_(level.pieces), trackWidth_(level.options.trackWidth), file_(file) {
    float at = 0;
    int checkpoints = 0;
    for (const Piece& piece : pieces_) {
      start_.push_back(at);
      checkpointsBefore_.push_back(checkpoints);
      at += TrackLength(piece);
      if (piece.kind == PieceKind::Checkpoint) ++checkpoints;
    }
  }

  std::string FirstBoosterFault() const {
    for (size_t i = 0; i < pieces_.size(); ++i)
      if (NeedsBooster(pieces_[i].kind))
        if (std::string fault = HazardFault(i); !fault.empty()) return fault;
    return {};
  }

  // The first respawn point (the start, then each checkpoint's gate, mid-piece) with a hazard too close ahead:
  // a ball set down there stands still in the hands of a player who has just lost one.
  std::string RoomFault() const {
    float spawn = kBallStartDistance;
    for (size_t i = 0; i < pieces_.size(); ++i) {
      if (pieces_[i].kind == PieceKind::Checkpoint) spawn = start_[i] + pieces_[i].length / 2;
      if (!CanLoseBall(pieces_[i], trackWidth_) || start_[i] - spawn >= kRespawnRoom) continue;
      return At(i) + ": a ball respawned " + Where(i) + " meets it after " + Units(start_[i] - spawn) +
             " units: leave " + Units(kRespawnRoom) + " or more (" +
             (checkpointsBefore_[i] == 0 ? "lengthen the first straight" : "put the checkpoint after it") + ")";
    }
    return {};
  }

 private:
  // Passes when some booster on the hazard's stretch serves it; otherwise names what the nearest one lacks.
  std::string HazardFault(size_t hazard) const {
    std::string nearest;
    for (size_t b = hazard; b-- > 0 && pieces_[b].kind != PieceKind::Checkpoint;) {
      if (pieces_[b].kind != PieceKind::Booster || !Protects(pieces_[b].booster, pieces_[hazard].kind)) continue;
      std::string fault = BoosterFault(b, hazard);
      if (fault.empty()) return {};
      if (nearest.empty()) nearest = std::move(fault);
    }
    if (!nearest.empty()) return nearest;
    const int checkpoint = checkpointsBefore_[hazard];
    std::string need;
    for (PickType with : PieceInfo(pieces_[hazard].kind).passedWith)
      need += (need.empty() ? "" : " or ") + WithArticle(with);
    return At(hazard) + ": needs " + need + " that a ball respawned " + Where(hazard) + " would not find: put one " +
           (checkpoint == 0 ? "before it" : "between checkpoint " + std::to_string(checkpoint) + " and it");
  }

  std::string BoosterFault(size_t booster, size_t hazard) const {
    const PickType type = pieces_[booster].booster;
    if (const float distance = Distance(booster, hazard); distance > BoosterReach(type))
      return At(hazard) + ": needs " + WithArticle(type) + " that still runs there, but the one on piece " +
             std::to_string(booster + 1) + " lies " + std::to_string(std::lround(distance)) +
             " units back and lasts about " + std::to_string(std::lround(BoosterReach(type))) +
             " at a careful pace: move it closer";
    if (ComesBack(type)) return {};
    // Once this booster is taken, a ball lost before the next checkpoint comes back without it.
    size_t lastServed = hazard;
    for (size_t i = booster + 1; i < pieces_.size() && pieces_[i].kind != PieceKind::Checkpoint; ++i) {
      if (Protects(type, pieces_[i].kind) && Distance(booster, i) <= BoosterReach(type)) {
        if (i > hazard) lastServed = i;
        continue;
      }
      if (!CanLoseBall(pieces_[i], trackWidth_)) continue;
      const std::string lost = ": needs " + WithArticle(type) + " that a ball lost on piece " + std::to_string(i + 1) +
                               " (" + PieceKindName(pieces_[i].kind) + ") would not find again " + Where(hazard) + ": ";
      if (i < hazard)
        return At(hazard) + lost + "move the " + BoosterWord(type) + " of piece " + std::to_string(booster + 1) +
               " past piece " + std::to_string(i + 1);
      return At(hazard) + lost + "put a checkpoint after " +
             (lastServed == hazard ? std::string("it") : "piece " + std::to_string(lastServed + 1));
    }
    return {};
  }

  // From the booster pick-up, mid-piece, to the far end of piece `to`: the ball is protected all through it.
  float Distance(size_t booster, size_t to) const {
    return start_[to] + TrackLength(pieces_[to]) - start_[booster] - pieces_[booster].length / 2;
  }

  std::string At(size_t piece) const {
    return file_ + ": piece " + std::to_string(piece + 1) + " (" + PieceKindName(pieces_[piece].kind) + ")";
  }

  // Where a ball lost on the stretch of `piece` comes back.
  std::string Where(size_t piece) const {
    const int checkpoint = checkpointsBefore_[piece];
    return checkpoint == 0 ? "at the start" : "at checkpoint " + std::to_string(checkpoint);
  }

  const std::vector<Piece>& pieces_;
  const float trackWidth_;
  const std::string& file_;
  std::vector<float> start_;
  std::vector<int> checkpointsBefore_;
};

}  // namespace

std::string CheckRespawns(const LevelDefinition& level, const std::string& file) {
  return RespawnCheck(level, file).FirstBoosterFault();
}

std::string CheckRespawnRoom(const LevelDefinition& level, const std::string& file) {
  return RespawnCheck(level, file).RoomFault();
}

int CheckLevels(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  std::vector<std::filesystem::path> paths(files.begin(), files.end());
  if (paths.empty()) {
    for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n)
      if (auto path = LevelLibrary::FileOf(n); !path.empty()) paths.push_back(path);
    if (paths.empty()) {
      err << "no level files found\n";
      return 1;
    }
  }
  int failed = 0;
  for (const auto& path : paths) {
    LevelParseResult result = LevelLibrary::ReadFile(path);
    if (result.level) result.error = CheckRespawnRoom(*result.level, path.string());
    if (result.level && result.error.empty()) result.error = CheckRespawns(*result.level, path.string());
    if (result.error.empty()) {
      out << path.string() << ": ok (level " << result.level->number << ", " << result.level->pieces.size()
          << " pieces)\n";
    } else {
      err << result.error << "\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace content
