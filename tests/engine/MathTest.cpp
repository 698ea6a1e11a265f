/*
 * Checks the vector, quaternion and angle helpers against values worked out by hand or from plain
 * trigonometry. Rotations are mostly judged by where they send a known vector, not by their
 * components, because q and -q describe the same turn.
 */
#include <gtest/gtest.h>

#include "platform/Math.h"

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, TurningAboutVerticalFollowsTheGameRule) {
  for (float deg : {0.0f, 30.0f, 90.0f, 135.0f, -60.0f, 270.0f}) {
    Vec3 v{0.3f, 1.5f, -2.0f};
    float t = deg * Mathf::Deg2Rad;
    // A turn by +90 takes +z to +x: with v = (0, 0, 1) this gives x = sin 90 = 1 and z = cos 90 =
    // 0.
    Vec3 expected{v.x * std::cos(t) + v.z * std::sin(t), v.y, -v.x * std::sin(t) + v.z * std::cos(t)};
    ExpectNear(Quat::Euler(0, deg, 0) * v, expected);
    ExpectNear(Quat::AngleAxis(deg, Vec3::Up()) * v, expected);
  }
}

TEST(Math, EulerAnglesRoundTripInZeroTo360) {
  struct Case { Vec3 in, out; } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{0, -90, 0}, {0, 270, 0}},   // yaw comes back in 0..360
      {{-30, 400, 0}, {330, 40, 0}},
      {{45, 180, 90}, {45, 180, 90}},
  };
  for (const auto& c : cases) ExpectNear(Quat::Euler(c.in).EulerAngles(), c.out, 2e-3f);
}

TEST(Math, EulerAppliesZThenXThenY) {
  Quat q = Quat::Euler(90, 90, 0);
  // x by 90 takes forward to down; y by 90 leaves down as down.
  ExpectNear(q * Vec3::Forward(), Vec3::Down());
  Quat r = Quat::Euler(0, 90, 90);
  // z by 90 takes right to up; y leaves it.
  ExpectNear(r * Vec3::Right(), Vec3::Up());
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
  for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{0, 1, 0}}) {
    Quat q = Quat::LookRotation(dir);
    ExpectNear(q * Vec3::Forward(), dir.Normalized());
    // The straight-up direction is left out here because it is parallel to the up vector itself.
    if (std::fabs(dir.Normalized().y) < 0.99f) {
      EXPECT_GT((q * Vec3::Up()).y, 0.0f);
    }
  }
  EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
}

TEST(Math, NormalisedInterpolationTakesTheShortWayAndClamps) {
  Quat a = Quat::Euler(0, 10, 0), b = Quat::Euler(0, 350, 0);
  // 10 and 350 lie 20 degrees apart through 0, so the middle faces forward; the long way round
  // would face backward.
  ExpectNear(Quat::Lerp(a, b, 0.5f) * Vec3::Forward(), Vec3::Forward());
  EXPECT_NEAR(Quat::Angle(Quat::Lerp(a, b, 2.0f), b), 0.0f, 0.05f);
  EXPECT_NEAR(Quat::Lerp(a, b, 0.3f).Normalized().w, Quat::Lerp(a, b, 0.3f).w, 1e-6f);
}

TEST(Math, DeltaAngleWrapsIntoHalfTurn) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // 540 wraps to a half turn, which comes back as -180 and not as 180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), -180);
}
