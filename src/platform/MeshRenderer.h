#pragma once
// Draws its object with one of the meshes made by code and a shared material. The enabled switch is the
// component's; switching it off hides the mesh (the ball's skins, the booster glows).

#include <memory>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"

enum class MeshKind { Sphere, Box, RoundedBox, Cylinder, Cone, Torus, Arch, Spikes, Plane };

class MeshRenderer : public Component {
 public:
  MeshKind mesh = MeshKind::Box;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  // Scale of the mesh within the object (the unit meshes are 1 across).
  Vec3 meshScale = Vec3::One();
};
