#pragma once
// A recorded run of a level, as stored on disk (the format is described in docs/replays.md): a header with
// everything the run started from, then one record per frame (its length when it changed, the ball's
// position, the input fed before it), then an end record with the outcome. Records are only ever appended;
// numbered kinds are never renumbered, and a reader takes every format version up to its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/InputSystem.h"
#include "engine/World.h"
#include "platform/Math.h"

namespace app {

// What a recording may hold, far beyond any run the game makes, so a damaged or hostile file is refused
// before it costs much memory or time. A run too long for them stops being recorded (it is kept cut short).
inline constexpr std::size_t kMaxReplayBytes = std::size_t{16} << 20;
// Over nine hours at 60 frames a second.
inline constexpr uint32_t kMaxReplayFrames = uint32_t{1} << 21;
inline constexpr std::size_t kMaxFrameEvents = 1024;
// The shortest and longest frame the game runs: a stall (a dragged window, a debugger, a hidden page) is not
// turned into a leap of game time, so a recorded frame outside these is damage.
inline constexpr float kShortestFrame = 0.0005f;
inline constexpr float kLongestFrame = 0.1f;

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

// Reads a whole recording; on failure `error` says why (not a regular file, too large, not a recording,
// damaged, a newer format). Opening never waits: a FIFO or a device is refused, not read. A recording whose
// end record is missing (the game was killed mid-run) reads as far as its last whole frame, without `end`.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error);
// The same from bytes in memory; `name` is what messages call them.
std::optional<Replay> ParseReplay(std::span<const uint8_t> data, const std::string& name, std::string& error);
// Reads `path` as the best run of `level`: a whole recording of a won run of that level. Anything else
// (another level's run, one cut short, lost or damaged) is refused with `error` saying why.
std::optional<Replay> ReadBestRun(const std::string& path, int level, std::string& error);

const char* OutcomeName(RunEnd::Outcome outcome);

// Writes a recording as it is made, through a fixed buffer, so recording never allocates as frames pass.
class ReplayWriter {
 public:
  ReplayWriter() = default;
  ~ReplayWriter();
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  // Creates (or truncates) `path` and writes the header; false when the file cannot be written or is not a
  // regular file (a FIFO is never waited on).
  bool Open(const std::string& path, const RunStart& start);
  // Appends one frame. A frame past the bounds above closes the file as it is (a run cut short): check IsOpen.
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
  // Bytes handed to the file so far, and frames written.
  std::size_t written_ = 0;
  uint32_t frames_ = 0;
  std::array<uint8_t, 16384> buffer_{};
  size_t used_ = 0;
  float lastDt_ = -1;
  std::array<int32_t, 3> lastBall_{};
};

}  // namespace app
