#include "app/ReplayFile.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace app {
namespace {

// std::bit_cast by the compiler's own builtin: the browser build's C++ library predates std::bit_cast.
template <class To, class From>
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

constexpr char kMagic[4] = {'R', 'W', 'R', 'P'};
// Version 1 is the first format; 2 adds the fingers held as a run starts. A later one keeps reading every
// earlier one.
constexpr uint8_t kFormat = 2;
constexpr uint8_t kFingersFormat = 2;
constexpr uint8_t kButtonBits = 0x03, kFingerBit = 0x40;
constexpr int kPointerShift = 2;
constexpr uint8_t kEndTag = 0x80;
constexpr uint8_t kDtBit = 1, kBallBit = 2;
constexpr unsigned kInlineCount = 31;
// The ball's position is kept to 1/512 of a unit: plenty for a ghost, and its steps fit a byte or two.
constexpr float kBallScale = 512.0f;

uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

bool HasPosition(ReplayEvent::Kind k) {
  return k == ReplayEvent::Kind::PointerDown || k == ReplayEvent::Kind::PointerMove ||
         k == ReplayEvent::Kind::PointerUp;
}

class Cursor {
 public:
  explicit Cursor(const std::vector<uint8_t>& data) : data_(data) {}
  bool ok() const { return ok_; }
  bool AtEnd() const { return at_ >= data_.size(); }
  uint8_t Byte() {
    if (at_ >= data_.size()) return Bad();
    return data_[at_++];
  }
  uint64_t Fixed(int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(Byte()) << (8 * i);
    return v;
  }
  float F32() { return BitCast<float>(static_cast<uint32_t>(Fixed(4))); }
  double F64() { return BitCast<double>(Fixed(8)); }
  uint64_t Varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = Byte();
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    return Bad();
  }
  // A count of things still to read, each at least `least` bytes: refused when the file cannot hold them.
  size_t Count(size_t least = 1) {
    uint64_t n = Varint();
    if (n > (data_.size() - at_) / least) return Bad();
    return static_cast<size_t>(n);
  }
  int Int() { return static_cast<int>(UnZigZag(Varint())); }
  std::string Text() {
    size_t n = Count();
    if (!ok_) return {};
    std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
    at_ += n;
    return s;
  }

 private:
  uint8_t Bad() {
    ok_ = false;
    at_ = data_.size();
    return 0;
  }
  const std::vector<uint8_t>& data_;
  size_t at_ = 0;
  bool ok_ = true;
};

bool ReadEvent(Cursor& in, ReplayEvent& e) {
  uint8_t kind = in.Byte();
  if (kind > static_cast<uint8_t>(ReplayEvent::Kind::Background)) return false;
  e.kind = static_cast<ReplayEvent::Kind>(kind);
  switch (e.kind) {
    case ReplayEvent::Kind::KeyDown:
    case ReplayEvent::Kind::KeyUp:
      e.code = in.Byte();
      if (e.code >= static_cast<uint8_t>(KeyCode::Count)) return false;
      break;
    case ReplayEvent::Kind::Resize:
      e.x = static_cast<float>(in.Varint());
      e.y = static_cast<float>(in.Varint());
      break;
    default:
      if (HasPosition(e.kind)) {
        e.code = in.Byte();
        e.x = in.F32();
        e.y = in.F32();
      }
  }
  return in.ok();
}

RunEnd ReadEnd(Cursor& in) {
  RunEnd end;
  uint8_t outcome = in.Byte();
  end.outcome = outcome <= 2 ? static_cast<RunEnd::Outcome>(outcome) : RunEnd::Outcome::Unfinished;
  end.time = in.F64();
  end.levelCoins = in.Int();
  end.frames = static_cast<uint32_t>(in.Varint());
  end.ball = {in.F32(), in.F32(), in.F32()};
  return end;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& data, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read '" + path + "'";
    return false;
  }
  data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (data.size() < 5 || !std::equal(std::begin(kMagic), std::end(kMagic), data.begin())) {
    error = "'" + path + "' is not a Rollway recording";
    return false;
  }
  if (data[4] == 0 || data[4] > kFormat) {
    error = "'" + path + "' is in recording format " + std::to_string(data[4]) + ", newer than this game reads (" +
            std::to_string(kFormat) + ")";
    return false;
  }
  return true;
}

bool ReadStart(Cursor& in, RunStart& s) {
  for (int i = 0; i < 4; ++i) in.Byte();
  const uint8_t format = in.Byte();
  s.version = in.Text();
  s.level = in.Int();
  s.seed = in.Fixed(8);
  s.today = in.Int();
  s.screenWidth = in.Int();
  s.screenHeight = in.Int();
  s.clock.time = in.F64();
  s.clock.unscaledTime = in.F64();
  s.clock.accumulator = in.F64();
  s.clock.timeScale = in.F32();
  s.clock.frameCount = in.Fixed(8);
  s.gameState = in.Int();
  s.isPlay = in.Byte() != 0;
  s.newDay = in.Byte() != 0;
  s.skin = in.Int();
  for (int& v : s.spend) v = in.Int();
  for (size_t n = in.Count(3); n > 0 && in.ok(); --n) {
    std::string key = in.Text();
    if (in.Byte() == 0) s.save.emplace_back(std::move(key), in.Int());
    else s.save.emplace_back(std::move(key), in.Text());
  }
  for (size_t n = in.Count(); n > 0 && in.ok(); --n) {
    uint8_t key = in.Byte();
    if (key >= s.input.keys.size()) return false;
    s.input.keys[key] = true;
  }
  const uint8_t buttons = in.Byte();
  for (size_t b = 0; b < engine::InputSystem::kButtons; ++b) s.input.buttons[0][b] = buttons & (1u << b);
  s.input.primary = s.input.buttons[0][0] ? 0 : -1;
  for (float& a : s.input.axes) a = in.F32();
  s.input.pointer = {in.F32(), in.F32()};
  for (size_t n = in.Count(); n > 0 && in.ok(); --n) {
    ReplayEvent e;
    if (!ReadEvent(in, e) || static_cast<uint8_t>(e.kind) > static_cast<uint8_t>(ReplayEvent::Kind::PointerUp))
      return false;
    s.input.queue.push_back(ToRawEvent(e));
  }
  if (format >= kFingersFormat) {
    s.input.primary = in.Int();
    if (s.input.primary < -1 || s.input.primary >= kPointerCount) return false;
    for (size_t n = in.Count(9); n > 0 && in.ok(); --n) {
      const uint8_t pointer = in.Byte();
      if (pointer >= kPointerCount) return false;
      const uint8_t held = in.Byte();
      for (size_t b = 0; b < engine::InputSystem::kButtons; ++b) s.input.buttons[pointer][b] = held & (1u << b);
      s.input.positions[pointer] = {in.F32(), in.F32()};
    }
  }
  return in.ok();
}

}  // namespace

ReplayEvent ToReplayEvent(const engine::InputSystem::RawEvent& e) {
  using Kind = engine::InputSystem::RawEvent::Kind;
  if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp)
    return {static_cast<ReplayEvent::Kind>(e.kind), static_cast<uint8_t>(e.key), 0, 0};
  const auto code = static_cast<uint8_t>((e.button & kButtonBits) | (e.pointer << kPointerShift) |
                                         (e.touch ? kFingerBit : 0));
  return {static_cast<ReplayEvent::Kind>(e.kind), code, e.position.x, e.position.y};
}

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

const char* OutcomeName(RunEnd::Outcome outcome) {
  switch (outcome) {
    case RunEnd::Outcome::Won: return "won";
    case RunEnd::Outcome::Lost: return "lost";
    case RunEnd::Outcome::Unfinished: break;
  }
  return "unfinished";
}

std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, data, error)) return std::nullopt;
  Cursor in(data);
  Replay replay;
  if (!ReadStart(in, replay.start)) {
    error = "'" + path + "' has a damaged header";
    return std::nullopt;
  }
  std::array<int64_t, 3> ball{};
  float dt = 0;
  while (!in.AtEnd()) {
    uint8_t tag = in.Byte();
    if (tag == kEndTag) {
      replay.end = ReadEnd(in);
      break;
    }
    ReplayFrame frame;
    if (tag & kDtBit) dt = in.F32();
    frame.dt = dt;
    if (tag & kBallBit) {
      for (int64_t& q : ball) q += UnZigZag(in.Varint());
      frame.hasBall = true;
      frame.ball = {static_cast<float>(ball[0]) / kBallScale, static_cast<float>(ball[1]) / kBallScale,
                    static_cast<float>(ball[2]) / kBallScale};
    }
    unsigned count = tag >> 2;
    size_t events = count == kInlineCount ? in.Count() : count;
    for (size_t i = 0; i < events && in.ok(); ++i) {
      ReplayEvent e;
      if (!ReadEvent(in, e)) break;
      frame.events.push_back(e);
    }
    if (!in.ok() || !(dt > 0) || !std::isfinite(dt)) break;
    replay.frames.push_back(std::move(frame));
  }
  if (!in.ok()) {
    error = "'" + path + "' is damaged after frame " + std::to_string(replay.frames.size());
    return std::nullopt;
  }
  if (replay.end && replay.end->frames != replay.frames.size()) {
    error = "'" + path + "' holds " + std::to_string(replay.frames.size()) + " frames but its end record counts " +
            std::to_string(replay.end->frames);
    return std::nullopt;
  }
  return replay;
}

std::optional<RunEnd> ReadReplayEnd(const std::string& path) {
  std::string error;
  auto replay = ReadReplay(path, error);
  if (!replay || !replay->end) return std::nullopt;
  return replay->end;
}

ReplayWriter::~ReplayWriter() { Close(); }

void ReplayWriter::Flush() {
  if (file_ && used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) failed_ = true;
  used_ = 0;
}

void ReplayWriter::Byte(uint8_t b) {
  if (used_ == buffer_.size()) Flush();
  buffer_[used_++] = b;
}

void ReplayWriter::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) Byte(p[i]);
}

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
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  failed_ = false;
  used_ = 0;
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
    Byte(value.index() == 0 ? 0 : 1);
    if (const int* i = std::get_if<int>(&value)) integer(*i);
    else text(std::get<std::string>(value));
  }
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
  Byte(heldBits(s.input.buttons[0]));
  for (float a : s.input.axes) f32(a);
  f32(s.input.pointer.x);
  f32(s.input.pointer.y);
  Varint(s.input.queue.size());
  for (const auto& e : s.input.queue) Event(ToReplayEvent(e));
  integer(s.input.primary);
  size_t fingers = 0;
  for (const auto& pointer : s.input.buttons) fingers += heldBits(pointer) != 0;
  Varint(fingers);
  for (size_t p = 0; p < s.input.buttons.size(); ++p) {
    if (heldBits(s.input.buttons[p]) == 0) continue;
    Byte(static_cast<uint8_t>(p));
    Byte(heldBits(s.input.buttons[p]));
    f32(s.input.positions[p].x);
    f32(s.input.positions[p].y);
  }
  return true;
}

void ReplayWriter::Event(const ReplayEvent& e) {
  auto byte = [this](uint8_t b) { Byte(b); };
  Byte(static_cast<uint8_t>(e.kind));
  if (e.kind == ReplayEvent::Kind::KeyDown || e.kind == ReplayEvent::Kind::KeyUp) {
    Byte(e.code);
  } else if (e.kind == ReplayEvent::Kind::Resize) {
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
  auto byte = [this](uint8_t b) { Byte(b); };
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
      lastBall_[static_cast<size_t>(i)] = q;
    }
  }
  if (count >= kInlineCount) Varint(count);
  for (size_t i = 0; i < count; ++i) Event(events[i]);
}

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
  return !failed_;
}

void ReplayWriter::Close() {
  if (!file_) return;
  Flush();
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
}

}  // namespace app
