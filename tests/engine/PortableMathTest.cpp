// The game's own elementary functions: close to the true value (the float ones the nearest float nearly
// always, measured against the long double library, which the game leaves alone), right at the edges the C
// standard fixes, and the ones every call in the process takes, Bullet's from inside its shared library too.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/PortableMath.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;

// One row of the float test. Both functions take two arguments so that one loop can drive the
// whole table; rows for one-argument functions ignore the second. The range lo to hi applies to
// both.
struct FloatCase {
  const char* name;
  float (*fn)(float, float);
  long double (*truth)(long double, long double);
  float lo, hi;
};

// Floats spread evenly over [lo, hi), the same ones every run.
float Spread(float lo, float hi, uint64_t& state) {
  // A linear congruential step; the unsigned product wraps modulo 2^64, which the language
  // defines. The low bits of such a generator repeat quickly, so the shift drops eleven and keeps
  // the top 53, as many as a double holds exactly, giving a fraction from 0 to just under 1.
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  return lo + (hi - lo) * static_cast<float>(static_cast<double>(state >> 11) * 0x1p-53);
}

TEST(PortableMath, FloatResultsAreTheNearestFloatAllButVeryRarely) {
  const FloatCase cases[] = {
      {"sin", [](float x, float) { return std::sin(x); }, [](long double x, long double) { return sinl(x); }, -100, 100},
      {"cos", [](float x, float) { return std::cos(x); }, [](long double x, long double) { return cosl(x); }, -100, 100},
      {"tan", [](float x, float) { return std::tan(x); }, [](long double x, long double) { return tanl(x); }, -1.5f, 1.5f},
      {"asin", [](float x, float) { return std::asin(x); }, [](long double x, long double) { return asinl(x); }, -1, 1},
      {"acos", [](float x, float) { return std::acos(x); }, [](long double x, long double) { return acosl(x); }, -1, 1},
      {"atan", [](float x, float) { return std::atan(x); }, [](long double x, long double) { return atanl(x); }, -50, 50},
      {"atan2", [](float y, float x) { return std::atan2(y, x); },
       [](long double y, long double x) { return atan2l(y, x); }, -10, 10},
      {"exp", [](float x, float) { return std::exp(x); }, [](long double x, long double) { return expl(x); }, -80, 80},
      {"exp2", [](float x, float) { return std::exp2(x); }, [](long double x, long double) { return exp2l(x); }, -120, 120},
      {"log", [](float x, float) { return std::log(x); }, [](long double x, long double) { return logl(x); }, 0, 1000},
      {"log2", [](float x, float) { return std::log2(x); }, [](long double x, long double) { return log2l(x); }, 0, 1000},
      {"pow", [](float x, float y) { return std::pow(x, y); },
       [](long double x, long double y) { return powl(x, y); }, 0, 6},
      {"hypot", [](float x, float y) { return std::hypot(x, y); },
       [](long double x, long double y) { return hypotl(x, y); }, -1e3f, 1e3f},
  };
  constexpr int kDraws = 200000;
  for (const FloatCase& c : cases) {
    // Starting from the same seed for each function means that adding or moving a row does not
    // change the draws of the others.
    uint64_t state = 7;
    int off = 0;
    for (int i = 0; i < kDraws; ++i) {
      const float a = Spread(c.lo, c.hi, state), b = Spread(c.lo, c.hi, state);
      const float got = c.fn(a, b), want = static_cast<float>(c.truth(a, b));
      // NaN differs even from itself, so two NaNs need their own test to count as agreement. For
      // what remains, the bit patterns read as integers tell how far apart the floats are: 1.0f is
      // 0x3f800000 and the next float up is 0x3f800001, a distance of 1.
      if (got == want || (std::isnan(got) && std::isnan(want))) continue;
      // Never more than the last bit, and that only where the true value lies all but halfway between floats.
      EXPECT_EQ(std::abs(std::bit_cast<int32_t>(got) - std::bit_cast<int32_t>(want)), 1)
          << c.name << "(" << a << ", " << b << ")";
      ++off;
    }
    EXPECT_LE(off, 2) << c.name << ": " << off << " of " << kDraws << " results are not the nearest float";
  }
}

// A power through e^(y ln x) carries an error of two units or so for every unit of y ln x: 40 up to 10^8.
TEST(PortableMath, DoubleResultsAreWithinAFewUnitsOfTheLastPlace) {
  struct Case {
    const char* name;
    std::function<double(double)> fn;
    std::function<long double(long double)> truth;
    double lo, hi;
    // Allowed error in units of the last place; rows that leave it out get 4. At the top of the
    // pow row's range 1.7 * ln(1e5) is about 19.6, and two units for each gives about 39, just
    // inside its 40.
    int units = 4;
  } cases[] = {
      {"sin", [](double x) { return portable::Sin(x); }, [](long double x) { return sinl(x); }, -1e5, 1e5},
      {"cos", [](double x) { return portable::Cos(x); }, [](long double x) { return cosl(x); }, -1e5, 1e5},
      {"atan", [](double x) { return portable::Atan(x); }, [](long double x) { return atanl(x); }, -1e3, 1e3},
      {"acos", [](double x) { return portable::Acos(x); }, [](long double x) { return acosl(x); }, -1, 1},
      {"exp", [](double x) { return portable::Exp(x); }, [](long double x) { return expl(x); }, -700, 700},
      {"log", [](double x) { return portable::Log(x); }, [](long double x) { return logl(x); }, 1e-300, 1e300},
      {"pow", [](double x) { return portable::Pow(x, 1.7); }, [](long double x) { return powl(x, 1.7L); }, 0, 1e5, 40},
  };
  for (const Case& c : cases) {
    uint64_t state = 11;
    for (int i = 0; i < 20000; ++i) {
      // The same generator as in Spread, but kept in double: a float argument would leave the low
      // 29 bits of x at zero.
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      const double x = c.lo + (c.hi - c.lo) * (static_cast<double>(state >> 11) * 0x1p-53);
      const long double want = c.truth(x);
      const double nearest = static_cast<double>(want);
      // The step from the nearest double to the next one up, taken on the magnitude so that
      // negative results work the same way. For a result of 1 it is 2^-52.
      const long double ulp = std::nextafter(std::abs(nearest), kInf) - std::abs(nearest);
      ASSERT_LE(std::abs(c.fn(x) - want), c.units * ulp) << c.name << "(" << x << ")";
    }
  }
}

// Covers signed zeros, infinities, NaN, arguments outside the domain, and results too small for a
// normal double, such as exp2(-1074), which must give the smallest subnormal and not zero. The
// results are computed while the table is built; the loop only compares.
TEST(PortableMath, TheStandardsEdgesHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::string what;
    double got, want;
  } cases[] = {
      {"sin(-0)", portable::Sin(-0.0), -0.0},
      {"cos(0)", portable::Cos(0.0), 1},
      {"sin(inf)", portable::Sin(kInf), nan},
      {"atan(inf)", portable::Atan(kInf), kPi / 2},
      {"atan2(0, -0)", portable::Atan2(0.0, -0.0), kPi},
      {"atan2(-0, 1)", portable::Atan2(-0.0, 1.0), -0.0},
      {"atan2(-1, -inf)", portable::Atan2(-1.0, -kInf), -kPi},
      {"atan2(inf, -inf)", portable::Atan2(kInf, -kInf), 3 * kPi / 4},
      {"atan2(-2, 0)", portable::Atan2(-2.0, 0.0), -kPi / 2},
      {"asin(1)", portable::Asin(1.0), kPi / 2},
      {"acos(1)", portable::Acos(1.0), 0},
      {"acos(-1)", portable::Acos(-1.0), kPi},
      {"acos(1.5)", portable::Acos(1.5), nan},
      {"exp(0)", portable::Exp(0.0), 1},
      {"exp(1000)", portable::Exp(1000.0), kInf},
      {"exp(-1000)", portable::Exp(-1000.0), 0},
      {"exp(-740)", portable::Exp(-740.0), std::exp(-740.0L)},
      {"exp2(10)", portable::Exp2(10.0), 1024},
      {"exp2(-1074)", portable::Exp2(-1074.0), std::numeric_limits<double>::denorm_min()},
      {"log(1)", portable::Log(1.0), 0},
      {"log(0)", portable::Log(0.0), -kInf},
      {"log(-1)", portable::Log(-1.0), nan},
      {"log2(8)", portable::Log2(8.0), 3},
      {"log2(denorm_min)", portable::Log2(std::numeric_limits<double>::denorm_min()), -1074},
      {"pow(10, -2)", portable::Pow(10.0, -2.0), 0.01},
      {"pow(2, 0.5)", portable::Pow(2.0, 0.5), std::sqrt(2.0)},
      {"pow(-2, 3)", portable::Pow(-2.0, 3.0), -8},
      {"pow(-8, 1/3)", portable::Pow(-8.0, 1.0 / 3), nan},
      {"pow(nan, 0)", portable::Pow(nan, 0.0), 1},
      {"pow(1, nan)", portable::Pow(1.0, nan), 1},
      {"pow(-0, -3)", portable::Pow(-0.0, -3.0), -kInf},
      {"pow(-1, inf)", portable::Pow(-1.0, kInf), 1},
      {"pow(0.5, -inf)", portable::Pow(0.5, -kInf), kInf},
      {"pow(-inf, 3)", portable::Pow(-kInf, 3.0), -kInf},
      {"hypot(3, 4)", portable::Hypot(3.0, 4.0), 5},
      {"hypot(nan, inf)", portable::Hypot(nan, kInf), kInf},
      {"hypot(1e300, 1e300)", portable::Hypot(1e300, 1e300), 1e300 * std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(c.got)) << c.what << " = " << c.got;
    } else {
      // This allows four units in the last place, since wants such as 0.01 or 1e300 *
      // std::sqrt(2.0) are rounded themselves.
      EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
      // Zero and minus zero compare equal, so the sign bit has to show that atan2(-0, 1) kept its
      // sign.
      EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.what;
    }
  }
}

// What a shared library (Bullet's) asks the loader for is what the program's own calls reach: the game's.
TEST(PortableMath, EveryCallInTheProcessTakesTheGamesFunctions) {
  for (const char* name : {"sinf", "cosf", "sincosf", "acosf", "asinf", "atan2f", "powf", "sin", "atan2", "pow"}) {
    // RTLD_DEFAULT searches the program first and then its libraries in load order. The game's
    // definition is found there only if the program exports it.
    void* loaded = dlsym(RTLD_DEFAULT, name);
    Dl_info where{};
    ASSERT_NE(loaded, nullptr) << name;
    // dladdr returns zero on failure, so this must hold before a string is made from dli_fname.
    ASSERT_NE(dladdr(loaded, &where), 0) << name;
    EXPECT_EQ(std::string(where.dli_fname).find("libm"), std::string::npos)
        << name << " resolves to " << where.dli_fname << ", not to the game's own";
  }
  // volatile makes the compiler read x at run time; with a known constant it could work out the
  // sine itself, and no call would be tested.
  volatile float x = 0.7853982f;
  EXPECT_EQ(std::sin(x), static_cast<float>(portable::Sin(x)));
}

}  // namespace
