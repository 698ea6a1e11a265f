#include "content/sounds/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr double kRate = SoundSynth::kRate;
constexpr double kTau = 6.283185307179586;

size_t Samples(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// A fixed-seed generator, so every run (and every test) hears the same noise.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.f / 8388608.f) - 1.f;
  }

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

// Smooths the jumps of square and saw waves so high notes do not alias into a harsh buzz.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

template <Wave wave>
float Oscillator(float phase, float dt) {
  if constexpr (wave == Wave::Sine) {
    return std::sin(static_cast<float>(kTau) * phase);
  } else if constexpr (wave == Wave::Triangle) {
    return 4.f * std::abs(phase - 0.5f) - 1.f;
  } else if constexpr (wave == Wave::Saw) {
    return 2.f * phase - 1.f - PolyBlep(phase, dt);
  } else {
    constexpr float duty = wave == Wave::Square ? 0.5f : 0.25f;
    float shifted = phase + 1.f - duty;
    if (shifted >= 1.f) shifted -= 1.f;
    return (phase < duty ? 1.f : -1.f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
  }
}

// A mono buffer that sounds are added into. A looping track wraps what runs past its end round to its start,
// so tails ring on across the loop point instead of being cut.
struct Track {
  std::vector<float> s;
  bool wraps = false;

  Track(double seconds, bool loop) : s(Samples(seconds)), wraps(loop) {}
  void Add(size_t index, float v) {
    if (index >= s.size()) {
      if (!wraps) return;
      index %= s.size();
    }
    s[index] += v;
  }
};

struct Note {
  double start = 0;      // seconds
  double hold = 0.1;     // seconds before the release begins
  float freq = 440.f;    // Hz
  float glideTo = 0.f;   // Hz reached at the end of the hold (exponential slide); 0 keeps the pitch
  float gain = 0.2f;
  Wave wave = Wave::Square;
  float attack = 0.005f;   // seconds
  float release = 0.05f;   // seconds of fade after the hold
  float decay = 0.f;       // exponential fall per second from the start (plucked and struck sounds)
  float vibrato = 0.f;     // depth as a fraction of the frequency, at 5.5 Hz
};

template <Wave wave>
void Render(Track& t, const Note& n) {
  constexpr float invRate = static_cast<float>(1.0 / kRate);
  const size_t first = Samples(n.start);
  const size_t hold = std::max<size_t>(Samples(n.hold), 1);
  const size_t total = hold + Samples(n.release);
  const float glide = n.glideTo > 0 ? std::pow(n.glideTo / n.freq, 1.f / static_cast<float>(hold)) : 1.f;
  const float decayStep = std::exp(-n.decay * invRate);
  const float attackStep = 1.f / std::max(1.f, n.attack * static_cast<float>(kRate));
  const float releaseStep = 1.f / std::max(1.f, n.release * static_cast<float>(kRate));
  float freq = n.freq, phase = 0.f, vibPhase = 0.f, level = 0.f, decay = n.gain, fade = 1.f;
  for (size_t i = 0; i < total; ++i) {
    level = std::min(1.f, level + attackStep);
    if (i >= hold) fade = std::max(0.f, fade - releaseStep);
    else freq *= glide;
    float dt = freq * invRate;
    if (n.vibrato > 0) {
      vibPhase += 5.5f * invRate;
      if (vibPhase >= 1.f) vibPhase -= 1.f;
      dt *= 1.f + n.vibrato * (4.f * std::abs(vibPhase - 0.5f) - 1.f);
    }
    t.Add(first + i, Oscillator<wave>(phase, dt) * level * decay * fade);
    phase += dt;
    if (phase >= 1.f) phase -= 1.f;
    decay *= decayStep;
  }
}

void Play(Track& t, const Note& n) {
  switch (n.wave) {
    case Wave::Sine: return Render<Wave::Sine>(t, n);
    case Wave::Triangle: return Render<Wave::Triangle>(t, n);
    case Wave::Square: return Render<Wave::Square>(t, n);
    case Wave::Pulse: return Render<Wave::Pulse>(t, n);
    case Wave::Saw: return Render<Wave::Saw>(t, n);
  }
}

// A struck metal bar: a few partials, the high ones dying first.
void Bell(Track& t, double start, float freq, float gain, float ring) {
  static constexpr std::array<std::array<float, 3>, 4> partials{{
      {1.f, 1.f, 1.f}, {2.f, 0.45f, 1.8f}, {3.01f, 0.25f, 2.6f}, {4.2f, 0.15f, 3.5f}}};
  for (const auto& [ratio, level, speed] : partials) {
    Play(t, {.start = start, .hold = 0.01, .freq = freq * ratio, .gain = gain * level, .wave = Wave::Sine,
             .attack = 0.002f, .release = ring / speed, .decay = 4.f * speed / ring});
  }
}

// A burst of noise: white for hats and snares, or darkened for thumps.
void NoiseHit(Track& t, double start, double length, float gain, float decay, bool bright, uint32_t seed) {
  Noise noise(seed);
  const size_t first = Samples(start), total = Samples(length);
  const size_t tail = std::max<size_t>(total / 5, 1);
  float prev = 0.f, low = 0.f, env = 1.f;
  const float decayStep = std::exp(-decay / static_cast<float>(kRate));
  for (size_t i = 0; i < total; ++i) {
    const float x = noise.Next();
    float v;
    if (bright) {
      v = x - prev;
      prev = x;
    } else {
      low += 0.08f * (x - low);
      v = low * 3.f;
    }
    const float attack = std::min(1.f, static_cast<float>(i) / 44.f);
    const float fade = i + tail > total ? static_cast<float>(total - i) / static_cast<float>(tail) : 1.f;
    t.Add(first + i, v * gain * env * attack * fade);
    env *= decayStep;
  }
}

// One-pole low-pass. On a looping track the filter first runs over the loop's last tenth of a second, so the
// start hears the state the end leaves behind.
void LowPass(Track& t, float cutoff) {
  const float a = 1.f - std::exp(-static_cast<float>(kTau) * cutoff / static_cast<float>(kRate));
  float y = 0.f;
  if (t.wraps)
    for (size_t i = t.s.size() - std::min(t.s.size(), Samples(0.1)); i < t.s.size(); ++i) y += a * (t.s[i] - y);
  for (float& x : t.s) {
    y += a * (x - y);
    x = y;
  }
}

void Mix(Track& into, const Track& from, float gain) {
  for (size_t i = 0; i < into.s.size() && i < from.s.size(); ++i) into.s[i] += from.s[i] * gain;
}

void Normalize(Track& t, float peak) {
  float top = 0.f;
  for (float v : t.s) top = std::max(top, std::abs(v));
  if (top <= 0) return;
  for (float& v : t.s) v *= peak / top;
}

// One-shots start and end on silence, whatever their last envelope did.
void Fade(Track& t) {
  const size_t in = std::min(t.s.size(), Samples(0.002)), out = std::min(t.s.size(), Samples(0.008));
  for (size_t i = 0; i < in; ++i) t.s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) t.s[t.s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

std::shared_ptr<AudioClip> Finish(std::string name, Track& t, float peak) {
  Normalize(t, peak);
  if (!t.wraps) Fade(t);
  return AudioClip::FromFloats(std::move(name), SoundSynth::kRate, t.s);
}

float Hz(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// "C4" is midi 60; "F#5", "Bb3" as usual.
int Midi(std::string_view name) {
  static constexpr std::array<int, 7> steps{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int note = steps[static_cast<size_t>(name[0] - 'A')];
  size_t i = 1;
  if (name[i] == '#') ++note, ++i;
  else if (name[i] == 'b') --note, ++i;
  return note + 12 * (name[i] - '0' + 1);
}

std::shared_ptr<AudioClip> Coin() {
  Track t(0.4, false);
  Play(t, {.start = 0, .hold = 0.07, .freq = Hz(Midi("B5")), .gain = 0.3f, .attack = 0.002f, .release = 0.01f});
  Play(t, {.start = 0.07, .hold = 0.04, .freq = Hz(Midi("E6")), .gain = 0.3f, .attack = 0.002f, .release = 0.27f,
           .decay = 5.f});
  return Finish("Coin", t, 0.7f);
}

std::shared_ptr<AudioClip> Checkpoint() {
  Track t(1.0, false);
  Bell(t, 0.0, Hz(Midi("G5")), 0.5f, 0.8f);
  Bell(t, 0.13, Hz(Midi("C6")), 0.5f, 0.85f);
  return Finish("Checkpoint", t, 0.7f);
}

std::shared_ptr<AudioClip> Respawn() {
  Track t(0.85, false);
  Play(t, {.start = 0, .hold = 0.4, .freq = Hz(Midi("G3")), .glideTo = Hz(Midi("G5")), .gain = 0.4f,
           .wave = Wave::Triangle, .attack = 0.03f, .release = 0.2f, .vibrato = 0.02f});
  Play(t, {.start = 0, .hold = 0.4, .freq = Hz(Midi("G4")), .glideTo = Hz(Midi("G6")), .gain = 0.08f,
           .wave = Wave::Square, .attack = 0.05f, .release = 0.15f});
  Bell(t, 0.36, Hz(Midi("G6")), 0.2f, 0.4f);
  Bell(t, 0.44, Hz(Midi("D7")), 0.15f, 0.35f);
  return Finish("Respawn", t, 0.7f);
}

std::shared_ptr<AudioClip> Booster() {
  Track t(0.75, false);
  static constexpr std::array<std::string_view, 9> run{"C4", "E4", "G4", "C5", "E5", "G5", "C6", "E6", "G6"};
  for (size_t i = 0; i < run.size(); ++i) {
    const bool last = i + 1 == run.size();
    Play(t, {.start = 0.04 * static_cast<double>(i), .hold = last ? 0.12 : 0.035, .freq = Hz(Midi(run[i])),
             .gain = 0.22f, .wave = Wave::Pulse, .attack = 0.002f, .release = last ? 0.25f : 0.01f,
             .vibrato = last ? 0.012f : 0.f});
  }
  Play(t, {.start = 0, .hold = 0.36, .freq = Hz(Midi("A2")), .glideTo = Hz(Midi("A4")), .gain = 0.15f,
           .wave = Wave::Saw, .attack = 0.01f, .release = 0.1f});
  LowPass(t, 6000.f);
  return Finish("Booster", t, 0.7f);
}

// A ball lost: a falling whoosh of noise over a tone sliding down.
std::shared_ptr<AudioClip> Lost() {
  Track t(0.6, false);
  Play(t, {.start = 0, .hold = 0.25, .freq = Hz(Midi("E4")), .glideTo = Hz(Midi("E2")), .gain = 0.4f,
           .wave = Wave::Triangle, .attack = 0.004f, .release = 0.25f});
  NoiseHit(t, 0, 0.35, 0.3f, 9.f, false, 11);
  LowPass(t, 3500.f);
  return Finish("Lost", t, 0.7f);
}

// A booster running out: two soft notes stepping down.
std::shared_ptr<AudioClip> BoosterEnd() {
  Track t(0.45, false);
  Play(t, {.start = 0, .hold = 0.08, .freq = Hz(Midi("G5")), .gain = 0.2f, .wave = Wave::Pulse, .attack = 0.003f,
           .release = 0.05f});
  Play(t, {.start = 0.1, .hold = 0.1, .freq = Hz(Midi("C5")), .gain = 0.2f, .wave = Wave::Pulse, .attack = 0.003f,
           .release = 0.2f, .decay = 3.f});
  LowPass(t, 5000.f);
  return Finish("BoosterEnd", t, 0.6f);
}

// Spikes thrown back by the shield: a springy "boing" that rises as the ball is flung off, over the spikes'
// bright metallic tick and a shimmer of the shield, so it says "bounced" and never "lost".
std::shared_ptr<AudioClip> ShieldBounce() {
  Track t(0.6, false);
  Play(t, {.start = 0, .hold = 0.09, .freq = Hz(Midi("A3")), .glideTo = Hz(Midi("A5")), .gain = 0.35f,
           .wave = Wave::Triangle, .attack = 0.002f, .release = 0.25f, .decay = 4.f, .vibrato = 0.03f});
  Bell(t, 0, 1250.f, 0.22f, 0.2f);
  NoiseHit(t, 0, 0.04, 0.25f, 50.f, true, 5);
  for (std::string_view n : {"E6", "B6"})
    Play(t, {.start = 0.05, .hold = 0.12, .freq = Hz(Midi(n)), .gain = 0.08f, .wave = Wave::Sine, .attack = 0.01f,
             .release = 0.3f, .vibrato = 0.02f});
  LowPass(t, 7000.f);
  return Finish("ShieldBounce", t, 0.7f);
}

std::shared_ptr<AudioClip> Chest() {
  Track t(1.4, false);
  Play(t, {.start = 0, .hold = 0.1, .freq = Hz(Midi("A2")), .glideTo = Hz(Midi("E2")), .gain = 0.5f,
           .wave = Wave::Triangle, .attack = 0.003f, .release = 0.12f, .decay = 6.f});
  NoiseHit(t, 0, 0.12, 0.25f, 25.f, false, 7);
  static constexpr std::array<std::string_view, 4> chime{"C6", "E6", "G6", "C7"};
  for (size_t i = 0; i < chime.size(); ++i)
    Bell(t, 0.16 + 0.08 * static_cast<double>(i), Hz(Midi(chime[i])), 0.22f, 1.0f);
  return Finish("Chest", t, 0.7f);
}

// One bright ping for each star the win panel shows earned.
std::shared_ptr<AudioClip> Star() {
  Track t(0.35, false);
  Bell(t, 0.0, Hz(Midi("E6")), 0.3f, 0.6f);
  Bell(t, 0.05, Hz(Midi("B6")), 0.18f, 0.5f);
  LowPass(t, 8000.f);
  return Finish("Star", t, 0.7f);
}

std::shared_ptr<AudioClip> Reward() {
  Track t(0.95, false);
  for (std::string_view n : {"G5", "B5", "D6"})
    Play(t, {.start = 0, .hold = 0.09, .freq = Hz(Midi(n)), .gain = 0.14f, .wave = Wave::Pulse, .attack = 0.002f,
             .release = 0.04f});
  for (std::string_view n : {"C6", "E6", "G6"})
    Play(t, {.start = 0.14, .hold = 0.35, .freq = Hz(Midi(n)), .gain = 0.14f, .wave = Wave::Pulse,
             .attack = 0.004f, .release = 0.4f, .decay = 2.f, .vibrato = 0.01f});
  Bell(t, 0.14, Hz(Midi("C7")), 0.12f, 0.7f);
  LowPass(t, 7000.f);
  return Finish("Reward", t, 0.7f);
}

std::shared_ptr<AudioClip> Victory() {
  Track t(2.7, false);
  struct Step { double at, hold; std::string_view note; };
  static constexpr std::array<Step, 6> fanfare{{{0.0, 0.12, "G4"}, {0.15, 0.12, "C5"}, {0.3, 0.12, "E5"},
                                                {0.45, 0.28, "G5"}, {0.8, 0.12, "E5"}, {0.95, 1.0, "G5"}}};
  for (const Step& s : fanfare) {
    Play(t, {.start = s.at, .hold = s.hold, .freq = Hz(Midi(s.note)), .gain = 0.22f, .wave = Wave::Saw,
             .attack = 0.012f, .release = s.hold > 0.5 ? 0.5f : 0.04f, .vibrato = s.hold > 0.5 ? 0.008f : 0.f});
    Play(t, {.start = s.at, .hold = s.hold, .freq = Hz(Midi(s.note) + 12), .gain = 0.06f, .wave = Wave::Square,
             .attack = 0.012f, .release = s.hold > 0.5 ? 0.5f : 0.04f});
  }
  for (std::string_view n : {"C4", "E4", "G4", "C3"})
    Play(t, {.start = 0.95, .hold = 1.0, .freq = Hz(Midi(n)), .gain = 0.12f, .wave = Wave::Triangle,
             .attack = 0.03f, .release = 0.6f});
  for (double at : {0.0, 0.95})
    Play(t, {.start = at, .hold = 0.05, .freq = 140.f, .glideTo = 55.f, .gain = 0.5f, .wave = Wave::Sine,
             .attack = 0.002f, .release = 0.35f, .decay = 6.f});
  LowPass(t, 4500.f);
  return Finish("Victory", t, 0.75f);
}

// Loops made of noise: renders `seconds + overlap` and folds the overlap onto the start with an equal-power
// crossfade, so the last sample runs straight on into the first.
Track LoopedNoise(double seconds, double overlap, uint32_t seed, float lowCut, float highCut) {
  Track raw(seconds + overlap, false);
  Noise noise(seed);
  const float aHigh = 1.f - std::exp(-static_cast<float>(kTau) * highCut / static_cast<float>(kRate));
  const float aLow = 1.f - std::exp(-static_cast<float>(kTau) * lowCut / static_cast<float>(kRate));
  float l1 = 0.f, l2 = 0.f, floor = 0.f;
  for (float& v : raw.s) {
    l1 += aHigh * (noise.Next() - l1);
    l2 += aHigh * (l1 - l2);
    floor += aLow * (l2 - floor);
    v = l2 - floor;
  }
  Track loop(seconds, true);
  const size_t n = loop.s.size(), fade = Samples(overlap);
  for (size_t i = 0; i < n; ++i) {
    if (i >= fade) {
      loop.s[i] = raw.s[i];
      continue;
    }
    const float w = static_cast<float>(i) / static_cast<float>(fade) * static_cast<float>(kTau / 4);
    loop.s[i] = raw.s[i] * std::sin(w) + raw.s[n + i] * std::cos(w);
  }
  return loop;
}

// Adds sines whose frequencies complete whole cycles over the track, so the loop point is seamless.
void LoopedHum(Track& t, std::initializer_list<std::pair<float, float>> partials) {
  const double seconds = static_cast<double>(t.s.size()) / kRate;
  for (const auto& [freq, gain] : partials) {
    // A rotating phasor in double precision: exact enough over a loop, and far cheaper than a sine per sample.
    const double w = kTau * std::round(freq * seconds) / static_cast<double>(t.s.size());
    const double c = std::cos(w), s = std::sin(w);
    double re = 1.0, im = 0.0;
    for (float& v : t.s) {
      v += gain * static_cast<float>(im);
      const double next = re * c - im * s;
      im = re * s + im * c;
      re = next;
    }
  }
}

void LoopedPulse(Track& t, double perLoop, float depth) {
  for (size_t i = 0; i < t.s.size(); ++i)
    t.s[i] *= 1.f - depth + depth * static_cast<float>(std::sin(kTau * perLoop * static_cast<double>(i) /
                                                                     t.s.size()));
}

// Rolling on wood and stone: a dark rumble with a slow bump of the ball turning over. Its energy sits low, so
// at double pitch (full speed) it is a busy roll, never a hiss.
std::shared_ptr<AudioClip> Move() {
  Track t = LoopedNoise(2.0, 0.25, 11, 40.f, 320.f);
  Normalize(t, 0.6f);
  LoopedHum(t, {{55.f, 0.12f}, {82.5f, 0.06f}});
  LoopedPulse(t, 12, 0.25f);
  return Finish("Move", t, 0.7f);
}

// A ball on a metal rail: a humming bar with slightly detuned partials beating, over a faint scrape.
std::shared_ptr<AudioClip> Rails() {
  Track t = LoopedNoise(2.0, 0.25, 23, 1500.f, 5000.f);
  Normalize(t, 0.12f);
  LoopedPulse(t, 6, 0.4f);
  LoopedHum(t, {{196.f, 0.35f}, {197.5f, 0.25f}, {392.f, 0.15f}, {572.5f, 0.1f}, {815.5f, 0.07f},
                {1064.5f, 0.05f}, {2210.f, 0.03f}});
  return Finish("Rails", t, 0.6f);
}

// The main theme: 16 bars at 120 beats a minute (32 s) over C G Am F, lead, bass, pads and drums.
std::shared_ptr<AudioClip> Music() {
  constexpr double kBeat = 0.5;
  constexpr int kBars = 16;
  struct Bar { std::string_view chord; std::string_view tune; };
  static constexpr std::array<Bar, kBars> bars{{
      {"C", "E5:1 G5:1 C6:1.5 B5:.5"},          {"G", "D6:1 B5:1 G5:2"},
      {"Am", "A5:1 C6:1 E6:1.5 D6:.5"},         {"F", "C6:1 A5:1 F5:2"},
      {"C", "E5:.5 F5:.5 G5:1 E5:1 C5:1"},      {"G", "D5:.5 E5:.5 F5:1 D5:1 B4:1"},
      {"F", "A4:1 C5:1 F5:1 A5:1"},             {"G", "G5:3 r:1"},
      {"Am", "E6:1 D6:.5 C6:.5 B5:1 A5:1"},     {"F", "A5:1 G5:.5 F5:.5 A5:2"},
      {"C", "G5:1 E5:.5 G5:.5 C6:1 E6:1"},      {"G", "D6:1.5 C6:.5 B5:2"},
      {"Am", "C6:1 B5:.5 A5:.5 E5:1 A5:1"},     {"F", "F5:1 A5:1 C6:1.5 A5:.5"},
      {"G", "B5:1 D6:1 G5:1 B5:1"},             {"G", "D6:2 r:2"},
  }};
  const double length = kBars * 4 * kBeat;
  auto root = [&](int b) { return Midi(std::string(bars[b].chord.substr(0, 1)) + "2"); };
  // Each part is a whole 32 s track of floats: they are rendered one after another and folded into the master
  // as each is done, so no more than two are ever held at once.
  Track master(length, true);
  for (int b = 0; b < kBars; ++b) {
    const double barStart = b * 4 * kBeat;
    const bool minor = bars[b].chord.size() > 1;
    const std::array<int, 3> triad{root(b) + 24, root(b) + 24 + (minor ? 3 : 4), root(b) + 31};
    for (int v : triad)
      Play(master, {.start = barStart, .hold = 4 * kBeat - 0.15, .freq = Hz(v), .gain = 0.05f,
                    .wave = Wave::Triangle, .attack = 0.15f, .release = 0.4f});

    for (int beat = 0; beat < 4; ++beat) {
      const double t = barStart + beat * kBeat;
      if (beat % 2 == 0)
        Play(master, {.start = t, .hold = 0.04, .freq = 150.f, .glideTo = 50.f, .gain = 0.55f, .wave = Wave::Sine,
                      .attack = 0.001f, .release = 0.22f, .decay = 10.f});
      else
        NoiseHit(master, t, 0.18, 0.22f, 18.f, true, 101u + static_cast<uint32_t>(b * 4 + beat));
      for (int half = 0; half < 2; ++half)
        NoiseHit(master, t + half * kBeat / 2, 0.05, half ? 0.05f : 0.08f, 70.f, true,
                 977u + static_cast<uint32_t>(b * 8 + beat * 2 + half));
    }
    if (b % 8 == 7)
      for (double f : {3.5, 3.75})
        NoiseHit(master, barStart + f * kBeat, 0.12, 0.15f, 25.f, true, 555u + static_cast<uint32_t>(b));
  }

  {
    Track lead(length, true);
    for (int b = 0; b < kBars; ++b) {
      double at = b * 4 * kBeat;
      std::string_view tune = bars[b].tune;
      while (!tune.empty()) {
        const size_t end = std::min(tune.find(' '), tune.size());
        const std::string_view token = tune.substr(0, end);
        const size_t colon = token.find(':');
        const double beats = std::stod(std::string(token.substr(colon + 1)));
        if (token[0] != 'r')
          Play(lead, {.start = at, .hold = beats * kBeat * 0.85, .freq = Hz(Midi(token.substr(0, colon))),
                      .gain = 0.2f, .wave = Wave::Square, .attack = 0.01f, .release = 0.08f, .vibrato = 0.006f});
        at += beats * kBeat;
        tune.remove_prefix(std::min(end + 1, tune.size()));
      }
    }
    LowPass(lead, 3500.f);
    // A dotted-eighth echo on the lead gives it room; the taps wrap round the loop with everything else.
    const size_t delay = Samples(0.75 * kBeat);
    for (size_t i = 0; i < lead.s.size(); ++i) {
      float v = lead.s[i];
      float gain = 1.f;
      size_t j = i;
      for (int tap = 1; tap <= 3; ++tap) {
        gain *= 0.35f;
        j = j >= delay ? j - delay : j + lead.s.size() - delay;
        v += gain * lead.s[j];
      }
      master.s[i] += v;
    }
  }

  {
    Track bass(length, true);
    static constexpr std::array<int, 8> walk{0, 0, 12, 0, 7, 0, 12, 7};
    for (int b = 0; b < kBars; ++b)
      for (int e = 0; e < 8; ++e)
        Play(bass, {.start = b * 4 * kBeat + e * kBeat / 2, .hold = 0.17, .freq = Hz(root(b) + walk[e]),
                    .gain = 0.3f, .wave = Wave::Square, .attack = 0.004f, .release = 0.05f, .decay = 3.f});
    LowPass(bass, 700.f);
    Mix(master, bass, 1.f);
  }
  return Finish(std::string(SoundSynth::kMusic), master, 0.8f);
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> SoundSynth::SynthesizeAll() {
  return {Victory(), Checkpoint(), Respawn(), Coin(), Booster(), Chest(), Reward(), Star(),
          Lost(),    BoosterEnd(), ShieldBounce(), Move(), Rails(),   Music()};
}

std::shared_ptr<AudioClip> SoundSynth::Clip(std::string_view name) {
  static const std::vector<std::shared_ptr<AudioClip>> clips = SynthesizeAll();
  for (const auto& clip : clips)
    if (clip->name() == name) return clip;
  return nullptr;
}
