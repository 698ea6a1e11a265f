/*
 * Moves a simulated pointer onto a panel with SwipeInputPanel, presses, releases and leaves, with
 * one frame per step, and compares the captured log with that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixtures.h"
#include "level/SwipeInputPanel.h"
#include "platform/Log.h"

using ::testing::ElementsAre;
using namespace uitest;

namespace {
using SwipeInputPanelTest = UiScene;
}  // namespace

TEST_F(SwipeInputPanelTest, LogsThePointerComingGoingPressingAndReleasing) {
  std::vector<std::string> lines;
  Log::SetQuiet(true);
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  world.Build([] {
    MakeWidget("Panel", MakeCanvas().transform(), {540, 960}, {400, 400}).AddComponent<SwipeInputPanel>();
  });
  Move({540, 960});
  world.AdvanceFrame(kFrame);
  Down({560, 960});
  world.AdvanceFrame(kFrame);
  Up({560, 960});
  world.AdvanceFrame(kFrame);
  Move({100, 100});
  world.AdvanceFrame(kFrame);
  // The sink holds a reference to the local `lines`, so it is removed before the test returns.
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
  EXPECT_THAT(lines, ElementsAre("Enter", "Down", "Up", "Exit"));
}
