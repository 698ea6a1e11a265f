#pragma once
// Keeps the run in progress in the save as each checkpoint is taken (RunRecord), and, when a level's menu opens
// on a run that a game ended from outside left behind, offers to go on from there. It lives on the interface's
// root, so it watches the whole run, menu and play alike.

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class Booster;
class CoinLogic;
class PickUpItem;

class RunKeeper : public Component {
 public:
  // Shown over the menu while a run waits to be continued; its message says where the run stood.
  Ref<GameObject> prompt;
  Ref<Label> message;

  // Goes on from the kept checkpoint with the kept lives, coins and pick-ups, and logs "Continue level N from
  // checkpoint K"; the caller then starts play.
  void Continue();
  // The kept run is dropped; the caller starts the level afresh.
  void StartOver();

  void Update() override;

 private:
  // A coin, a booster or a life laid on the track; one of the three is set.
  struct PickUp {
    Ref<GameObject> object;
    Ref<CoinLogic> coin;
    Ref<Booster> booster;
    Ref<PickUpItem> item;
  };
  // At the first frame, once the level is built: its pick-ups, and a kept run of this level offered.
  void FirstFrame();
  void Keep(int checkpoint);
  bool Taken(const PickUp& p) const;

  bool started_ = false;
  std::vector<PickUp> pickUps_;
  // The checkpoint taken last as last seen, so each new one is kept once.
  int lastCheckpoint_ = -1;
};
