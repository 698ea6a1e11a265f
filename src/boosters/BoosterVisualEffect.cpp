/*
 * Answers the static booster start and end events, heard only while the component is enabled, by
 * replacing the mesh's material. The one found at start is kept for the way back.
 */
#include "boosters/BoosterVisualEffect.h"

#include "boosters/BoosterEffects.h"
#include "platform/Log.h"
#include "profile/BoosterKinds.h"

void BoosterVisualEffect::Start() {
  mesh = gameObject().GetComponent<MeshRenderer>();
  if (mesh) mat = mesh->material;
}

void BoosterVisualEffect::OnEnable() {
  BoosterEffects::OnBoosterStart.Add(this, &BoosterVisualEffect::ShowEffect);
  BoosterEffects::OnBoosterEnd.Add(this, &BoosterVisualEffect::DeactiveEffect);
}

void BoosterVisualEffect::OnDisable() {
  BoosterEffects::OnBoosterStart.Remove(this, &BoosterVisualEffect::ShowEffect);
  BoosterEffects::OnBoosterEnd.Remove(this, &BoosterVisualEffect::DeactiveEffect);
}

void BoosterVisualEffect::ShowEffect(PickType type) {
  Log::Info("Show visual of {0}", type);
  const BoosterKind* booster = FindBooster(type);
  if (!booster || !mesh) return;
  // The materials run in the reverse order of the booster rows: shield first, grow last.
  const auto kinds = BoosterKinds();
  // The subtraction gives the booster's row, so FindBooster must point into this same table. With
  // four rows, row 0 (grow) gives 4 - 1 - 0 = 3 and row 3 (shield) gives 0.
  const size_t index = kinds.size() - 1 - static_cast<size_t>(booster - kinds.data());
  if (index >= effects.size()) {
    Log::Warning("No effect material {0} for {1}", static_cast<int>(index), type);
    return;
  }
  mesh->material = effects[index];
}

void BoosterVisualEffect::DeactiveEffect(PickType) {
  if (mesh) mesh->material = mat;
}
