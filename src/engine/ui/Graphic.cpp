#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }
