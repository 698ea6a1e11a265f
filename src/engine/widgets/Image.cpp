/*
 * Keeps the fill amount within 0..1, taking NaN as 0.
 */
#include "platform/widgets/Image.h"

#include <cmath>

#include "platform/Math.h"

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }
