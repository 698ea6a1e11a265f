// Keyboard and pointer latching, and the smoothing of the keyboard axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScopedWorld.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {
// At this frame length an axis moving 3 units a second changes by 0.05 a frame, which is where the
// frame counts in the tests come from.
constexpr float kFrame = 1.0f / 60.0f;

class InputLatch : public ::testing::Test {
 protected:
  // Runs `n` frames and returns the smoothed horizontal axis after the last.
  float Frames(int n) {
    for (int i = 0; i < n; ++i) world.AdvanceFrame(kFrame);
    return Input::GetAxis("Horizontal");
  }
  ScopedWorld world;
};
using InputAxis = InputLatch;
}  // namespace

// From rest, 1 + 9 frames of 0.05 reach 0.5, and 20 more would give 1.5 but stop at 1. After the
// key is lifted the raw axis drops to 0 at once, while the smoothed one falls by the same 0.05 a
// frame and stops at 0.
TEST_F(InputAxis, RisesAndFallsAtThreeUnitsASecond) {
  engine::InputFeed::KeyDown(KeyCode::D);
  EXPECT_NEAR(Frames(1), 3 * kFrame, 1e-5);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_NEAR(Frames(9), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(Frames(20), 1);  // held at full
  engine::InputFeed::KeyUp(KeyCode::D);
  EXPECT_NEAR(Frames(10), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
  EXPECT_FLOAT_EQ(Frames(20), 0);
}

TEST_F(InputAxis, ReversalSnapsToZeroFirst) {
  engine::InputFeed::KeyDown(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(Frames(30), 1);
  engine::InputFeed::KeyUp(KeyCode::RightArrow);
  engine::InputFeed::KeyDown(KeyCode::A);
  // A plain fall from 1 would read 0.95 here. The snap drops the old value first, so one frame
  // gives -0.05.
  EXPECT_NEAR(Frames(1), -3 * kFrame, 1e-5);
}

TEST_F(InputAxis, OppositeKeysCancelAndVerticalReadsItsOwnKeys) {
  engine::InputFeed::KeyDown(KeyCode::D);
  engine::InputFeed::KeyDown(KeyCode::LeftArrow);
  engine::InputFeed::KeyDown(KeyCode::W);
  EXPECT_FLOAT_EQ(Frames(5), 0);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
  engine::InputFeed::KeyUp(KeyCode::W);
  engine::InputFeed::KeyDown(KeyCode::DownArrow);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1);
  // W had brought the smoothed axis to about 0.25 in five frames. It is negative one frame later
  // only because a reversal starts from zero.
  EXPECT_LT(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputAxis, UnknownAxisReadsZeroWithOneWarning) {
  std::vector<std::string> warnings;
  Log::SetQuiet(true);
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
  // The sink writes into this test's local vector, so it is taken out before an ASSERT can leave
  // the function.
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'Jump'"), std::string::npos);
}

TEST_F(InputLatch, PressAndReleaseBetweenFramesGiveOneFrameEach) {
  engine::InputFeed::KeyDown(KeyCode::Space);
  engine::InputFeed::KeyUp(KeyCode::Space);
  engine::InputFeed::KeyDown(KeyCode::F3);
  struct Frame {
    bool held, down, up;
    // F3 was fed after Space's release, so it waits in the queue behind it.
    bool f3Down;
  };
  // The press and the release were both fed before the first frame, yet the release is held back
  // to the second. A quick tap is therefore still seen as held for one frame.
  const Frame expected[] = {{true, true, false, false}, {false, false, true, true}, {false, false, false, false}};
  for (const Frame& f : expected) {
    world.AdvanceFrame(kFrame);
    EXPECT_EQ(Input::GetKey(KeyCode::Space), f.held);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.down);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.up);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::F3), f.f3Down);
  }
  EXPECT_TRUE(Input::GetKey(KeyCode::F3));
}

// A second KeyDown without a KeyUp between stands for the keyboard's auto-repeat: the key stays
// held but does not count as pressed again.
TEST_F(InputLatch, KeyRepeatDoesNotReportANewPress) {
  engine::InputFeed::KeyDown(KeyCode::Escape);
  world.AdvanceFrame(kFrame);
  engine::InputFeed::KeyDown(KeyCode::Escape);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputLatch, PrimaryPointerButtonAndScreenPosition) {
  engine::InputFeed::SetScreenSize(540, 960);
  engine::InputFeed::PointerDown(10, 900);
  engine::InputFeed::PointerMove(20, 880);
  engine::InputFeed::PointerUp(30, 870);
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The move came with the press; the release waits for the next frame, with its position.
  EXPECT_EQ(Input::mousePosition(), (Vec3{20, 880, 0}));
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{30, 870, 0}));
  // A button number that was never fed reads as not pressed.
  EXPECT_FALSE(Input::GetMouseButtonDown(7));
  EXPECT_EQ(Input::screenWidth(), 540);
  EXPECT_EQ(Input::screenHeight(), 960);
}

TEST(InputKeys, NamesReadBackIgnoringCase) {
  EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
  EXPECT_EQ(KeyFromName("F11"), KeyCode::F11);
  EXPECT_EQ(KeyFromName("leftarrow"), KeyCode::LeftArrow);
  EXPECT_EQ(KeyFromName("Jump"), KeyCode::None);
  // Starting at 1 leaves out None, the answer for an unknown name. Two keys sharing a name would
  // fail here, since one of them would read back as the other.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    EXPECT_EQ(KeyFromName(Name(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
}
