#pragma once
// Shows the ball skin the player chose: every skin model is a child of this object, exactly the chosen one
// is active, and a skin bought or picked meanwhile is shown at once.

#include <vector>

#include "core/StaticInstance.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

enum class Skins { Soccer = 0, RedBall = 1, Basketball = 2, Tennis = 3, Bowling = 4 };

class BallSkin : public StaticInstance<BallSkin> {
 public:
  // The skin models, indexed by skin number.
  std::vector<Ref<GameObject>> skins;
  // The skin number shown.
  int current = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the profile's current skin.
  void SkinChange();

 private:
  void Refresh();
};
