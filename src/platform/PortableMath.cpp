#include "platform/PortableMath.h"

// No <cmath> here: it declares the C library's functions that the foot of this file defines, with exception
// specifications that differ from one C library to the next. (__builtin_bit_cast: the browser's libc++ has no
// std::bit_cast.)
#include <cstdint>

namespace portable {
namespace {

constexpr double kInf = __builtin_inf();
constexpr double kNan = __builtin_nan("");
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in four parts: the first three carry 33 bits each, so n times any of them is exact for every n the
// reduction below meets; together they hold pi/2 to about 150 bits.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi4 = 0x1.b839a252049c1p-104;
// Past this the parts no longer reduce exactly; no angle of the game comes near it.
constexpr double kReducible = 0x1p+20 * kHalfPi;
// ln 2 in two parts, the first short enough for k times it to be exact.
constexpr double kLn2Hi = 0x1.62e42feep-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;
constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
constexpr double kTwo52 = 0x1p+52;

uint64_t Bits(double x) { return __builtin_bit_cast(uint64_t, x); }
bool IsNan(double x) { return x != x; }
bool Negative(double x) { return Bits(x) >> 63; }
double Abs(double x) { return __builtin_bit_cast(double, Bits(x) & ~(1ull << 63)); }
double WithSignOf(double magnitude, double sign) {
  return __builtin_bit_cast(double, (Bits(magnitude) & ~(1ull << 63)) | (Bits(sign) & (1ull << 63)));
}
double Sqrt(double x) { return __builtin_sqrt(x); }
// The nearest whole number, halves to even, for |x| < 2^51.
double Nearest(double x) { return (x + 0x1.8p+52) - 0x1.8p+52; }
bool IsWhole(double x) { return Abs(x) >= kTwo52 || Nearest(x) == x; }

// x times 2^k, in steps that stay in range.
double Scale(double x, int k) {
  for (; k > 1023; k -= 1023) x *= 0x1p+1023;
  for (; k < -1022; k += 1022) x *= 0x1p-1022;
  return x * __builtin_bit_cast(double, static_cast<uint64_t>(k + 1023) << 52);
}

// A series' coefficients, highest power first, for Horner's rule: `term(n)` for n = first, first - step, ... last.
template <int Count, class Term>
constexpr auto Coefficients(int first, int step, Term term) {
  struct Table {
    double c[Count];
  } t{};
  for (int i = 0; i < Count; ++i) t.c[i] = term(first - i * step);
  return t;
}
constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }
constexpr double Alternating(int n) { return (n / 2) % 2 ? -1.0 : 1.0; }
template <class Table>
double Horner(const Table& t, double x) {
  double p = 0;
  for (double c : t.c) p = c + x * p;
  return p;
}

// The series stop where the next term falls far below a double's last bit, or for a float's answer (worked in
// double all the same) below 2^-40 of it: the float functions are the nearest float as often either way, and
// the game's sines and powers cost half as much.
enum class For { Double, Float };

// sin r and cos r for |r| a little over pi/4: to the 21st and 22nd powers, or the 13th and 14th.
constexpr auto kSin = Coefficients<10>(21, 2, [](int n) { return Alternating(n) / Factorial(n); });
constexpr auto kCos = Coefficients<11>(22, 2, [](int n) { return Alternating(n) / Factorial(n); });
constexpr auto kSinFloat = Coefficients<6>(13, 2, [](int n) { return Alternating(n) / Factorial(n); });
constexpr auto kCosFloat = Coefficients<7>(14, 2, [](int n) { return Alternating(n) / Factorial(n); });
template <For F>
double SinSeries(double r) {
  if constexpr (F == For::Double) return r + r * (r * r) * Horner(kSin, r * r);
  else return r + r * (r * r) * Horner(kSinFloat, r * r);
}
template <For F>
double CosSeries(double r) {
  if constexpr (F == For::Double) return 1.0 + (r * r) * Horner(kCos, r * r);
  else return 1.0 + (r * r) * Horner(kCosFloat, r * r);
}

// x less the nearest multiple n of pi/2; n's last two bits say the quadrant. NaN for infinities and NaN.
double Reduce(double x, int& quadrant) {
  quadrant = 0;
  if (Abs(x) <= kQuarterPi) return x;
  if (IsNan(x) || Abs(x) == kInf) return kNan;
  // Far out, whole turns of 2pi go first: no longer exact, but the same everywhere (fmod is exact).
  if (Abs(x) >= kReducible) x = __builtin_fmod(x, 2 * kPi);
  const double n = Nearest(x * kTwoOverPi);
  quadrant = static_cast<int>(static_cast<int64_t>(n) & 3);
  return (((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3) - n * kHalfPi4;
}

constexpr auto kAtan = Coefficients<12>(25, 2, [](int n) { return Alternating(n) / n; });
constexpr auto kExp = Coefficients<16>(16, 1, [](int n) { return 1.0 / Factorial(n); });
constexpr auto kExpFloat = Coefficients<10>(10, 1, [](int n) { return 1.0 / Factorial(n); });
constexpr auto kAtanh = Coefficients<11>(23, 2, [](int n) { return 1.0 / n; });
constexpr auto kAtanhFloat = Coefficients<7>(15, 2, [](int n) { return 1.0 / n; });

// atan t for t >= 0 (infinity included): beyond 1 through 1/t, then halved twice by
// atan t = 2 atan(t / (1 + sqrt(1 + t^2))) to at most 0.2, where its series to the 25th power is exact to a
// double.
double AtanOfNonNegative(double t) {
  const bool inverted = t > 1;
  if (inverted) t = 1 / t;
  for (int i = 0; i < 2; ++i) t = t / (1 + Sqrt(1 + t * t));
  const double a = 4 * (t + t * (t * t) * Horner(kAtan, t * t));
  return inverted ? kHalfPi - a : a;
}

// e^r for |r| up to ln 2 / 2, by its series to the 16th power (the 10th for a float).
template <For F>
double ExpSeries(double r) {
  if constexpr (F == For::Double) return 1 + r * Horner(kExp, r);
  else return 1 + r * Horner(kExpFloat, r);
}

// x as 2^e times m with m within [sqrt(1/2), sqrt(2)], and ln m; false for x <= 0, infinities and NaN, with
// their answer in `special`.
template <For F>
bool LogParts(double x, int& e, double& logm, double& special) {
  if (IsNan(x) || x == kInf) special = x;
  else if (x < 0) special = kNan;
  else if (x == 0) special = -kInf;
  else {
    e = 0;
    if (Bits(x) >> 52 == 0) {
      x *= 0x1p+54;
      e = -54;
    }
    e += static_cast<int>(Bits(x) >> 52) - 1023;
    double m = __builtin_bit_cast(double, (Bits(x) & ((1ull << 52) - 1)) | 0x3ff0000000000000ull);
    if (m > kSqrt2) {
      m *= 0.5;
      ++e;
    }
    // ln m = 2 atanh s with s = (m - 1) / (m + 1), at most 0.172: the series to the 23rd power (the 15th).
    const double f = m - 1;
    const double s = f / (2 + f);
    if constexpr (F == For::Double) logm = 2 * s + 2 * s * (s * s) * Horner(kAtanh, s * s);
    else logm = 2 * s + 2 * s * (s * s) * Horner(kAtanhFloat, s * s);
    return true;
  }
  return false;
}

template <For F>
double SinOf(double x) {
  // Below this x^3/6 is under half of x's last bit; returning x also keeps -0's sign.
  if (Abs(x) < 0x1p-27) return x;
  int q;
  const double r = Reduce(x, q);
  const double v = q % 2 == 0 ? SinSeries<F>(r) : CosSeries<F>(r);
  return q < 2 ? v : -v;
}

template <For F>
double CosOf(double x) {
  int q;
  const double r = Reduce(x, q);
  const double v = q % 2 == 0 ? CosSeries<F>(r) : SinSeries<F>(r);
  return q == 0 || q == 3 ? v : -v;
}

template <For F>
double ExpOf(double x) {
  if (IsNan(x)) return x;
  if (x > 709.782712893384) return kInf;
  if (x < -745.1332191019412) return 0;
  const double k = Nearest(x * kInvLn2);
  return Scale(ExpSeries<F>((x - k * kLn2Hi) - k * kLn2Lo), static_cast<int>(k));
}

template <For F>
double LogOf(double x) {
  int e = 0;
  double logm = 0, special = 0;
  if (!LogParts<F>(x, e, logm, special)) return special;
  return e * kLn2Hi + (e * kLn2Lo + logm);
}

template <For F>
double PowOf(double x, double y) {
  if (y == 0 || x == 1) return 1;
  if (IsNan(x) || IsNan(y)) return x + y;
  const bool whole = IsWhole(y);
  const bool odd = whole && Abs(y) < kTwo52 && !IsWhole(y * 0.5);
  if (x == 0) return y < 0 ? (odd ? WithSignOf(kInf, x) : kInf) : (odd ? x : 0.0);
  if (Abs(y) == kInf) {
    if (Abs(x) == 1) return 1;
    return (Abs(x) < 1) == (y < 0) ? kInf : 0.0;
  }
  if (Abs(x) == kInf) {
    const double magnitude = y < 0 ? 0.0 : kInf;
    return x < 0 && odd ? -magnitude : magnitude;
  }
  if (x < 0 && !whole) return kNan;
  const double base = Abs(x);
  double r;
  if (whole && Abs(y) <= 64) {
    // Small whole powers by squaring: exact whenever the answer fits a double (10^2, 2^-3).
    r = 1;
    double square = base;
    for (auto n = static_cast<int>(Abs(y)); n > 0; n >>= 1, square *= square)
      if (n & 1) r *= square;
    if (y < 0) r = 1 / r;
  } else if (y == 0.5) {
    r = Sqrt(base);
  } else {
    r = ExpOf<F>(y * LogOf<F>(base));
  }
  return x < 0 && odd ? -r : r;
}

}  // namespace

double Sin(double x) { return SinOf<For::Double>(x); }
double Cos(double x) { return CosOf<For::Double>(x); }
float Sin(float x) { return static_cast<float>(SinOf<For::Float>(x)); }
float Cos(float x) { return static_cast<float>(CosOf<For::Float>(x)); }

void SinCos(double x, double& sine, double& cosine) {
  sine = Sin(x);
  cosine = Cos(x);
}

double Tan(double x) {
  if (Abs(x) < 0x1p-27) return x;
  int q;
  const double r = Reduce(x, q);
  const double s = SinSeries<For::Double>(r), c = CosSeries<For::Double>(r);
  return q % 2 == 0 ? s / c : -c / s;
}

double Atan(double x) { return WithSignOf(AtanOfNonNegative(Abs(x)), x); }

double Atan2(double y, double x) {
  if (IsNan(x) || IsNan(y)) return x + y;
  const bool left = Negative(x);
  if (y == 0) return left ? WithSignOf(kPi, y) : y;
  if (x == 0) return WithSignOf(kHalfPi, y);
  if (Abs(x) == kInf) {
    if (Abs(y) == kInf) return WithSignOf(left ? kThreeQuarterPi : kQuarterPi, y);
    return WithSignOf(left ? kPi : 0.0, y);
  }
  if (Abs(y) == kInf) return WithSignOf(kHalfPi, y);
  const double a = AtanOfNonNegative(Abs(y / x));
  return WithSignOf(left ? kPi - a : a, y);
}

double Asin(double x) {
  if (Abs(x) > 1) return kNan;
  return Atan2(x, Sqrt((1 - x) * (1 + x)));
}

double Acos(double x) {
  if (Abs(x) > 1) return kNan;
  return Atan2(Sqrt((1 - x) * (1 + x)), x);
}

double Exp(double x) { return ExpOf<For::Double>(x); }
float Exp(float x) { return static_cast<float>(ExpOf<For::Float>(x)); }

double Exp2(double x) {
  if (IsNan(x)) return x;
  if (x > 1024) return kInf;
  if (x < -1075) return 0;
  const double k = Nearest(x);
  return Scale(ExpSeries<For::Double>((x - k) * kLn2), static_cast<int>(k));
}

double Log(double x) { return LogOf<For::Double>(x); }
float Log(float x) { return static_cast<float>(LogOf<For::Float>(x)); }

double Log2(double x) {
  int e = 0;
  double logm = 0, special = 0;
  if (!LogParts<For::Double>(x, e, logm, special)) return special;
  return e + logm * kInvLn2;
}

double Pow(double x, double y) { return PowOf<For::Double>(x, y); }
float Pow(float x, float y) { return static_cast<float>(PowOf<For::Float>(x, y)); }

double Hypot(double x, double y) {
  const double ax = Abs(x), ay = Abs(y);
  if (ax == kInf || ay == kInf) return kInf;
  if (IsNan(x) || IsNan(y)) return x + y;
  const double big = ax > ay ? ax : ay, small = ax > ay ? ay : ax;
  if (big == 0) return 0;
  const double ratio = small / big;
  return big * Sqrt(1 + ratio * ratio);
}

}  // namespace portable

// The C library's names, so that every call in the process (the game's and Bullet's) takes the functions above.
extern "C" {
float sinf(float x) { return portable::Sin(x); }
float cosf(float x) { return portable::Cos(x); }
void sincosf(float x, float* s, float* c) {
  *s = sinf(x);
  *c = cosf(x);
}
float tanf(float x) { return static_cast<float>(portable::Tan(x)); }
float asinf(float x) { return static_cast<float>(portable::Asin(x)); }
float acosf(float x) { return static_cast<float>(portable::Acos(x)); }
float atanf(float x) { return static_cast<float>(portable::Atan(x)); }
float atan2f(float y, float x) { return static_cast<float>(portable::Atan2(y, x)); }
float expf(float x) { return portable::Exp(x); }
float exp2f(float x) { return static_cast<float>(portable::Exp2(x)); }
float logf(float x) { return portable::Log(x); }
float log2f(float x) { return static_cast<float>(portable::Log2(x)); }
float powf(float x, float y) { return portable::Pow(x, y); }
// Both squares are exact in a double, so one rounding of their sum and one of its root: no scaling needed.
float hypotf(float x, float y) {
  const double dx = x, dy = y;
  if (dx * dx == __builtin_inf() || dy * dy == __builtin_inf()) return __builtin_inff();
  return static_cast<float>(__builtin_sqrt(dx * dx + dy * dy));
}
double sin(double x) { return portable::Sin(x); }
double cos(double x) { return portable::Cos(x); }
void sincos(double x, double* s, double* c) { portable::SinCos(x, *s, *c); }
double tan(double x) { return portable::Tan(x); }
double asin(double x) { return portable::Asin(x); }
double acos(double x) { return portable::Acos(x); }
double atan(double x) { return portable::Atan(x); }
double atan2(double y, double x) { return portable::Atan2(y, x); }
double exp(double x) { return portable::Exp(x); }
double exp2(double x) { return portable::Exp2(x); }
double log(double x) { return portable::Log(x); }
double log2(double x) { return portable::Log2(x); }
double pow(double x, double y) { return portable::Pow(x, y); }
double hypot(double x, double y) { return portable::Hypot(x, y); }
}
