// The thumb pilot's hands on a joystick of their own: what the pilot wants reaches the joystick a reaction
// time late, through the pointer as a finger's drag does, and never quite exactly (an unsteady thumb, the same
// for the same seed); a hop is a tap on the hop button, a reaction time late, with the finger up between taps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixtures.h"
#include "app/ThumbHands.h"
#include "content/screens/UiPaths.h"
#include "engine/WidgetInput.h"

using namespace uitest;

namespace {

// A person's reaction time: nothing the pilot sees can move the thumb sooner.
constexpr double kReaction = 0.25;

class ThumbOnJoystick : public UiScene {
 protected:
  // The joystick over the whole screen and the hop button where the HUD has it, over the joystick.
  void SetUp() override {
    UiScene::SetUp();
    world.Build([&] {
      GameObject& canvas = MakeCanvas();
      joystick = &MakeJoystick(canvas.transform());
      GameObject& gameplay = GameObject::Create("Gameplay", &canvas.transform());
      gameplay.AddComponent<RectTransform>().Stretch();
      MakeButton("HopButton", gameplay.transform(), {900, 600}, {160, 160}).onClick.Add(this, [this] { ++hops; });
    });
    ASSERT_NE(engine::FindActive(content::ui_paths::kHopButton), nullptr);
    world.AdvanceFrame(kFrame);
  }

  struct Seen {
    double at;
    Vec2 stick;
    bool pressed;
    int hops;
  };
  // Wants `stick` (and a hop, when `hop`) every frame for `seconds`; what the joystick reads and the taps the hop
  // button has had after each frame, timed from the first want.
  std::vector<Seen> Play(app::ThumbHands& thumb, Vec2 stick, double seconds, bool hop = false) {
    std::vector<Seen> seen;
    const double start = world.time();
    while (world.time() - start < seconds) {
      thumb.Want(stick, hop, world.time());
      world.AdvanceFrame(kFrame);
      seen.push_back({world.time() - start, joystick->Direction(), joystick->IsPressed(), hops});
    }
    return seen;
  }

  Joystick* joystick = nullptr;
  int hops = 0;
};

float DegreesBetween(Vec2 a, Vec2 b) {
  return std::fabs(std::remainder(std::atan2(a.y, a.x) - std::atan2(b.y, b.x), 2 * Mathf::PI)) * Mathf::Rad2Deg;
}

}  // namespace

TEST_F(ThumbOnJoystick, DragsTheJoystickAReactionTimeLateAndALittleOff) {
  const Vec2 wanted{0.6f, 0.8f};
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    app::ThumbHands thumb(seed);
    const std::vector<Seen> seen = Play(thumb, wanted, 4.0);
    float worstAngle = 0, mostOff = 0;
    for (const Seen& s : seen) {
      if (s.at <= kReaction) {
        EXPECT_LT(s.stick.Magnitude(), 1e-3f) << "seed " << seed << " moved before it could see, at " << s.at;
        continue;
      }
      // The first aim is reached within a beat and the thumb's slide.
      if (s.at < kReaction + app::ThumbHands::kBeat + 0.2) continue;
      EXPECT_TRUE(joystick->IsPressed());
      worstAngle = std::max(worstAngle, DegreesBetween(s.stick, wanted));
      mostOff = std::max(mostOff, Vec2::Distance(s.stick, wanted));
    }
    // Near what was wanted, as a steady enough thumb holds it, but not to the hair.
    EXPECT_LT(worstAngle, 5 * app::ThumbHands::kDirectionSpread) << "seed " << seed;
    EXPECT_GT(mostOff, 0.02f) << "seed " << seed;
    EXPECT_LT(mostOff, 0.6f) << "seed " << seed;
    thumb.Release();
    world.AdvanceFrame(kFrame);
    EXPECT_FALSE(joystick->IsPressed());
  }
}

TEST_F(ThumbOnJoystick, TheSameSeedShakesTheSameWayAndAnotherSeedAnother) {
  auto trace = [&](uint64_t seed) {
    app::ThumbHands thumb(seed);
    std::vector<Seen> seen = Play(thumb, {-1, 0.2f}, 2.0);
    thumb.Release();
    world.AdvanceFrame(kFrame);
    return seen;
  };
  const std::vector<Seen> first = trace(7), again = trace(7), other = trace(8);
  ASSERT_EQ(first.size(), again.size());
  float sameGap = 0, otherGap = 0;
  for (size_t i = 0; i < first.size() && i < other.size(); ++i) {
    sameGap = std::max(sameGap, Vec2::Distance(first[i].stick, again[i].stick));
    otherGap = std::max(otherGap, Vec2::Distance(first[i].stick, other[i].stick));
  }
  EXPECT_LT(sameGap, 1e-3f);
  EXPECT_GT(otherGap, 0.01f);
}

TEST_F(ThumbOnJoystick, TapsTheHopButtonAReactionTimeLateAndKeepsSteering) {
  app::ThumbHands thumb(3);
  const std::vector<Seen> seen = Play(thumb, {0, 1}, 1.5, true);
  double firstTap = -1;
  for (const Seen& s : seen)
    if (s.hops > 0 && firstTap < 0) firstTap = s.at;
  EXPECT_GT(firstTap, kReaction);
  EXPECT_LT(firstTap, kReaction + app::ThumbHands::kBeat + 2 * kFrame);
  // A tap every two beats once the first has come through: 1.5 s hold four or five after the first.
  EXPECT_GE(seen.back().hops, 5);
  EXPECT_LE(seen.back().hops, 7);
  // The taps are a second finger's: the thumb never leaves the stick.
  for (const Seen& s : seen) {
    if (s.at < kReaction + app::ThumbHands::kBeat + 0.2) continue;
    EXPECT_TRUE(s.pressed) << "at " << s.at;
    EXPECT_GT(s.stick.y, 0.7f) << "at " << s.at;
  }
}
