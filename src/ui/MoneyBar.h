#pragma once
// Shows the player's coins; refreshed at its first frame, on every activation and on every change of coins,
// so a bar on a panel shown again is never stale.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "profile/Resource.h"

class MoneyBar : public Component {
 public:
  Ref<GameObject> icon;
  Ref<Label> amount;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnResourceChange(Resource resource);
  void Refresh();
};
