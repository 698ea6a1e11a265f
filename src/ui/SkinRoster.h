#pragma once
// The profile's row of every ball skin: owned ones say so (the worn one is marked), locked ones show a lock
// and their shop price. It follows the owned list and the worn skin whenever the profile is shown and
// whenever the skin changes.

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class SkinRoster : public Component {
 public:
  struct Card {
    int skin = 0;
    // The shop price; shown while the skin is locked.
    int cost = 0;
    Ref<GameObject> lock;
    Ref<Label> status;
    Ref<GameObject> worn;
  };
  std::vector<Card> cards;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};
