// Sound channels on a real OpenAL loopback device: what is rendered, when clips end, and the synthesised clips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScopedWorld.h"
#include "content/sounds/SoundSynth.h"
#include "engine/AudioMixer.h"
#include "engine/World.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

using ::testing::HasSubstr;

namespace {
// Steps a world in fixed 1/60 s frames and checks what comes out: the samples of the last mix, the
// play state and clock of the sources, or the bytes of a recorded WAV file. The channel tests
// share a fixture that makes sources and measures loudness, while the device, silent and recording
// tests add a mixer with their own settings. Sources are made inside a world build and then
// played, and time passes for them as frames advance. The synth tests need no world and look at
// the samples directly.
constexpr float kFrame = 1.0f / 60.0f;

// Rounds up so that a partly filled last frame counts: 0.21 s is 12.6 frames and gives 13.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

class AudioChannel : public ::testing::Test {
 protected:
  // The source belongs to an object in the fixture's world, so the reference is good until that
  // object is destroyed. It does not start by itself; the caller must call Play.
  AudioSource& MakeSource(std::string_view clip, bool loop = false) {
    AudioSource* made = nullptr;
    world.Build([&] {
      made = &GameObject::Create(std::string(clip)).AddComponent<AudioSource>();
      made->SetClip(SoundSynth::Clip(clip));
      made->SetLoop(loop);
    });
    return *made;
  }
  // Runs frames and returns the RMS of everything the device mixed in them (16-bit units).
  double RenderRms(int frames) {
    // Kept as a double because one squared 16-bit sample can reach 2^30, so an int sum could
    // overflow after two of them.
    double sum = 0;
    size_t count = 0;
    for (int i = 0; i < frames; ++i) {
      world.AdvanceFrame(kFrame);
      // Read after each step, since the mix holds the latest frame alone and the next one replaces
      // it.
      for (int16_t s : engine::AudioOf(world).lastMix()) sum += static_cast<double>(s) * s;
      count += engine::AudioOf(world).lastMix().size();
    }
    // With no samples mixed, as with zero frames, the result is 0 rather than a division by zero.
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
  }

  ScopedWorld world;
};
}  // namespace

// The process id keeps test processes running side by side apart, and the label separates cases
// within one process. The same label gives the same path again, so callers remove the file when
// done.
std::filesystem::path TempWav(std::string_view what) {
  return std::filesystem::temp_directory_path() /
         ("rollway-audio-" + std::string(what) + "-" + std::to_string(::getpid()) + ".wav");
}

TEST(AudioLoopback, MixesEveryFrameAtTheRecordingRateOnlyWhenRecorded) {
  struct Case {
    const char* what;
    bool recorded;
    int rate;
    size_t framesPerFrame;
  };
  // At 60 frames a second, 147 samples a frame make 8820 a second and 735 make 44100, so the
  // unheard mix does a fifth of the work.
  for (const Case& c : {Case{"unheard", false, engine::AudioDevice::kUnheardRate, 147},
                        Case{"recorded", true, engine::AudioDevice::kRecordingRate, 735}}) {
    SCOPED_TRACE(c.what);
    const auto path = TempWav(c.what);
    {
      // The inner block ends the world, and the mixer with it, before the file is removed.
      ScopedWorld world;
      auto& mixer = world.AddSystem<engine::AudioMixer>(
          engine::AudioSettings{engine::AudioSettings::Output::Loopback, c.recorded ? path.string() : ""});
      ASSERT_TRUE(mixer.loopback()) << "this machine's OpenAL has no loopback device";
      EXPECT_EQ(mixer.sampleRate(), c.rate);
      world.AdvanceFrame(kFrame);
      // Doubled because left and right samples are interleaved: 735 stereo frames are 1470 values.
      EXPECT_EQ(mixer.lastMix().size(), c.framesPerFrame * 2);
      // Frame times that are not whole sample counts carry the remainder, so no time is lost or gained.
      for (int i = 0; i < 7; ++i) world.AdvanceFrame(1.0f / 7.0f);
      // One 1/60 s frame and then seven of 1/7 s, one second together: 735 + 44100 = 44835 when
      // recorded. Dropping a fraction at each step would drift from this total.
      EXPECT_NEAR(static_cast<double>(mixer.framesMixed()), static_cast<double>(c.framesPerFrame + c.rate), 1);
      world.Quit();
    }
    std::filesystem::remove(path);
  }
}

// What the game reads back of an unheard mix is when each sound ends: it must be the frame a recorded run
// (full rate) sees, for every clip, started at any frame of a run whose frames are not whole sample counts;
// tones a few samples either side of a whole number of frames are where rounding would show.
TEST(AudioLoopback, SoundsEndOnTheSameFrameHeardOrNot) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const char* name : {"Victory", "Checkpoint", "Respawn", "Coin", "Booster", "Chest", "Reward"})
    clips.push_back(SoundSynth::Clip(name));
  // Three frames at 44100 Hz are 735 * 3 = 2205 samples, so these tones run from 2199 to 2211 and
  // end just before, on and just after a frame boundary.
  for (int extra = -6; extra <= 6; ++extra)
    clips.push_back(std::make_shared<AudioClip>("Tone", 44100, std::vector<int16_t>(735 * 3 + extra, 8000)));
  // Runs the same schedule in a fresh world and lists how many frames each sound lasted, ordered
  // by start and then by clip, so the two lists can be compared entry by entry.
  auto endFrames = [&](bool recorded) {
    const auto path = TempWav("ends");
    std::vector<int> ends;
    {
      ScopedWorld world;
      world.AddSystem<engine::AudioMixer>(
          engine::AudioSettings{engine::AudioSettings::Output::Loopback, recorded ? path.string() : ""});
      std::vector<AudioSource*> sources;
      world.Build([&] {
        for (const auto& clip : clips) {
          sources.push_back(&GameObject::Create(clip->name()).AddComponent<AudioSource>());
          sources.back()->SetClip(clip);
        }
      });
      for (int start = 0; start < 9; ++start) {
        for (AudioSource* s : sources) {
          s->Play();
          int frames = 0;
          // The limit of 600 frames, 10 s, keeps the test from hanging on a sound that does not
          // end.
          while (s->isPlaying() && frames < 600) {
            world.AdvanceFrame(kFrame);
            ++frames;
          }
          ends.push_back(frames);
        }
        // Moves the next round's start to another place within a sample. At start 1 the step is
        // 10/9 of a frame, 816.67 samples at the full rate and 163.33 at the unheard one, and the
        // remainders carry over.
        world.AdvanceFrame(kFrame * (1 + static_cast<float>(start) / 9));
      }
      world.Quit();
    }
    std::filesystem::remove(path);
    return ends;
  };
  EXPECT_EQ(endFrames(false), endFrames(true));
}

TEST_F(AudioChannel, PlayedCoinIsAudibleAndStopsAtTheEndOfItsClip) {
  AudioSource& coin = MakeSource("Coin");
  const int frames = FramesFor(coin.clip()->length());
  EXPECT_LT(RenderRms(3), 1.0) << "nothing plays before Play";
  coin.Play();
  EXPECT_TRUE(coin.isPlaying());
  // The frame count was rounded up, so after one frame fewer some of the clip is still left to
  // play.
  EXPECT_GT(RenderRms(frames - 1), 1000.0);
  EXPECT_TRUE(coin.isPlaying()) << "one frame before the clip's end it still plays";
  // These two bring the total to one frame past the rounded-up length, which leaves room for the
  // end to be noticed.
  RenderRms(2);
  EXPECT_FALSE(coin.isPlaying());
  EXPECT_LT(RenderRms(5), 1.0);
}

TEST_F(AudioChannel, SwitchedOffSourceStaysSilent) {
  struct Case {
    const char* what;
    bool playBeforeSwitch;
    bool viaObject;  // deactivating the object instead of disabling the component
  };
  for (const Case& c : {Case{"disabled, then Play", false, false}, Case{"disabled while playing", true, false},
                        Case{"object deactivated while playing", true, true}}) {
    SCOPED_TRACE(c.what);
    AudioSource& music = MakeSource(SoundSynth::kMusic, true);
    if (c.playBeforeSwitch) music.Play();
    RenderRms(2);
    if (c.viaObject) music.gameObject().SetActive(false);
    else music.SetEnabled(false);
    // Neither request may start a switched-off source, nor be remembered and carried out when it
    // is switched on again.
    music.Play();
    music.UnPause();
    EXPECT_FALSE(music.isPlaying());
    RenderRms(1);  // OpenAL fades a cut sound out over one mix so it does not click
    EXPECT_LT(RenderRms(10), 1.0);
    // Switching back on does not bring back what was cut: it plays on the next request.
    if (c.viaObject) music.gameObject().SetActive(true);
    else music.SetEnabled(true);
    EXPECT_FALSE(music.isPlaying());
    music.Play();
    EXPECT_GT(RenderRms(10), 1000.0);
    // The cases share one world, so a looping source left over from this one would break the
    // silence the next one expects.
    GameObject::Destroy(&music.gameObject());
    RenderRms(1);
  }
}

TEST_F(AudioChannel, PlayOnAwakeStartsEachTimeTheSourceBecomesActive) {
  AudioSource* source = nullptr;
  world.Build([&] {
    source = &GameObject::Create("Jingle").AddComponent<AudioSource>();
    source->SetClip(SoundSynth::Clip("Reward"));
    // Set inside the build, before the source becomes active, so the sound is already playing when
    // the build returns and no frame has passed.
    source->SetPlayOnAwake(true);
  });
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  // Unlike a plain source, which stays quiet when switched back on, this one starts again without
  // a Play.
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(RenderRms(10), 1000.0);
}

TEST_F(AudioChannel, PlayResumesPausedMusicAndRestartsPlayingMusic) {
  AudioSource& music = MakeSource(SoundSynth::kMusic, true);
  music.Play();
  // Thirty frames are 0.5 s, the position expected at the pause below.
  RenderRms(30);
  music.Pause();
  EXPECT_TRUE(music.isPaused());
  EXPECT_FALSE(music.isPlaying());
  const float pausedAt = music.time();
  EXPECT_NEAR(pausedAt, 0.5f, 0.03f);
  // This mix is left out of the measurement because the cut sound may still be fading in it.
  RenderRms(1);
  EXPECT_LT(RenderRms(30), 1.0) << "a paused channel is silent";
  EXPECT_FLOAT_EQ(music.time(), pausedAt);

  music.Play();
  EXPECT_GT(RenderRms(30), 1000.0);
  EXPECT_NEAR(music.time(), pausedAt + 0.5f, 0.03f) << "resumed where it paused";

  music.Play();
  RenderRms(1);
  // One frame after a restart the clock reads about 0.017 s; had Play merely carried on, it would
  // be past 1 s.
  EXPECT_NEAR(music.time(), kFrame, 0.01f) << "playing again restarts from the beginning";
  music.Stop();
  music.UnPause();
  EXPECT_FALSE(music.isPlaying()) << "UnPause does not start a stopped channel";
}

TEST_F(AudioChannel, LoopingSourcePlaysOnPastItsClip) {
  AudioSource& move = MakeSource("Move", true);
  move.Play();
  // Two and a half lengths take the sound over the loop's seam twice and leave it in the middle of
  // the clip.
  RenderRms(FramesFor(move.clip()->length() * 2.5f));
  EXPECT_TRUE(move.isPlaying());
  EXPECT_GT(RenderRms(30), 1000.0);
  move.SetLoop(false);
  // One full length is enough from whatever position the loop has reached, and the extra frame
  // lets the end be noticed.
  RenderRms(FramesFor(move.clip()->length()) + 1);
  EXPECT_FALSE(move.isPlaying()) << "turning loop off lets the clip run out";
}

TEST_F(AudioChannel, VolumeAndPitchActAtOnce) {
  AudioSource& rails = MakeSource("Rails", true);
  rails.Play();
  const double full = RenderRms(10);
  rails.SetVolume(0.25f);
  // Volume scales amplitude, and RMS scales with it, so a quarter of the volume gives a quarter of
  // the RMS. The tolerance allows for the two measurements covering different stretches of the
  // clip.
  EXPECT_NEAR(RenderRms(10) / full, 0.25, 0.05);
  rails.SetVolume(0.f);
  // Drops the mix in which the volume changes, so that only the muted sound is measured.
  RenderRms(1);
  EXPECT_LT(RenderRms(2) / full, 0.001);
  EXPECT_TRUE(rails.isPlaying()) << "a muted channel keeps playing";

  AudioSource& coin = MakeSource("Coin");
  coin.SetPitch(2.f);
  coin.Play();
  RenderRms(FramesFor(coin.clip()->length() / 2) + 1);
  EXPECT_FALSE(coin.isPlaying()) << "at double pitch the clip lasts half as long";
}

TEST_F(AudioChannel, RemovedSourceFallsSilent) {
  AudioSource& music = MakeSource(SoundSynth::kMusic, true);
  music.Play();
  RenderRms(2);
  GameObject::Destroy(&music.gameObject());
  // Lets the removal and the fade of the cut sound pass before silence is measured.
  RenderRms(2);
  EXPECT_LT(RenderRms(5), 1.0);
}

TEST(AudioSilent, ChannelsKeepTheirStateOnTheClockWithoutADevice) {
  ScopedWorld world;
  // With no output there is no mix to follow, so positions and clip ends have to come from the
  // world's frame times.
  auto& mixer = world.AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::None, {}});
  AudioSource* coin = nullptr;
  AudioSource* move = nullptr;
  world.Build([&] {
    GameObject& obj = GameObject::Create("Speakers");
    coin = &obj.AddComponent<AudioSource>();
    coin->SetClip(SoundSynth::Clip("Coin"));
    // Both sources sit on one object, which shows that pausing one leaves the other running.
    move = &obj.AddComponent<AudioSource>();
    move->SetClip(SoundSynth::Clip("Move"));
    move->SetLoop(true);
  });
  ASSERT_TRUE(mixer.silent());
  coin->Play();
  move->Play();
  for (int i = 0; i < 12; ++i) world.AdvanceFrame(kFrame);
  coin->Pause();
  for (int i = 0; i < 60; ++i) world.AdvanceFrame(kFrame);
  EXPECT_TRUE(coin->isPaused());
  // The 12 frames before the pause make 0.2 s; had the 60 paused frames counted, it would read 1.2
  // s.
  EXPECT_NEAR(coin->time(), 0.2f, 1e-3f);
  coin->Play();
  // Twelve frames of the clip were used up before the pause, so the rest is played here, plus one
  // frame to see it end.
  for (int i = 0; i < FramesFor(coin->clip()->length()) - 12 + 1; ++i) world.AdvanceFrame(kFrame);
  EXPECT_FALSE(coin->isPlaying());
  EXPECT_TRUE(move->isPlaying());
  EXPECT_TRUE(mixer.lastMix().empty());
}

TEST(AudioWav, RecordsTheMixWithAValidHeader) {
  const auto path = TempWav("header");
  {
    ScopedWorld world;
    world.AddSystem<engine::AudioMixer>(
        engine::AudioSettings{engine::AudioSettings::Output::Loopback, path.string()});
    AudioSource* coin = nullptr;
    world.Build([&] {
      coin = &GameObject::Create("Coin").AddComponent<AudioSource>();
      coin->SetClip(SoundSynth::Clip("Coin"));
    });
    coin->Play();
    for (int i = 0; i < 90; ++i) world.AdvanceFrame(kFrame);
    world.Quit();
  }
  // Read after Quit and the end of the world, when the recording is finished and its header can be
  // checked against the full length.
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_GE(file.size(), 44u);
  // WAV numbers are little-endian. The top byte is made unsigned before the shift, because 128 or
  // more shifted by 24 does not fit a signed int.
  auto u32 = [&](size_t at) { return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | uint32_t(file[at + 3]) << 24; };
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(file[at] | file[at + 1] << 8); };
  // 90 frames of 735 are 66150 stereo frames. At 4 bytes each that is 264600 bytes of sound, and
  // 264644 with the 44-byte header.
  const uint32_t frames = 90 * 735;
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
  EXPECT_EQ(u32(4), file.size() - 8);
  EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1u);      // PCM
  EXPECT_EQ(u16(22), 2u);      // stereo
  EXPECT_EQ(u32(24), 44100u);  // rate
  EXPECT_EQ(u32(28), 44100u * 4);
  EXPECT_EQ(u16(32), 4u);
  EXPECT_EQ(u16(34), 16u);
  EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
  EXPECT_EQ(u32(40), frames * 4);
  EXPECT_EQ(file.size(), 44u + frames * 4);
  // Digital silence is all zero bytes, and very quiet samples have high bytes near 0 or 255, so
  // this looks for a byte well between.
  const bool audible = std::any_of(file.begin() + 44, file.end(), [](unsigned char b) { return b > 16 && b < 240; });
  EXPECT_TRUE(audible) << "the coin is in the recording";
}

TEST(AudioWav, UnwritableFileWarnsAndTheGameStillMixes) {
  std::vector<std::string> warnings;
  Log::SetQuiet(true);
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  {
    ScopedWorld world;
    world.AddSystem<engine::AudioMixer>(
        engine::AudioSettings{engine::AudioSettings::Output::Loopback, "/nonexistent-dir/out.wav"});
    world.AdvanceFrame(kFrame);
    // 735 is the full recording rate's frame, so a failed file changes neither the rate nor the
    // mixing.
    EXPECT_EQ(engine::AudioOf(world).framesMixed(), 735u);
  }
  // The sink holds a reference to the local list and the log is shared by the process, so it must
  // be taken out before the test returns.
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
  // Stops the test here if the count is wrong, as the next line reads the first entry.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("/nonexistent-dir/out.wav"));
}

TEST(AudioSynth, EveryNamedSoundIsMadeAndOneShotsStartAndEndOnSilence) {
  for (const char* name : {"Victory", "Checkpoint", "Respawn", "Coin", "Booster", "Chest", "Reward"}) {
    SCOPED_TRACE(name);
    auto clip = SoundSynth::Clip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.2f);
    EXPECT_LT(clip->length(), 3.f);
    const auto& s = clip->samples();
    // 100 is about 0.3 % of the 16-bit range, small enough that starting or stopping there makes
    // no audible click.
    EXPECT_LT(std::abs(s.front()), 100);
    EXPECT_LT(std::abs(s.back()), 100);
    EXPECT_GT(*std::max_element(s.begin(), s.end()), 16000) << "loud enough to hear";
  }
  EXPECT_EQ(SoundSynth::Clip("Music")->length(), SoundSynth::Clip(SoundSynth::kMusic)->length());
  EXPECT_EQ(SoundSynth::Clip("coin"), nullptr) << "names are exact";
  EXPECT_EQ(SoundSynth::Clip("Coin"), SoundSynth::Clip("Coin")) << "made once, then shared";
}

TEST(AudioSynth, LoopsJoinWithoutAClick) {
  for (std::string_view name : {std::string_view("Move"), std::string_view("Rails"), SoundSynth::kMusic}) {
    SCOPED_TRACE(name);
    const auto& s = SoundSynth::Clip(name)->samples();
    // Also keeps the subtraction of 64 below from wrapping around, as sizes are unsigned.
    ASSERT_GT(s.size(), 1000u);
    // The step across the seam, against the steps just before and after it.
    auto step = [&](size_t i) { return std::abs(s[(i + 1) % s.size()] - s[i % s.size()]); };
    int neighbours = 0;
    // Covers 64 steps either side of the end, with indexes wrapping to the start: for 1000
    // samples, step 999 is the seam and is left out, and step 1000 goes from sample 0 to sample 1.
    for (size_t i = s.size() - 64; i < s.size() + 64; ++i)
      if (i != s.size() - 1) neighbours = std::max(neighbours, step(i));
    // The seam may be as steep as the sound around it already is; the floor of 50 lets small steps
    // pass where the neighbours are almost flat.
    EXPECT_LE(step(s.size() - 1), std::max(neighbours, 50)) << "seam step " << step(s.size() - 1);
  }
  EXPECT_GE(SoundSynth::Clip(SoundSynth::kMusic)->length(), 30.f);
}
