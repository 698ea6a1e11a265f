#pragma once
// Shows the player's lives as "x3"; refreshed at its first frame and on every change of lives.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class LiveCounter : public Component {
 public:
  Ref<Label> counter;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnResourceChange(Resource resource);
  void Refresh();
};
