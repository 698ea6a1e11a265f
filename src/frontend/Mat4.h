#pragma once
// A 4×4 matrix for the renderer, column-major as OpenGL takes it.

#include "platform/Math.h"

namespace frontend {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
        r.at(row, c) = s;
      }
    return r;
  }
  Vec3 TransformPoint(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }

  // Translation, then rotation, then scale applied to a point (the usual object pose).
  static Mat4 Pose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Vec3 x = rotation * Vec3::Right() * scale.x, y = rotation * Vec3::Up() * scale.y,
         z = rotation * Vec3::Forward() * scale.z;
    Mat4 r;
    r.m[0] = x.x; r.m[1] = x.y; r.m[2] = x.z;
    r.m[4] = y.x; r.m[5] = y.y; r.m[6] = y.z;
    r.m[8] = z.x; r.m[9] = z.y; r.m[10] = z.z;
    r.m[12] = position.x; r.m[13] = position.y; r.m[14] = position.z;
    return r;
  }
  // The view of a camera at `position` looking along its rotation's +z, +x to the right of the picture.
  // The game's world is left-handed and OpenGL's view looks down −z, so the camera's z is flipped.
  static Mat4 View(const Vec3& position, const Quat& rotation) {
    Vec3 right = rotation * Vec3::Right(), up = rotation * Vec3::Up(), fwd = rotation * Vec3::Forward();
    Mat4 r;
    const Vec3 rows[3] = {right, up, -fwd};
    for (int i = 0; i < 3; ++i) {
      r.at(i, 0) = rows[i].x;
      r.at(i, 1) = rows[i].y;
      r.at(i, 2) = rows[i].z;
      r.at(i, 3) = -Vec3::Dot(rows[i], position);
    }
    return r;
  }
  static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Mat4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    r.m[11] = -1;
    r.m[14] = 2 * zFar * zNear / (zNear - zFar);
    r.m[15] = 0;
    return r;
  }
  static Mat4 Ortho(float left, float right, float bottom, float top) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -1;
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    return r;
  }
};

}  // namespace frontend
