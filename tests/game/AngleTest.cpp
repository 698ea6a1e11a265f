#include <gtest/gtest.h>

#include "core/stuff/Angle.h"

using Quorvane::Stuff::Angle;

TEST(AngleTest, HeadingInTheXYPlaneFromPlusXCounterClockwise) {
  struct Case {
    Vec3 dir;
    float expected;
  } cases[] = {
      {{1, 0, 0}, 0},
      {{0, 1, 0}, 90},
      {{-1, 0, 0}, 180},
      {{0, -1, 0}, 270},      // negative angles come round to 0..360
      {{1, 0, 5}, 0},         // z is ignored
      {{0, 0, 0}, 0},         // no direction
      {{0, 0, 3}, 0},         // nothing left in the plane
      {{1, -1e-7f, 0}, 0},    // a hair below +x stays inside [0, 360)
      {{-2, -2, 0}, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir.ToString());
    const float a = Angle::GetFromVector(c.dir);
    EXPECT_NEAR(a, c.expected, 1e-4f);
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
}
