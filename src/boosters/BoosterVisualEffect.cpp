#include "boosters/BoosterVisualEffect.h"

#include "boosters/BoosterEffects.h"
#include "platform/Log.h"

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
  bool booster = type == PickType::Increase || type == PickType::Decrease || type == PickType::Magnet ||
                 type == PickType::Shield;
  if (!booster || !mesh) return;
  // The materials run in the reverse order of the pick types: shield first, grow last.
  size_t index = static_cast<size_t>(5 - static_cast<int>(type));
  if (index >= effects.size()) {
    Log::Warning("No effect material {0} for {1}", static_cast<int>(index), type);
    return;
  }
  mesh->material = effects[index];
}

void BoosterVisualEffect::DeactiveEffect(PickType) {
  if (mesh) mesh->material = mat;
}
