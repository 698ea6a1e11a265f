// Headless scripts pressing widgets by path and dragging the joystick through the real pointer routing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "UiFixtures.h"
#include "engine/ScriptRunner.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

using ::testing::HasSubstr;
using namespace uitest;

namespace {
class ScriptRun : public UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    world.Build([&] {
      GameObject& canvas = MakeCanvas();
      GameObject& menu = GameObject::Create("Menu", &canvas.transform());
      menu.AddComponent<RectTransform>().Stretch();
      play = &MakeButton("PlayButton", menu.transform(), {540, 300});
      GameObject& hidden = GameObject::Create("Hidden", &canvas.transform());
      hidden.AddComponent<RectTransform>().Stretch();
      MakeButton("Shop", hidden.transform(), {540, 600});
      hidden.SetActive(false);
      joystick = &MakeJoystick(canvas.transform());
      // The menu lies over the joystick area, as the game's screens lie over the input panel.
      joystick->transform().SetSiblingIndex(0);
    });
    play->onClick.Add(this, [this] { clickTimes.push_back(world.time()); });
  }
  // Ticks the script before each frame, as the app's headless loop does, until the run is `seconds` old.
  void Run(engine::ScriptRunner& script, double seconds) {
    while (world.unscaledTime() < seconds - 1e-9 && !script.Failed()) {
      script.Tick();
      world.AdvanceFrame(kFrame);
    }
  }
  Button* play = nullptr;
  Joystick* joystick = nullptr;
  std::vector<double> clickTimes;
};
}  // namespace

TEST_F(ScriptRun, PressesAButtonByPathAndDragsTheJoystick) {
  engine::ScriptRunner script;
  ASSERT_TRUE(script.Parse("# a menu press, then steering\n"
                           "at 0.5 click Canvas/Menu/PlayButton\n"
                           "\n"
                           "at 1 joystick 0.5 0\n"
                           "at 1.5 joystick 1 1\n"
                           "at 2 joystick 0 0\n"
                           "at 2.5 key down space\n",
                           "menu.txt"))
      << script.Error();
  Run(script, 0.99);
  ASSERT_EQ(clickTimes.size(), 1u);
  EXPECT_NEAR(clickTimes[0], 0.5 + 2 * kFrame, 0.5 * kFrame);  // released in the frame after the press
  EXPECT_EQ(joystick->Direction(), Vec2{});

  Run(script, 1.2);
  EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-4);
  EXPECT_NEAR(joystick->Vertical(), 0, 1e-4);
  Run(script, 1.7);
  EXPECT_NEAR(joystick->Horizontal(), 0.70711f, 1e-4);
  EXPECT_NEAR(joystick->Vertical(), 0.70711f, 1e-4);
  Run(script, 2.2);
  EXPECT_EQ(joystick->Direction(), Vec2{});
  EXPECT_FALSE(joystick->IsPressed());
  EXPECT_FALSE(script.Done());
  Run(script, 2.6);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());
  EXPECT_EQ(clickTimes.size(), 1u);
}

// A script that pauses the game keeps its own clock, so the press that resumes it still comes.
TEST_F(ScriptRun, KeepsItsTimesWhileTheGameIsPaused) {
  play->onClick.Add(this, [] { Time::SetTimeScale(Time::timeScale() > 0 ? 0.0f : 1.0f); });
  engine::ScriptRunner script;
  ASSERT_TRUE(script.Parse("at 0.5 click Canvas/Menu/PlayButton\nat 1 click Canvas/Menu/PlayButton\n", "pause.txt"))
      << script.Error();
  Run(script, 0.75);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Run(script, 1.2);
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(clickTimes.size(), 2u);
  EXPECT_EQ(clickTimes[1], clickTimes[0]);  // no game time passed between them
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ScriptRun, NamingAMissingOrInactiveObjectFailsTheRun) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"at 0.1 click Canvas/Menu/PlayButon", "menu.txt:2: no object at path 'Canvas/Menu/PlayButon'"},
      {"at 0.1 click Hud/PlayButton", "menu.txt:2: no object at path 'Hud/PlayButton'"},
      {"at 0.1 click Canvas/Hidden/Shop", "menu.txt:2: object 'Canvas/Hidden/Shop' is inactive"},
  };
  Log::SetQuiet(true);
  for (const Case& c : cases) {
    engine::ScriptRunner script;
    ASSERT_TRUE(script.Parse(std::string("at 0 key down A\n") + c.line + "\nat 0.2 click Canvas/Menu/PlayButton\n",
                             "menu.txt"));
    Run(script, world.time() + 0.3);
    EXPECT_TRUE(script.Failed()) << c.line;
    EXPECT_EQ(script.Error(), c.message);
  }
  Log::SetQuiet(false);
  // Nothing after the failing line ran.
  EXPECT_TRUE(clickTimes.empty());
}

TEST_F(ScriptRun, JoystickCommandWithoutAJoystickFails) {
  joystick->gameObject().SetActive(false);
  engine::ScriptRunner script;
  ASSERT_TRUE(script.Parse("at 0 joystick 1 0\n", "steer.txt"));
  Log::SetQuiet(true);
  Run(script, 0.1);
  Log::SetQuiet(false);
  EXPECT_THAT(script.Error(), HasSubstr("steer.txt:1: there is no active joystick"));
}

TEST_F(ScriptRun, PointerCommandsAreInCanvasPixels) {
  engine::ScriptRunner script;
  ASSERT_TRUE(script.Parse("at 0 pointer down 540 300\nat 0 pointer up 540 300\n", "p.txt"));
  Run(script, 0.1);
  EXPECT_EQ(clickTimes.size(), 1u);
  // Screen pixels are half the canvas's on this screen.
  EXPECT_EQ(Input::mousePosition(), (Vec3{270, 150, 0}));
}

TEST_F(ScriptRun, NumberedPointersAreFingersOfTheirOwn) {
  engine::ScriptRunner script;
  ASSERT_TRUE(script.Parse("at 0 pointer 1 down 300 1200\n"
                           "at 0.1 pointer 1 move 400 1200\n"
                           "at 0.2 pointer 2 down 540 300\n"
                           "at 0.3 pointer 2 up 540 300\n",
                           "fingers.txt"));
  Run(script, 0.5);
  EXPECT_EQ(clickTimes.size(), 1u);
  EXPECT_TRUE(joystick->HeldBy(1));
  EXPECT_NEAR(joystick->Horizontal(), 1, 1e-4);
}

TEST(ScriptParse, MalformedLinesFailAtLoadWithFileAndLine) {
  const char* bad[] = {
      "at soon click Canvas/Play",          // time is not a number
      "at -1 click Canvas/Play",            // negative time
      "at 1 clik Canvas/Play",              // unknown command
      "at 1 click",                         // no path
      "at 1 key down Jump",                 // unknown key
      "at 1 key press Space",               // neither down nor up
      "at 1 joystick 0.5",                  // one value
      "at 1 joystick 0.5 x",                // not a number
      "at 1 pointer drag 1 2",              // unknown pointer action
      "at 1 pointer down 1 2 3",            // extra value
      "at 1 pointer 8 down 1 2",            // an id past the fingers a script has
      "at 1 pointer 1.5 down 1 2",          // an id that is no whole number
      "1 click Canvas/Play",                // no 'at'
      "at nan click Canvas/Play",           // not a finite time
  };
  for (const char* line : bad) {
    engine::ScriptRunner script;
    EXPECT_FALSE(script.Parse(std::string("# header\nat 0 key down A\n") + line + "\n", "run.txt")) << line;
    EXPECT_THAT(script.Error(), HasSubstr("run.txt:3: ")) << line;
  }
}

TEST(ScriptParse, LoadsAFileAndReportsOneThatCannotBeRead) {
  std::string path = ::testing::TempDir() + "rollway_script_test.txt";
  {
    std::ofstream out(path);
    out << "at 2 key up A\n  at 1 key down A  \n";
  }
  engine::ScriptRunner script;
  EXPECT_TRUE(script.Load(path)) << script.Error();
  EXPECT_FALSE(script.Done());
  std::remove(path.c_str());

  engine::ScriptRunner missing;
  EXPECT_FALSE(missing.Load(path));
  EXPECT_THAT(missing.Error(), HasSubstr(path));
}
