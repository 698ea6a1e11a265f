#pragma once
// Swaps the ball's material while a booster effect runs.

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Ref.h"
#include "profile/Resource.h"

class BoosterVisualEffect : public Component {
 public:
  // One per booster row, in the rows' reverse order: 0 shield, 1 magnet, 2 shrink, 3 grow.
  std::vector<std::shared_ptr<Material>> effects;
  // The mesh's own material, put back when an effect ends.
  std::shared_ptr<Material> mat;
  Ref<MeshRenderer> mesh;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowEffect(PickType type);
  // Any effect's end restores the own material, even while another effect still runs.
  void DeactiveEffect(PickType type);
};
