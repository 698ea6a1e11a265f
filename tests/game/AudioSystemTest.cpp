// The registry of named sounds: one channel per sound, the play rule, the switches, and the player's sound
// settings carried from scene to scene through the store.
#include <gmock/gmock.h>

#include "GameCoreTestSupport.h"
#include "audio/AudioSystem.h"
#include "core/GameSettings.h"
#include "platform/PlayerPrefs.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
// Makes a clip of constant samples at 8000 per second, so half a second is 4000 samples; only the
// length matters to these tests.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  return AudioClip::FromFloats(name, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.25f));
}

class AudioSystemTest : public GameCoreTest {
 protected:
  // A level's sounds: the music, a short coin, a rolling loop that survives stop-all, and a second "Coin".
  AudioSystem& Scene(engine::World& w, bool fullPlayCoin = false) {
    // Filled in by the lambda, so the returned reference is good only while the world that owns
    // the component lives.
    AudioSystem* audio = nullptr;
    w.Build([&] {
      audio = &GameObject::Create("Audio").AddComponent<AudioSystem>();
      audio->mainMusic = "Music";
      // The order matters: channels follow the list, so index 1 is the first "Coin". Its volume of
      // 0.8 tells it apart from the second, which sets none.
      audio->sounds = {
          Sound{.name = "Music", .clip = Tone("music", 30), .loop = true},
          Sound{.name = "Coin", .clip = Tone("coin", 0.5f), .volume = 0.8f, .fullPlay = fullPlayCoin},
          Sound{.name = "Rails", .clip = Tone("rails", 1), .loop = true, .unstop = true},
          Sound{.name = "Coin", .clip = Tone("coin2", 0.5f)},
      };
      GameObject::Create("Settings").AddComponent<GameSettings>();
    });
    return *audio;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->AdvanceFrame(kFrame);
  }
};
}  // namespace

TEST_F(AudioSystemTest, RegistersAChannelPerSoundAndStartsTheMusic) {
  SilentAudio();
  AudioSystem& audio = Scene(*world);
  std::vector<AudioSource*> channels;
  audio.gameObject().GetComponents(channels);
  // Checked before any frame has run: the channels exist as soon as Build returns, and equal names
  // still get a channel each.
  ASSERT_EQ(channels.size(), 4u);
  EXPECT_TRUE(Logged("Add sound Coin"));
  EXPECT_FLOAT_EQ(audio.GetSource("Coin")->volume(), 0.8f);
  EXPECT_EQ(audio.GetSource("Coin"), channels[1]);  // the first of two equal names
  // Names are matched case-sensitively, and an unknown one gives null.
  EXPECT_EQ(audio.GetSource("coin"), nullptr);
  Frames(1);
  EXPECT_TRUE(audio.GetSource("Music")->isPlaying());
  EXPECT_FLOAT_EQ(audio.GetSource("Music")->volume(), 0.5f);
}

TEST_F(AudioSystemTest, CoinRestartsUnlessItPlaysToItsEnd) {
  // Each pass needs a new run, so that the coin of the previous pass is not still around.
  for (bool fullPlay : {false, true}) {
    SCOPED_TRACE(fullPlay);
    NewRun();
    SilentAudio();
    AudioSystem& audio = Scene(*world, fullPlay);
    Frames(1);
    audio.PlaySound("Coin");
    Frames(6);  // 0.1 s later
    const float before = audio.GetSource("Coin")->time();
    ASSERT_GT(before, 0.05f);
    audio.PlaySound("Coin");
    // The clip lasts 0.5 s and is about 0.1 s in, so it is still playing. A restart puts its time
    // back below that mark; with fullPlay the second call leaves it running.
    EXPECT_EQ(audio.GetSource("Coin")->time() < before, !fullPlay);
    // There is nothing to check afterwards; the call only has to return without failing.
    audio.PlaySound("Nothing by that name");
  }
}

TEST_F(AudioSystemTest, SwitchesStopAllAndVolume) {
  SilentAudio();
  AudioSystem& audio = Scene(*world);
  Frames(1);
  AudioSource& music = *audio.GetSource("Music");
  AudioSource& coin = *audio.GetSource("Coin");

  // The sound switch blocks effects but leaves the music alone.
  audio.SoundSwitch(false);
  audio.PlaySound("Coin");
  EXPECT_FALSE(coin.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  audio.SoundSwitch(true);
  audio.PlaySound("Coin");
  EXPECT_TRUE(coin.isPlaying());

  audio.PlaySound("Rails");
  // Rails survives through its unstop flag; the music survives although Scene does not set that
  // flag on it.
  audio.StopAllSounds();
  EXPECT_FALSE(coin.isPlaying());
  EXPECT_TRUE(audio.GetSource("Rails")->isPlaying());
  EXPECT_TRUE(music.isPlaying());

  // Half a second of playing moves the music well away from 0, so a restart could not pass for a
  // resume below.
  Frames(30);
  audio.MusicSwitch(false);
  const float pausedAt = music.time();
  Frames(30);
  audio.MusicSwitch(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.time(), pausedAt);  // resumed, not restarted

  // Only the music follows this volume; the coin keeps the 0.8 from its own entry.
  audio.VolumeChange(0.2f);
  EXPECT_FLOAT_EQ(audio.Volume(), 0.2f);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f);
  EXPECT_FLOAT_EQ(coin.volume(), 0.8f);
}

TEST_F(AudioSystemTest, SoundSettingsOutlastTheScene) {
  SilentAudio();
  Scene(*world);
  Frames(1);
  MusicSettings& settings = GameSettings::Instance->musicSettings;
  settings.ToggleSound(false);
  settings.ToggleMusic(false);
  settings.ChangeVolume(0.3f);
  EXPECT_TRUE(Logged("Sound False"));
  EXPECT_TRUE(Logged("Music False"));
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 0);
  // The volume is stored as a whole percentage: 0.3 becomes 30.
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 30);

  // The next level brings its own registry and settings, scene defaults and all.
  NewRun();
  SilentAudio();
  AudioSystem& next = Scene(*world);
  // These hold before the first frame, so the stored settings are already read when Build returns.
  EXPECT_FALSE(GameSettings::Instance->musicSettings.isSound);
  EXPECT_FALSE(GameSettings::Instance->musicSettings.isMusic);
  EXPECT_FLOAT_EQ(GameSettings::Instance->musicSettings.volume, 0.3f);
  Frames(1);
  EXPECT_FALSE(next.GetSource("Music")->isPlaying());
  next.PlaySound("Coin");
  EXPECT_FALSE(next.GetSource("Coin")->isPlaying());
  EXPECT_FLOAT_EQ(next.Volume(), 0.3f);

  // The music was never started in this scene, so switching it on has to start it, and at the
  // stored volume.
  GameSettings::Instance->musicSettings.ToggleMusic(true);
  EXPECT_TRUE(next.GetSource("Music")->isPlaying());
  EXPECT_FLOAT_EQ(next.GetSource("Music")->volume(), 0.3f);
}

TEST_F(AudioSystemTest, StoredVolumeOutOfRangeReadsAsTheScenesOwn) {
  SilentAudio();
  // Taken before anything is stored, so it is the default to compare with.
  const float own = Scene(*world).Volume();
  // As a percentage this would mean 2.5; it is rejected with a warning instead of being clamped to
  // full volume.
  PlayerPrefs::SetInt("volume", 250);
  SilentAudio();
  AudioSystem& audio = Scene(*world);
  Frames(1);
  EXPECT_FLOAT_EQ(audio.Volume(), own);
  EXPECT_FALSE(Lines(Log::Level::Warning).empty());
}
