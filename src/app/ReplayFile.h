#pragma once
// A recorded run of a level, as stored on disk (the format is described in docs/replays.md): a header with
// everything the run started from, then one record per frame (its length when it changed, the ball's
// position, the input fed before it), then an end record with the outcome. Records are only ever appended;
// numbered kinds are never renumbered, and a reader takes every format version up to its own.

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/InputSystem.h"
#include "engine/World.h"
#include "platform/Math.h"

namespace app {

// What a frame was fed: the devices' raw input, and the window's own calls into the game.
struct ReplayEvent {
  enum class Kind : uint8_t {
    KeyDown = 0,
    KeyUp = 1,
    PointerDown = 2,
    PointerMove = 3,
    PointerUp = 4,
    Resize = 5,      // x, y: the picture's new size in pixels
    Escape = 6,      // Esc went down
    Background = 7,  // the window lost the focus
  };
  Kind kind = Kind::KeyDown;
  // The key; for a pointer, its button in bits 0-1, its id in bits 2-5 and, in bit 6, that it is a finger
  // rather than the mouse (a recording made before pointers had ids holds the mouse's button alone).
  uint8_t code = 0;
  float x = 0, y = 0;
};

// The devices' input as a recording keeps it, and back (for the kinds below Resize).
ReplayEvent ToReplayEvent(const engine::InputSystem::RawEvent& e);
engine::InputSystem::RawEvent ToRawEvent(const ReplayEvent& e);

// Everything outside the scene that a level run starts from.
struct RunStart {
  std::string version;
  int level = 0;
  // The shared random generator is seeded with this as the level's scene is built.
  uint64_t seed = 0;
  int today = 0;
  int screenWidth = 0, screenHeight = 0;
  engine::WorldClock clock;
  int gameState = 0;
  // The player record's run-only fields (the rest is in the save).
  bool isPlay = false;
  bool newDay = false;
  int skin = 0;
  std::array<int, 4> spend{};
  std::vector<std::pair<std::string, std::variant<int, std::string>>> save;
  engine::InputSystem::Snapshot input;
};

struct RunEnd {
  enum class Outcome : uint8_t { Unfinished = 0, Won = 1, Lost = 2 };
  Outcome outcome = Outcome::Unfinished;
  // Seconds from the level's start to the end, as the level manager times it.
  double time = 0;
  int levelCoins = 0;
  uint32_t frames = 0;
  Vec3 ball{};
};

struct ReplayFrame {
  float dt = 0;
  // Where the ball was after the frame (the ghost of a best run follows these).
  bool hasBall = false;
  Vec3 ball{};
  std::vector<ReplayEvent> events;
};

struct Replay {
  RunStart start;
  std::vector<ReplayFrame> frames;
  // Absent for a run cut short (the game was closed mid-level).
  std::optional<RunEnd> end;
};

// Reads a whole recording; on failure `error` says why (not a recording, cut off, another game version...).
std::optional<Replay> ReadReplay(const std::string& path, std::string& error);
// Reads only the end record's outcome (for comparing best times); none when unreadable or unfinished.
std::optional<RunEnd> ReadReplayEnd(const std::string& path);

const char* OutcomeName(RunEnd::Outcome outcome);

// Writes a recording as it is made, through a fixed buffer, so recording never allocates as frames pass.
class ReplayWriter {
 public:
  ReplayWriter() = default;
  ~ReplayWriter();
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  // Creates (or truncates) `path` and writes the header; false when the file cannot be written.
  bool Open(const std::string& path, const RunStart& start);
  // Appends one frame.
  void Frame(float dt, const Vec3* ball, const ReplayEvent* events, size_t count);
  // Appends the end record and closes the file; false when anything failed to reach the disk.
  bool Finish(const RunEnd& end);
  // Closes the file as it is: a run cut short.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  void Byte(uint8_t b);
  void Bytes(const void* data, size_t size);
  void Varint(uint64_t v);
  void Event(const ReplayEvent& e);
  void Flush();

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::array<uint8_t, 16384> buffer_{};
  size_t used_ = 0;
  float lastDt_ = -1;
  std::array<int32_t, 3> lastBall_{};
};

}  // namespace app
