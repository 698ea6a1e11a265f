#pragma once
// The mark on the menu's quests button: shown while one of the day's quests is done and its reward not yet
// taken, so the player knows there is something to collect.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class QuestMark : public Component {
 public:
  Ref<GameObject> mark;

  void OnEnable() override { Refresh(); }
  // A reward taken in the quests screen over the menu clears the mark at once; three flags a frame.
  void Update() override { Refresh(); }

 private:
  void Refresh();
};
