/*
 * Does the heavier vector and quaternion arithmetic: limited steps, projections, angles, and
 * conversion of rotations to and from axes, view directions and Euler degrees. Euler builds on
 * AngleAxis, and LookRotation makes three perpendicular axes that FromBasis turns into a
 * quaternion. RotateTowards measures with Angle and moves with Slerp, which hands nearly equal
 * rotations to Lerp. Public angles are in degrees, and degenerate input such as a zero axis gets a
 * plain fallback instead of a division by zero.
 */
#include "platform/Math.h"

#include <cstdio>
#include <ostream>

namespace {
// Result is in [0, 360): -90 becomes 270.
float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // fmod of a tiny negative can round back up to exactly 360
  return a >= 360.0f ? 0.0f : a;
}

// Expects unit, mutually perpendicular axes. Each branch solves first for a component known to be
// large, so the divisor s stays well away from zero. A half turn about y has trace -1 and m11 = 1,
// giving s = 4 and (0, 1, 0, 0).
Quat FromBasis(const Vec3& r, const Vec3& u, const Vec3& f) {
  // Columns r, u, f of the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}
}  // namespace

std::string Vec2::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
  return buf;
}

Vec3 Vec3::MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float m = d.Magnitude();
  // Landing exactly on the target prevents overshoot; the zero test also guards the division when
  // maxDelta is negative.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

Vec3 Vec3::ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  float sq = normal.SqrMagnitude();
  if (sq < Mathf::Epsilon) return v;
  // Dividing by the squared length lets the normal have any length: v (1, 3, 0) with normal (0, 2,
  // 0) gives (1, 0, 0).
  return v - normal * (Dot(v, normal) / sq);
}

float Vec3::Angle(const Vec3& from, const Vec3& to) {
  float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos returns NaN.
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vec3 Vec3::ClampMagnitude(const Vec3& v, float maxLength) {
  float sq = v.SqrMagnitude();
  if (sq <= maxLength * maxLength) return v;
  return v / std::sqrt(sq) * maxLength;
}

std::string Vec3::ToString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Vec3& v) { return os << v.ToString(); }

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
  Vec3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor acts first: z, then x, then y. EulerAngles relies on this order.
  return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Looking straight along `up`: any right axis perpendicular to the view will do.
    r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::Right() : Vec3::Forward(), f);
    r = Vec3::Cross(r, f).Normalized();
  }
  Vec3 u = Vec3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quat Quat::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < Mathf::Epsilon) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quat Quat::Lerp(const Quat& a, const Quat& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping b's sign takes the shorter way round.
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
         a.w + (b.w * sign - a.w) * t};
  return q.Normalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  Quat c = b;
  if (d < 0) { d = -d; c = {-b.x, -b.y, -b.z, -b.w}; }
  // sin(theta) nears zero here, so the weights below would lose precision.
  if (d > 0.9995f) return Lerp(a, c, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + c.x * wb, a.y * wa + c.y * wb, a.z * wa + c.z * wb, a.w * wa + c.w * wb}.Normalized();
}

float Quat::Angle(const Quat& a, const Quat& b) {
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  // Ranges from 0 to 180, since fabs above treats q and -q as equal.
  return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 40 degrees to go and a limit of 10, t is 0.25; a negative limit clamps to 0 and stays
  // put.
  return Slerp(from, to, Mathf::Clamp01(maxDegrees / angle));
}

// Reads the angles from rotation matrix entries. asin keeps x within 90 degrees of level, so
// Euler(100, 0, 0) comes back as about (80, 180, 180): the same rotation, different numbers.
Vec3 Quat::EulerAngles() const {
  Quat q = Normalized();
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float ex, ey, ez;
  if (std::fabs(m12) < 0.99999f) {
    ex = std::asin(-m12);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: the turn about z folds into the turn about y.
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    ex = m12 < 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// Expands q * v * conjugate(q) into two cross products; this holds only for a unit quaternion, and
// nothing here normalizes it.
Vec3 Quat::operator*(const Vec3& v) const {
  Vec3 q{x, y, z};
  Vec3 t = Vec3::Cross(q, v) * 2.0f;
  return v + t * w + Vec3::Cross(q, t);
}

std::string Quat::ToString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
  return buf;
}
