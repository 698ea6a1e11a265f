#include "app/PilotRandom.h"

#include <cmath>

namespace app {

double PilotRandom::Canonical() {
  const double low = engine_();
  const double r = (low + static_cast<double>(engine_()) * 0x1p+32) / 0x1p+64;
  return r < 1 ? r : std::nextafter(1.0, 0.0);
}

float PilotRandom::CanonicalFloat() {
  const float r = static_cast<float>(engine_()) / 0x1p+32f;
  return r < 1 ? r : std::nextafter(1.0f, 0.0f);
}

float PilotRandom::Normal() {
  if (hasSaved_) {
    hasSaved_ = false;
    return saved_;
  }
  float x, y, r2;
  do {
    x = static_cast<float>(2.0f * CanonicalFloat() - 1.0);
    y = static_cast<float>(2.0f * CanonicalFloat() - 1.0);
    r2 = x * x + y * y;
  } while (r2 > 1.0f || r2 == 0.0f);
  const float scale = std::sqrt(-2 * std::log(r2) / r2);
  saved_ = x * scale + 0.0f;
  hasSaved_ = true;
  // Plus zero as the standard's scaling by a deviation of one about a mean of zero does: -0 comes out +0.
  return y * scale + 0.0f;
}

}  // namespace app
