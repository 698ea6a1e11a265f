/*
 * Looks up the graphic's rectangle on its own object at every call.
 */
#include "platform/widgets/Graphic.h"

#include "platform/GameObject.h"
#include "platform/widgets/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }
