// The looks options from the Access page of the settings: the colour-blind-safe palette and the larger text
// change the scene at once, stay in the save, and are put on the next level's scene as it is built.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "content/Palette.h"
#include "core/PlayerOptions.h"
#include "platform/widgets/Canvas.h"

namespace {
using levelscene::paths::kSettingsButton;

constexpr const char* kLooks = "Canvas/Settings/Panel/Pages/Access/Looks/";

class PlayerLooksTest : public levelscene::LevelScene {
 protected:
  void TearDown() override {
    content::Palette::UseSafeColours(false);
    Canvas::textScale = 1;
    LevelScene::TearDown();
  }
  static std::string HazardPattern() { return content::Palette::Get("hazard")->texture; }
};

TEST_F(PlayerLooksTest, TogglesChangeTheSceneAtOnceAndTheNextSceneKeepsThem) {
  Load(1);
  EXPECT_EQ(Canvas::textScale, 1);
  EXPECT_EQ(HazardPattern(), "");
  Press(kSettingsButton);
  Press(levelscene::paths::kSettingsAccessTab);
  Press(std::string(kLooks) + "SafePaletteToggle");
  Press(std::string(kLooks) + "LargeTextToggle");
  EXPECT_TRUE(PlayerOptions::SafePalette() && PlayerOptions::LargeText());
  EXPECT_EQ(HazardPattern(), "pattern/stripes");
  EXPECT_GT(Canvas::textScale, 1.1f);

  // What the next scene starts from, whatever the last one left.
  content::Palette::UseSafeColours(false);
  Canvas::textScale = 1;
  Load(1);
  EXPECT_GT(Canvas::textScale, 1.1f);
  EXPECT_EQ(HazardPattern(), "pattern/stripes");

  Press(kSettingsButton);
  Press(levelscene::paths::kSettingsAccessTab);
  Press(std::string(kLooks) + "SafePaletteToggle");
  EXPECT_EQ(HazardPattern(), "") << "off again, the usual look";
  EXPECT_NE(content::Palette::Get("hazard")->color.g, 0.37f);
}

}  // namespace
