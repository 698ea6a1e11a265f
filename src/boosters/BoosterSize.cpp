/*
 * Shows an icon through the awaited countdown, then hides it and the whole indicator if that still
 * exists.
 */
#include "boosters/BoosterSize.h"

Routine BoosterSize::CountIcon(Ref<GameObject> icon, float time) {
  Ref<BoosterSize> self = this;
  if (icon) icon->SetActive(true);
  co_await CountTime(time);
  if (!self) co_return;
  if (icon) icon->SetActive(false);
  gameObject().SetActive(false);
}
