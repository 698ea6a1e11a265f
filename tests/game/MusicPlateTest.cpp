// The sound settings plate: its toggles, clicked through the real routing, switch the effects and the music,
// and its polled slider moves the music volume; every change reaches the store.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "UiFixtures.h"
#include "audio/AudioSystem.h"
#include "audio/MusicPlate.h"
#include "core/SoundPrefs.h"
#include "core/GameSettings.h"
#include "platform/widgets/Toggle.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
// Builds a small scene holding an AudioSystem, a GameSettings and a MusicPlate with two toggles
// and two sliders, then drives the widgets and reads the outcome. A change made at a widget is
// followed to the audio sources, to the settings and to SoundPrefs. Toggles act on the click
// itself, while a slider's value takes effect only when the world advances, so the slider tests
// run a frame before they look.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  return AudioClip::FromFloats(name, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.25f));
}

class MusicPlateTest : public GameCoreTest {
 protected:
  void SetUp() override {
    engine::InputFeed::SetScreenSize(540, 960);
    SilentAudio();
    world->Build([&] {
      audio = &GameObject::Create("Audio").AddComponent<AudioSystem>();
      audio->mainMusic = "Music";
      // The looping 30 second track is still playing whenever a test looks, and its name must
      // match mainMusic. The coin lasts half a second, so its playing state has to be read right
      // after PlaySound().
      audio->sounds = {Sound{.name = "Music", .clip = Tone("music", 30), .loop = true},
                       Sound{.name = "Coin", .clip = Tone("coin", 0.5f), .volume = 0.8f}};
      settings = &GameObject::Create("Settings").AddComponent<GameSettings>();
      GameObject& canvas = uitest::MakeCanvas();
      plate = &canvas.AddComponent<MusicPlate>();
      plate->sound = &uitest::MakeWidget("Sound", canvas.transform(), kSound, {200, 100}).AddComponent<Toggle>();
      plate->music = &uitest::MakeWidget("Music", canvas.transform(), kMusic, {200, 100}).AddComponent<Toggle>();
      // Both toggles begin on, so the first click on each turns it off. They are set without
      // notifying, so set-up itself switches nothing.
      plate->sound->SetIsOnWithoutNotify(true);
      plate->music->SetIsOnWithoutNotify(true);
      plate->slider = &uitest::MakeWidget("Volume", canvas.transform(), {540, 500}, {600, 60}).AddComponent<Slider>();
      plate->effectsSlider =
          &uitest::MakeWidget("Effects", canvas.transform(), {540, 700}, {600, 60}).AddComponent<Slider>();
    });
    world->AdvanceFrame(kFrame);
  }
  // Each position both places a toggle and aims the click at it. The two lie 500 apart and the
  // widgets are 200 wide, so a click on one cannot land on the other.
  static constexpr Vec2 kSound{300, 1200};
  static constexpr Vec2 kMusic{800, 1200};

  AudioSystem* audio = nullptr;
  GameSettings* settings = nullptr;
  MusicPlate* plate = nullptr;
};
}  // namespace

TEST_F(MusicPlateTest, TogglesSwitchEffectsAndMusicAndAreStored) {
  // Set-up never assigns plate->settings; the plate has to have bound itself to the scene's
  // settings by the end of the first frame.
  EXPECT_EQ(plate->settings, &settings->musicSettings);
  ASSERT_TRUE(audio->GetSource("Music")->isPlaying());

  uitest::Click(*world, kSound);
  EXPECT_FALSE(settings->musicSettings.isSound);
  EXPECT_TRUE(Logged("Sound False"));
  // The argument is the fallback for an absent value, so passing true means that false can only
  // have come from the store.
  EXPECT_FALSE(SoundPrefs::Sound(true));
  audio->PlaySound("Coin");
  EXPECT_FALSE(audio->GetSource("Coin")->isPlaying());
  EXPECT_TRUE(audio->GetSource("Music")->isPlaying());

  uitest::Click(*world, kMusic);
  EXPECT_TRUE(Logged("Music False"));
  EXPECT_FALSE(SoundPrefs::Music(true));
  EXPECT_FALSE(audio->GetSource("Music")->isPlaying());

  uitest::Click(*world, kSound);
  uitest::Click(*world, kMusic);
  EXPECT_TRUE(Logged("Sound True"));
  EXPECT_TRUE(audio->GetSource("Music")->isPlaying());
  audio->PlaySound("Coin");
  EXPECT_TRUE(audio->GetSource("Coin")->isPlaying());
}

TEST_F(MusicPlateTest, SliderStartsAtTheMusicVolumeAndIsPolledEachPhysicsStep) {
  EXPECT_FLOAT_EQ(plate->slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(settings->musicSettings.volume, 0.5f);

  plate->slider->SetValue(0.8f);
  EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);  // not until the next physics step
  world->AdvanceFrame(0.02f);
  EXPECT_FLOAT_EQ(audio->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(audio->GetSource("Music")->volume(), 0.8f);
  // This 0.8 is the coin's own volume from set-up, not the slider's. The 0.3 set below tells the
  // two apart.
  EXPECT_FLOAT_EQ(audio->GetSource("Coin")->volume(), 0.8f);
  EXPECT_FLOAT_EQ(SoundPrefs::Volume(0), 0.8f);

  plate->slider->SetValue(0.3f);
  world->AdvanceFrame(0.02f);
  EXPECT_FLOAT_EQ(audio->GetSource("Music")->volume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->GetSource("Coin")->volume(), 0.8f);  // effects keep their own volume
}

// The effects slider scales every sound's own volume but leaves the music alone; a new scene's registry starts
// from the stored effects volume.
TEST_F(MusicPlateTest, EffectsSliderScalesEverySoundButTheMusicAndOutlastsTheScene) {
  EXPECT_FLOAT_EQ(plate->effectsSlider->value(), 1.0f);
  plate->effectsSlider->SetValue(0.5f);
  world->AdvanceFrame(0.02f);
  // The coin's own 0.8 times the effects volume 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(audio->GetSource("Coin")->volume(), 0.4f);
  EXPECT_FLOAT_EQ(audio->GetSource("Music")->volume(), 0.5f);
  EXPECT_FLOAT_EQ(SoundPrefs::EffectsVolume(1), 0.5f);

  // The second scene has neither plate nor settings, so the halved effects volume can reach the
  // new AudioSystem only through the store.
  NewRun();
  SilentAudio();
  AudioSystem* next = nullptr;
  world->Build([&] {
    next = &GameObject::Create("Audio").AddComponent<AudioSystem>();
    next->mainMusic = "Music";
    next->sounds = {Sound{.name = "Music", .clip = Tone("music", 30), .loop = true},
                    Sound{.name = "Coin", .clip = Tone("coin", 0.5f), .volume = 0.8f}};
  });
  world->AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(next->EffectsVolume(), 0.5f);
  EXPECT_FLOAT_EQ(next->GetSource("Coin")->volume(), 0.4f);
  EXPECT_FLOAT_EQ(next->GetSource("Music")->volume(), 0.5f);
}
