#pragma once
// Tells the player, once a run, that progress is not reaching the disk (a read-only save or folder, a full
// disk): the log alone would leave them to find out on their next start. The notice shows for a few
// seconds of real time, so a paused game does not keep it up for ever.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SaveNotice : public Component {
 public:
  static constexpr const char* kText = "Progress can't be saved";

  // Shown while the notice is up; inactive otherwise.
  Ref<GameObject> notice;
  float showSeconds = 4;

  // The notice has been shown in this run.
  static inline bool told = false;

  void Start() override;
  void Update() override;

 private:
  float shownAt_ = -1;
};
