#pragma once
// Shows the player's lives; refreshed at its first frame and on every change of lives.

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class LiveBar : public Component {
 public:
  Ref<GameObject> icon;
  Ref<Label> amount;
  // Name of the object two levels up; tells the bars apart in the log.
  std::string path;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnResourceChange(Resource resource);
  void Refresh();
};
