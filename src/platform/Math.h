#pragma once
// Vectors and rotations of the game world. Axes: y up, x right, z forward. A positive turn of θ degrees
// about the vertical axis maps (x, y, z) to (x·cos θ + z·sin θ, y, −x·sin θ + z·cos θ), so +z turns
// toward +x. Euler angles are in degrees and applied z first, then x, then y.

#include <climits>
#include <cmath>
#include <iosfwd>
#include <string>

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// a + b held to the int range: a count near the top stays there instead of wrapping round to a debt.
inline int AddSaturated(int a, long long b) {
  const long long sum = a + b;
  return static_cast<int>(sum < INT_MIN ? INT_MIN : (sum > INT_MAX ? INT_MAX : sum));
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
  return std::fabs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}
// Wraps an angle difference into [-180, 180), so easing between angles takes the short way round.
inline float DeltaAngle(float current, float target) {
  float d = std::fmod(target - current, 360.0f);
  if (d < -180.0f) d += 360.0f;
  if (d >= 180.0f) d -= 360.0f;
  return d;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Integer part of x rounded to the nearest whole number, halves to even (as the game's tallies expect).
inline int RoundToInt(float x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace Mathf

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vec2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vec2{}; }
  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  std::string ToString() const;
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The zero vector when the length is 1e-5 or less.
  Vec3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vec3{}; }

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }
  static constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Magnitude(); }
  static Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
  static Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
  // Unsigned angle between two directions, in degrees.
  static float Angle(const Vec3& from, const Vec3& to);
  static Vec3 ClampMagnitude(const Vec3& v, float maxLength);
  // Platform text form: "(x.xx, y.yy, z.zz)".
  std::string ToString() const;
};
inline constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
std::ostream& operator<<(std::ostream& os, const Vec3& v);

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quat&) const = default;

  static constexpr Quat Identity() { return {0, 0, 0, 1}; }
  static Quat AngleAxis(float degrees, const Vec3& axis);
  // Rotation from Euler angles in degrees: about z, then x, then y.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(const Vec3& deg) { return Euler(deg.x, deg.y, deg.z); }
  // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible;
  // identity for a zero forward.
  static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
  // Normalised interpolation (nlerp) along the short way; t clamped to 0..1.
  static Quat Lerp(const Quat& a, const Quat& b, float t);
  static Quat Slerp(const Quat& a, const Quat& b, float t);
  static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
  static Quat Inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle between two rotations, in degrees.
  static float Angle(const Quat& a, const Quat& b);

  Quat Normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;

  constexpr Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(const Vec3& v) const;
  std::string ToString() const;
};
