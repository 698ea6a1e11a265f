/*
 * Turns a level run into a compact byte stream and back. ReplayWriter::Open puts down the starting
 * state, Frame appends a record per frame and Finish the outcome, all passing through Byte into a
 * fixed buffer that Flush hands to the file. ReadReplay loads a file whole and ParseReplay walks
 * it with a Cursor, whose first fault sticks, so the Read functions can run on and be checked at a
 * few points. ReadStart, ReadFrame, ReadEvent and ReadEnd mirror Open, Frame, Event and Finish
 * field for field: a change to one side's order or widths needs the same change on the other.
 * Frame lengths and ball positions are stored as changes, so both sides must start from matching
 * state and see the frames in order.
 */
#include "app/ReplayFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/GameState.h"
#include "platform/Calendar.h"

namespace app {
namespace {

// std::bit_cast by the compiler's own builtin: the browser build's C++ library predates std::bit_cast.
template <class To, class From>
constexpr To BitCast(const From& from) {
  // Both types must have the same size, as with float and uint32_t or double and uint64_t here.
  return __builtin_bit_cast(To, from);
}

// The first bytes of a recording; ParseReplay looks at them before it trusts the layout of the
// rest.
constexpr char kMagic[4] = {'R', 'W', 'R', 'P'};
// Version 1 is the first format; 2 adds the fingers held as a run starts. A later one keeps reading every
// earlier one.
constexpr uint8_t kFormat = 2;
// Kept apart from kFormat, so that raising kFormat later leaves unchanged which recordings carry
// the finger list.
constexpr uint8_t kFingersFormat = 2;
// The parts of a pointer event's code: the button in the low two bits, the finger flag in bit 6,
// and the pointer's id between them, from kPointerShift up.
constexpr uint8_t kButtonBits = 0x03, kFingerBit = 0x40;
constexpr int kPointerShift = 2;
// A frame's tag has this top bit clear: two flags and a five-bit event count reach at most (31 <<
// 2) | 3 = 127, so the end record cannot be taken for a frame.
constexpr uint8_t kEndTag = 0x80;
// Flags in a frame's tag: a new frame length follows, a ball position follows. When kDtBit is
// clear, the frame is as long as the one before it.
constexpr uint8_t kDtBit = 1, kBallBit = 2;
constexpr unsigned kInlineCount = 31;
// The ball's position is kept to 1/512 of a unit: plenty for a ghost, and its steps fit a byte or two.
constexpr float kBallScale = 512.0f;

// Folds the sign into the lowest bit, so small steps either way become short varints: 0, -1, 1, -2
// give 0, 1, 2, 3. A plain negative number would have its high bits set and take ten bytes.
uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// The inverse: the low bit picks between all zeros and all ones to flip the rest with. For 3, 3 >>
// 1 is 1, and flipped by all ones it gives -2.
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// The kinds that carry a code byte and two floats; ReadEvent and ReplayWriter::Event both ask
// here, so they agree on the layout.
bool HasPosition(ReplayEvent::Kind k) {
  return k == ReplayEvent::Kind::PointerDown || k == ReplayEvent::Kind::PointerMove ||
         k == ReplayEvent::Kind::PointerUp;
}

// Reads the bytes of a recording. The first fault is kept: running out of bytes (the file is cut off) or a
// value no recording holds (it is damaged); after either, every read gives zero.
class Cursor {
 public:
  // Holds a view, not a copy: the bytes must outlive the cursor. Text copies what it reads, so the
  // finished Replay does not depend on them.
  explicit Cursor(std::span<const uint8_t> data) : data_(data) {}
  bool ok() const { return fault_.empty(); }
  bool cutOff() const { return cutOff_; }
  const std::string& fault() const { return fault_; }
  bool AtEnd() const { return at_ >= data_.size(); }
  uint8_t Byte() {
    if (at_ < data_.size()) return data_[at_++];
    // Set before Damaged records the fault, as ok() is false from then on. Running out after some
    // earlier damage therefore does not count as being cut off.
    if (ok()) cutOff_ = true;
    Damaged("it is cut off");
    return 0;
  }
  uint64_t Fixed(int bytes) {
    uint64_t v = 0;
    // Lowest byte first, put together by shifts, so the machine's own byte order plays no part.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(Byte()) << (8 * i);
    return v;
  }
  float F32() { return BitCast<float>(static_cast<uint32_t>(Fixed(4))); }
  double F64() { return BitCast<double>(Fixed(8)); }
  uint64_t Varint() {
    uint64_t v = 0;
    // Seven bits a byte, lowest group first, with the top bit saying that more follow: 0xAC 0x02
    // is 0x2C + (2 << 7) = 300. Ten bytes cover 64 bits; a tenth that still asks for more is
    // refused, which also bounds the loop.
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = Byte();
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    Damaged("a number runs past 64 bits");
    return 0;
  }
  // A count of things still to read, each at least `least` bytes: refused when the file cannot hold them.
  size_t Count(size_t least = 1) {
    const uint64_t n = Varint();
    const size_t left = data_.size() - at_;
    // Dividing the bytes left, rather than multiplying n, keeps a huge count from overflowing the
    // test. With 20 bytes left and at least 3 an item, up to 6 items pass.
    if (n > left / least) {
      Damaged("it counts " + std::to_string(n) + " items where " + std::to_string(left) + " bytes are left");
      return 0;
    }
    return static_cast<size_t>(n);
  }
  // A varint that must lie in [0, high].
  uint64_t Upto(uint64_t high, const char* what) {
    const uint64_t v = Varint();
    Check(v <= high, what, static_cast<double>(v));
    // A refused value is replaced by zero, so callers can store or cast the result before they
    // look at ok().
    return ok() ? v : 0;
  }
  int Int() { return static_cast<int>(UnZigZag(Varint())); }
  // An f32 that must be finite and lie in [-far, far].
  float F32Within(float far, const char* what) {
    const float v = F32();
    Check(std::isfinite(v) && std::fabs(v) <= far, what, v);
    return ok() ? v : 0;
  }
  std::string Text() {
    // Count has already held the length against the bytes left, so the copy below stays inside the
    // data.
    const size_t n = Count();
    if (!ok()) return {};
    std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
    at_ += n;
    return s;
  }
  // `value` is there for the message alone; the caller has worked out the test itself.
  void Check(bool holds, const char* what, double value) {
    if (holds) return;
    char line[96];
    std::snprintf(line, sizeof line, "%s %g is out of range", what, value);
    Damaged(line);
  }
  void Damaged(std::string why) {
    // Later faults are mostly consequences of the first, so the first message is the one kept.
    // Moving to the end makes AtEnd true and turns the reads that follow into zeros, which stops
    // the parsing loops.
    if (ok()) fault_ = std::move(why);
    at_ = data_.size();
  }

 private:
  std::span<const uint8_t> data_;
  size_t at_ = 0;
  std::string fault_;
  bool cutOff_ = false;
};

// Far beyond any screen; a size the window reported as zero (minimised) is kept as it was.
constexpr uint64_t kLargestScreen = 1 << 15;
// Pointer positions are screen pixels; room for a pointer dragged well off the window.
constexpr float kFarthestPointer = 1e6f;
// The ball and the clock: finite, and far beyond any track or run.
constexpr float kFarthestBall = 1e7f;
constexpr double kLongestClock = 1e9;

// Reads what ReplayWriter::Event wrote. The kind is checked as a plain number before the cast, so
// the switch sees known kinds only.
void ReadEvent(Cursor& in, ReplayEvent& e) {
  const uint8_t kind = in.Byte();
  in.Check(kind <= static_cast<uint8_t>(ReplayEvent::Kind::Background), "event kind", kind);
  if (!in.ok()) return;
  e.kind = static_cast<ReplayEvent::Kind>(kind);
  switch (e.kind) {
    case ReplayEvent::Kind::KeyDown:
    case ReplayEvent::Kind::KeyUp:
      e.code = in.Byte();
      in.Check(e.code < static_cast<uint8_t>(KeyCode::Count), "key", e.code);
      break;
    case ReplayEvent::Kind::Resize:
      e.x = static_cast<float>(in.Upto(kLargestScreen, "screen width"));
      e.y = static_cast<float>(in.Upto(kLargestScreen, "screen height"));
      break;
    default:
      // Escape and Background are their kind byte alone and read nothing more.
      if (HasPosition(e.kind)) {
        e.code = in.Byte();
        e.x = in.F32Within(kFarthestPointer, "pointer x");
        e.y = in.F32Within(kFarthestPointer, "pointer y");
      }
  }
}

// `runTime` is the frames' lengths added up: the level's time is game time, which never runs faster.
RunEnd ReadEnd(Cursor& in, double runTime) {
  RunEnd end;
  const uint8_t outcome = in.Byte();
  in.Check(outcome <= static_cast<uint8_t>(RunEnd::Outcome::Lost), "outcome", outcome);
  // A number outside the enum is not cast; it falls back to 0, Unfinished, while the fault makes
  // ParseReplay drop the result.
  end.outcome = static_cast<RunEnd::Outcome>(in.ok() ? outcome : 0);
  // Held against the frames' total below: frames adding up to 60 s allow a level time of up to 60
  // * 1.001 + 0.01 = 60.07 s.
  end.time = in.F64();
  // The level's clock and the frames' sum are added up apart, in floats and doubles: a little slack.
  in.Check(std::isfinite(end.time) && end.time >= 0 && end.time <= runTime * 1.001 + 0.01, "level time",
           end.time);
  end.levelCoins = in.Int();
  in.Check(end.levelCoins >= 0, "coin count", end.levelCoins);
  end.frames = static_cast<uint32_t>(in.Upto(kMaxReplayFrames, "frame count"));
  for (float* v : {&end.ball.x, &end.ball.y, &end.ball.z}) *v = in.F32Within(kFarthestBall, "ball position");
  return end;
}

// True when the times are finite and in range; the isfinite tests turn NaN away explicitly. A time
// scale of at most 1 is also what lets ReadEnd bound the level's time by the frames' total.
bool ValidClock(const engine::WorldClock& c) {
  auto span = [](double t) { return std::isfinite(t) && t >= 0 && t <= kLongestClock; };
  return span(c.time) && span(c.unscaledTime) && span(c.accumulator) && c.accumulator <= 1 &&
         std::isfinite(c.timeScale) && c.timeScale >= 0 && c.timeScale <= 1;
}

// Reads the header in the order Open wrote it. Most fields are not tested one by one for a cut-off
// file: the cursor's fault lasts, the loops stop on it, and ParseReplay asks once at the end.
void ReadStart(Cursor& in, RunStart& s) {
  for (int i = 0; i < 4; ++i) in.Byte();
  // ParseReplay has already made sure that this lies between 1 and kFormat; here it decides
  // whether the finger list is read.
  const uint8_t format = in.Byte();
  s.version = in.Text();
  s.level = in.Int();
  s.seed = in.Fixed(8);
  s.today = in.Int();
  in.Check(Calendar::ValidDate(s.today), "date", s.today);
  s.screenWidth = in.Int();
  in.Check(s.screenWidth >= 0 && s.screenWidth <= static_cast<int>(kLargestScreen), "screen width", s.screenWidth);
  s.screenHeight = in.Int();
  in.Check(s.screenHeight >= 0 && s.screenHeight <= static_cast<int>(kLargestScreen), "screen height",
           s.screenHeight);
  s.clock.time = in.F64();
  s.clock.unscaledTime = in.F64();
  s.clock.accumulator = in.F64();
  s.clock.timeScale = in.F32();
  s.clock.frameCount = in.Fixed(8);
  if (in.ok() && !ValidClock(s.clock)) in.Damaged("its clock is out of range");
  s.gameState = in.Int();
  in.Check(Name(static_cast<GameState>(s.gameState)) != "Unknown", "game state", s.gameState);
  s.isPlay = in.Byte() != 0;
  s.newDay = in.Byte() != 0;
  s.skin = in.Int();
  for (int& v : s.spend) v = in.Int();
  // An entry takes at least three bytes: the key's length, the type byte and one byte of value.
  // Type 0 is an int, anything else a text.
  for (size_t n = in.Count(3); n > 0 && in.ok(); --n) {
    std::string key = in.Text();
    if (in.Byte() == 0) s.save.emplace_back(std::move(key), in.Int());
    else s.save.emplace_back(std::move(key), in.Text());
  }
  for (size_t n = in.Count(); n > 0 && in.ok(); --n) {
    const uint8_t key = in.Byte();
    // Checked before it is used as an index into the held keys.
    in.Check(key < s.input.keys.size(), "held key", key);
    if (in.ok()) s.input.keys[key] = true;
  }
  const uint8_t buttons = in.Byte();
  for (size_t b = 0; b < engine::InputSystem::kButtons; ++b) s.input.buttons[0][b] = buttons & (1u << b);
  // Format 1 has no field for the primary pointer, so it is taken from pointer 0: primary if its
  // first button is held, otherwise -1 for none. Later formats overwrite this below.
  s.input.primary = s.input.buttons[0][0] ? 0 : -1;
  for (float& a : s.input.axes) a = in.F32Within(1, "axis");
  s.input.pointer.x = in.F32Within(kFarthestPointer, "pointer x");
  s.input.pointer.y = in.F32Within(kFarthestPointer, "pointer y");
  for (size_t n = in.Count(); n > 0 && in.ok(); --n) {
    ReplayEvent e;
    ReadEvent(in, e);
    // Only the devices' own events wait in the input queue.
    in.Check(static_cast<uint8_t>(e.kind) <= static_cast<uint8_t>(ReplayEvent::Kind::PointerUp),
             "queued event kind", static_cast<uint8_t>(e.kind));
    // Leaves before a refused event can reach the queue.
    if (!in.ok()) break;
    s.input.queue.push_back(ToRawEvent(e));
  }
  // What format 2 added stands at the very end of the header, so a format 1 header is simply one
  // that stops here and its frames follow at once.
  if (format < kFingersFormat) return;
  s.input.primary = in.Int();
  in.Check(s.input.primary >= -1 && s.input.primary < kPointerCount, "primary pointer", s.input.primary);
  // An entry is ten bytes: the pointer, its held buttons and two four-byte floats.
  for (size_t n = in.Count(10); n > 0 && in.ok(); --n) {
    const uint8_t pointer = in.Byte();
    in.Check(pointer < kPointerCount, "held pointer", pointer);
    const uint8_t held = in.Byte();
    const Vec2 at{in.F32Within(kFarthestPointer, "pointer x"), in.F32Within(kFarthestPointer, "pointer y")};
    // The pointer is used as an index just below, so a fault has to end the loop first.
    if (!in.ok()) break;
    for (size_t b = 0; b < engine::InputSystem::kButtons; ++b) s.input.buttons[pointer][b] = held & (1u << b);
    s.input.positions[pointer] = at;
  }
}

// One frame's record after its tag byte; `dt` and `ball` carry what the frames before it gave.
void ReadFrame(Cursor& in, uint8_t tag, float& dt, std::array<int64_t, 3>& ball, ReplayFrame& frame) {
  // `dt` stays with the caller from frame to frame. It starts at 0, which no accepted length
  // equals, so a first frame without its own length is noticed.
  if (tag & kDtBit) {
    dt = in.F32();
    in.Check(std::isfinite(dt) && dt >= kShortestFrame && dt <= kLongestFrame, "frame length", dt);
  } else if (dt == 0) {
    in.Damaged("its first frame has no length");
  }
  frame.dt = dt;
  if (tag & kBallBit) {
    constexpr auto kFar = static_cast<int64_t>(kFarthestBall * kBallScale);
    // Steps are whole 1/512 units from the last recorded ball, starting at the origin. An x of 2.5
    // is 1280; moving on to 2.51 rounds to 1285, a step of 5. Frames without a ball leave the sum
    // as it is.
    for (int64_t& q : ball) {
      const int64_t step = UnZigZag(in.Varint());
      // The step is bounded before it is added, so the sum cannot overflow.
      const bool near = step >= -2 * kFar && step <= 2 * kFar && q + step >= -kFar && q + step <= kFar;
      in.Check(near, "ball position", (static_cast<double>(q) + static_cast<double>(step)) / kBallScale);
      // Adding in whole numbers keeps the position exact to the step over any number of frames; it
      // is turned into floats only for the frame's own copy.
      if (in.ok()) q += step;
    }
    frame.hasBall = true;
    frame.ball = {static_cast<float>(ball[0]) / kBallScale, static_cast<float>(ball[1]) / kBallScale,
                  static_cast<float>(ball[2]) / kBallScale};
  }
  // The five bits above the flags. The value 31 means that the real count follows as a varint, so
  // 30 events fit in the tag and 31 do not. A tag of 14 is 3 events, a ball and an unchanged
  // length.
  const unsigned count = tag >> 2;
  const size_t events = count == kInlineCount ? in.Count() : count;
  in.Check(events <= kMaxFrameEvents, "event count", static_cast<double>(events));
  // Sized only after the count has passed its limit, so a damaged number cannot ask for a large
  // block.
  if (in.ok()) frame.events.resize(events);
  for (size_t i = 0; i < events && in.ok(); ++i) ReadEvent(in, frame.events[i]);
}

// The file is looked at before it is opened, and opened without waiting, so a FIFO or a device is never read
// (a FIFO would hold the game up until something wrote to it, /dev/zero would fill the memory).
bool ReadFile(const std::string& path, std::vector<uint8_t>& data, std::string& error) {
  // Both helpers return false after filling `error`, so a caller can return or assign their result
  // directly.
  auto refuse = [&](const std::string& why) {
    error = "'" + path + "' " + why;
    return false;
  };
  auto unreadable = [&] { return refuse(std::string("cannot be read: ") + std::strerror(errno)); };
  auto regular = [&](const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return refuse("is a folder, not a recording");
    if (!S_ISREG(st.st_mode)) return refuse("is not a regular file (a device, a FIFO or a socket), so it is not read");
    // This limit also bounds the buffer that is sized from st_size further down.
    if (static_cast<uint64_t>(st.st_size) > kMaxReplayBytes)
      return refuse("is larger than " + std::to_string(kMaxReplayBytes >> 20) + " MiB, more than any recording");
    return true;
  };
  struct stat seen {};
  if (::stat(path.c_str(), &seen) != 0) return unreadable();
  if (!regular(seen)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return unreadable();
  // Looked at again once open: the name may have been pointed elsewhere in between.
  struct stat opened {};
  // The size used below comes from this second look, at the file really opened, not from the first
  // one.
  bool ok = ::fstat(fd, &opened) == 0 ? regular(opened) : unreadable();
  if (ok) {
    data.resize(static_cast<size_t>(opened.st_size));
    size_t got = 0;
    // read may give fewer bytes than asked for, or be interrupted by a signal, so it is repeated
    // until the buffer is full.
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Zero bytes means that the file ended before the size it reported; what was read is kept
        // and left for the parser to judge. A real error fills the message here, before close can
        // change errno.
        ok = n == 0 || unreadable();
        break;
      }
      got += static_cast<size_t>(n);
    }
    data.resize(got);
  }
  ::close(fd);
  return ok;
}

}  // namespace

// The kinds are cast by number, so the first five of ReplayEvent::Kind must stay equal to the
// input system's. A finger with id 3 and button 1 becomes 1 | (3 << 2) | 0x40 = 77. Ids up to 15
// fit below the finger bit.
ReplayEvent ToReplayEvent(const engine::InputSystem::RawEvent& e) {
  using Kind = engine::InputSystem::RawEvent::Kind;
  if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp)
    return {static_cast<ReplayEvent::Kind>(e.kind), static_cast<uint8_t>(e.key), 0, 0};
  const auto code = static_cast<uint8_t>((e.button & kButtonBits) | (e.pointer << kPointerShift) |
                                         (e.touch ? kFingerBit : 0));
  return {static_cast<ReplayEvent::Kind>(e.kind), code, e.position.x, e.position.y};
}

// Undoes the packing: 77 gives button 1, id 13 >> 2 = 3 and a finger. A code holding just a button
// comes out as pointer 0 and not a finger, which is how recordings without ids are understood.
engine::InputSystem::RawEvent ToRawEvent(const ReplayEvent& e) {
  using Kind = engine::InputSystem::RawEvent::Kind;
  engine::InputSystem::RawEvent raw{static_cast<Kind>(e.kind)};
  if (e.kind == ReplayEvent::Kind::KeyDown || e.kind == ReplayEvent::Kind::KeyUp) {
    raw.key = static_cast<KeyCode>(e.code);
    return raw;
  }
  raw.position = {e.x, e.y};
  raw.button = e.code & kButtonBits;
  raw.pointer = (e.code & ~kFingerBit) >> kPointerShift;
  raw.touch = (e.code & kFingerBit) != 0;
  return raw;
}

// Unfinished shares the last return with any value outside the enum, so a name is given in every
// case.
const char* OutcomeName(RunEnd::Outcome outcome) {
  switch (outcome) {
    case RunEnd::Outcome::Won: return "won";
    case RunEnd::Outcome::Lost: return "lost";
    case RunEnd::Outcome::Unfinished: break;
  }
  return "unfinished";
}

// Goes from the magic and the format to the header and then the records, as each step relies on
// the one before. A fault in the header, even a cut-off, refuses the recording; a cut-off among
// the records still gives the frames before it.
std::optional<Replay> ParseReplay(std::span<const uint8_t> data, const std::string& name, std::string& error) {
  // Five bytes are the magic and the format byte, so data[4] can be read once this has passed.
  if (data.size() < 5 || !std::equal(std::begin(kMagic), std::end(kMagic), data.begin())) {
    error = "'" + name + "' is not a Rollway recording";
    return std::nullopt;
  }
  if (data[4] == 0 || data[4] > kFormat) {
    error = "'" + name + "' is in recording format " + std::to_string(data[4]) + ", newer than this game reads (" +
            std::to_string(kFormat) + ")";
    return std::nullopt;
  }
  Cursor in(data);
  Replay replay;
  ReadStart(in, replay.start);
  if (!in.ok()) {
    error = "'" + name + "' has a damaged header: " + in.fault();
    return std::nullopt;
  }
  // Must match the writer's starting state: its ball begins at zero as well, and its first frame
  // brings its own length.
  std::array<int64_t, 3> ball{};
  float dt = 0;
  double runTime = 0;
  while (!in.AtEnd()) {
    const uint8_t tag = in.Byte();
    if (tag == kEndTag) {
      replay.end = ReadEnd(in, runTime);
      // The end record is the last thing in a recording, so anything after it is damage.
      if (!in.AtEnd()) in.Damaged("bytes follow its end record");
      break;
    }
    // The top bit with other bits set is neither a frame nor the end record. Its length is
    // unknown, so reading cannot skip it and go on.
    if (tag & kEndTag) {
      in.Damaged("a record of unknown kind " + std::to_string(tag));
      break;
    }
    // Tested before another frame is read, so exactly kMaxReplayFrames are still accepted, as many
    // as the writer lets through.
    if (replay.frames.size() == kMaxReplayFrames) {
      in.Damaged("it holds more than " + std::to_string(kMaxReplayFrames) + " frames");
      break;
    }
    ReplayFrame frame;
    ReadFrame(in, tag, dt, ball, frame);
    // A frame that was read only in part is dropped here and does not count.
    if (!in.ok()) break;
    runTime += frame.dt;
    replay.frames.push_back(std::move(frame));
  }
  // Asked before ok(), because running out of bytes is a fault too and would otherwise be reported
  // as damage.
  if (in.cutOff()) {
    // The game was stopped mid-run: the frames read whole play, without an outcome to reach.
    replay.end.reset();
    return replay;
  }
  if (!in.ok()) {
    error = "'" + name + "' is damaged at frame " + std::to_string(replay.frames.size() + 1) + ": " + in.fault();
    return std::nullopt;
  }
  // The end record repeats the number of frames, which shows up records lost or doubled even when
  // the bytes still parse.
  if (replay.end && replay.end->frames != replay.frames.size()) {
    error = "'" + name + "' holds " + std::to_string(replay.frames.size()) + " frames but its end record counts " +
            std::to_string(replay.end->frames);
    return std::nullopt;
  }
  return replay;
}

std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, data, error)) return std::nullopt;
  return ParseReplay(data, path, error);
}

// The order of the tests matters: `end` is looked into only once it is known to be there. A won
// run also needs a time above zero.
std::optional<Replay> ReadBestRun(const std::string& path, int level, std::string& error) {
  auto replay = ReadReplay(path, error);
  if (!replay) return std::nullopt;
  if (replay->start.level != level)
    error = "'" + path + "' is a run of level " + std::to_string(replay->start.level) + ", not " +
            std::to_string(level);
  else if (!replay->end)
    error = "'" + path + "' is cut off after frame " + std::to_string(replay->frames.size());
  else if (replay->end->outcome != RunEnd::Outcome::Won || !(replay->end->time > 0))
    error = "'" + path + "' is not a won run";
  else
    return replay;
  return std::nullopt;
}

// A writer dropped without Finish still saves its buffered frames, as a run without an end record.
ReplayWriter::~ReplayWriter() { Close(); }

// The count grows and the buffer empties even when the write falls short, so recording can carry
// on. The failure is remembered in failed_ and comes out in what Finish returns.
void ReplayWriter::Flush() {
  if (file_ && used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) failed_ = true;
  written_ += used_;
  used_ = 0;
}

void ReplayWriter::Byte(uint8_t b) {
  // Emptied before the store, so used_ is a valid index even when the last byte filled the buffer.
  if (used_ == buffer_.size()) Flush();
  buffer_[used_++] = b;
}

void ReplayWriter::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) Byte(p[i]);
}

// Sends the low seven bits first, marked with 0x80 while more remain: 300 goes out as 0xAC 0x02,
// and a value below 128 as a single byte.
void ReplayWriter::Varint(uint64_t v) {
  while (v >= 0x80) {
    Byte(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  Byte(static_cast<uint8_t>(v));
}

namespace {
// Little-endian whatever the machine, so a recording reads the same everywhere.
template <class W>
void Fixed(W& w, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) w(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

bool ReplayWriter::Open(const std::string& path, const RunStart& s) {
  // Ends a recording still in progress before its state is reset for the new one.
  Close();
  // Opened without waiting and written only when a regular file: a FIFO left in the name must not hold the
  // game up at a level's start.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  // From a successful fdopen on, fclose closes the descriptor too; on the paths that fail here it
  // has to be closed by hand.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(file_ = ::fdopen(fd, "wb"))) {
    ::close(fd);
    return false;
  }
  failed_ = false;
  used_ = 0;
  written_ = 0;
  frames_ = 0;
  // No real frame is -1 s long, so the first one differs from this and writes its length, which
  // ParseReplay insists on.
  lastDt_ = -1;
  lastBall_ = {};
  auto byte = [this](uint8_t b) { Byte(b); };
  auto f32 = [&](float v) { Fixed(byte, BitCast<uint32_t>(v), 4); };
  auto f64 = [&](double v) { Fixed(byte, BitCast<uint64_t>(v), 8); };
  auto integer = [this](int v) { Varint(ZigZag(v)); };
  auto text = [this](const std::string& t) {
    Varint(t.size());
    Bytes(t.data(), t.size());
  };
  Bytes(kMagic, sizeof kMagic);
  Byte(kFormat);
  text(s.version);
  integer(s.level);
  Fixed(byte, s.seed, 8);
  integer(s.today);
  integer(s.screenWidth);
  integer(s.screenHeight);
  f64(s.clock.time);
  f64(s.clock.unscaledTime);
  f64(s.clock.accumulator);
  f32(s.clock.timeScale);
  Fixed(byte, s.clock.frameCount, 8);
  integer(s.gameState);
  Byte(s.isPlay);
  Byte(s.newDay);
  integer(s.skin);
  for (int v : s.spend) integer(v);
  Varint(s.save.size());
  for (const auto& [key, value] : s.save) {
    text(key);
    // The type byte follows the variant's order: 0 for the int, 1 for the text.
    Byte(value.index() == 0 ? 0 : 1);
    if (const int* i = std::get_if<int>(&value)) integer(*i);
    else text(std::get<std::string>(value));
  }
  // The reader needs the number of held keys ahead of the list, so they are counted in a pass of
  // their own.
  size_t held = 0;
  for (bool k : s.input.keys) held += k;
  Varint(held);
  for (size_t k = 0; k < s.input.keys.size(); ++k)
    if (s.input.keys[k]) Byte(static_cast<uint8_t>(k));
  auto heldBits = [](const std::array<bool, engine::InputSystem::kButtons>& pointer) {
    uint8_t bits = 0;
    for (size_t b = 0; b < pointer.size(); ++b) bits |= static_cast<uint8_t>(pointer[b] << b);
    return bits;
  };
  // Pointer 0's buttons keep their place from format 1, though the finger list below names pointer
  // 0 again when it is held.
  Byte(heldBits(s.input.buttons[0]));
  for (float a : s.input.axes) f32(a);
  f32(s.input.pointer.x);
  f32(s.input.pointer.y);
  Varint(s.input.queue.size());
  for (const auto& e : s.input.queue) Event(ToReplayEvent(e));
  integer(s.input.primary);
  size_t fingers = 0;
  // Must count by the same test that skips pointers in the loop below, or the reader would take
  // frame bytes for pointers.
  for (const auto& pointer : s.input.buttons) fingers += heldBits(pointer) != 0;
  Varint(fingers);
  for (size_t p = 0; p < s.input.buttons.size(); ++p) {
    if (heldBits(s.input.buttons[p]) == 0) continue;
    Byte(static_cast<uint8_t>(p));
    Byte(heldBits(s.input.buttons[p]));
    f32(s.input.positions[p].x);
    f32(s.input.positions[p].y);
  }
  // Much of the header may still sit in the buffer, so true does not mean that it has reached the
  // disk; Finish reports that.
  return true;
}

// Used for the header's queued events as well as for the frames, so both share one layout.
void ReplayWriter::Event(const ReplayEvent& e) {
  auto byte = [this](uint8_t b) { Byte(b); };
  Byte(static_cast<uint8_t>(e.kind));
  if (e.kind == ReplayEvent::Kind::KeyDown || e.kind == ReplayEvent::Kind::KeyUp) {
    Byte(e.code);
  } else if (e.kind == ReplayEvent::Kind::Resize) {
    // A negative float cast to an unsigned type is undefined, hence the floor at zero. Fractions
    // are dropped.
    Varint(static_cast<uint64_t>(std::max(0.0f, e.x)));
    Varint(static_cast<uint64_t>(std::max(0.0f, e.y)));
  } else if (HasPosition(e.kind)) {
    Byte(e.code);
    Fixed(byte, BitCast<uint32_t>(e.x), 4);
    Fixed(byte, BitCast<uint32_t>(e.y), 4);
  }
}

void ReplayWriter::Frame(float dt, const Vec3* ball, const ReplayEvent* events, size_t count) {
  if (!file_) return;
  // The most a frame's record and the end record can take, so the file stays within what a reader takes.
  constexpr size_t kFrameBytes = 1 + 4 + 3 * 10 + 10, kEventBytes = 21, kEndBytes = 1 + 1 + 8 + 10 + 5 + 12;
  // Room for the end record is held back with each frame, so Finish still fits after the last one
  // accepted. A frame without events needs 45 + 37 = 82 bytes free. The 21 bytes an event are a
  // Resize at its largest: its kind and two ten-byte varints.
  if (frames_ == kMaxReplayFrames || count > kMaxFrameEvents ||
      written_ + used_ + kFrameBytes + count * kEventBytes + kEndBytes > kMaxReplayBytes) {
    Close();
    return;
  }
  ++frames_;
  auto byte = [this](uint8_t b) { Byte(b); };
  // Up to 30 events are counted in the tag itself; for 40, the tag holds 31 and the varint after
  // the ball holds 40.
  uint8_t tag = static_cast<uint8_t>((count < kInlineCount ? count : kInlineCount) << 2);
  if (dt != lastDt_) tag |= kDtBit;
  if (ball) tag |= kBallBit;
  Byte(tag);
  if (dt != lastDt_) Fixed(byte, BitCast<uint32_t>(dt), 4);
  lastDt_ = dt;
  if (ball) {
    const float axes[3] = {ball->x, ball->y, ball->z};
    for (int i = 0; i < 3; ++i) {
      auto q = static_cast<int32_t>(std::lround(axes[i] * kBallScale));
      Varint(ZigZag(static_cast<int64_t>(q) - lastBall_[static_cast<size_t>(i)]));
      // Keeps the rounded value, as the reader adds up the same rounded steps; with the exact
      // position kept instead, the rounding errors would build up.
      lastBall_[static_cast<size_t>(i)] = q;
    }
  }
  if (count >= kInlineCount) Varint(count);
  for (size_t i = 0; i < count; ++i) Event(events[i]);
}

// `end.frames` must equal the number of frames written, or ParseReplay refuses the recording.
// False also comes back when Frame had already closed the file at a limit.
bool ReplayWriter::Finish(const RunEnd& end) {
  if (!file_) return false;
  auto byte = [this](uint8_t b) { Byte(b); };
  Byte(kEndTag);
  Byte(static_cast<uint8_t>(end.outcome));
  Fixed(byte, BitCast<uint64_t>(end.time), 8);
  Varint(ZigZag(end.levelCoins));
  Varint(end.frames);
  for (float v : {end.ball.x, end.ball.y, end.ball.z}) Fixed(byte, BitCast<uint32_t>(v), 4);
  Close();
  // Read after Close, since the last flush and fclose can still fail.
  return !failed_;
}

void ReplayWriter::Close() {
  if (!file_) return;
  Flush();
  // fclose writes out what the C library still holds, so a full disk may show only here. Clearing
  // file_ afterwards makes a second Close, such as the destructor's, do nothing.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
}

}  // namespace app
