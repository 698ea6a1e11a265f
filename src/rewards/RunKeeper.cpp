/*
 * Watches the checkpoint index frame by frame, stores a snapshot of the run when it moves during
 * play, and can put that snapshot back. The first frame lists the level's pick-ups and shows the
 * prompt if a stored run fits this level; Continue or StartOver then answers it. Keep and Continue
 * share one numbering, the position in pickUps_, which is what the record holds for taken
 * pick-ups.
 */
#include "rewards/RunKeeper.h"

#include <optional>

#include "boosters/Booster.h"
#include "boosters/CoinLogic.h"
#include "boosters/PickUpItem.h"
#include "core/GameStateManager.h"
#include "level/CheckpointManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/BoosterKinds.h"
#include "profile/Player.h"
#include "profile/RunRecord.h"

void RunKeeper::Update() {
  if (!started_) FirstFrame();
  // A won level is over: nothing is left to continue.
  if (GameStateManager::State() == GameState::Finish && lastCheckpoint_ >= 0) {
    RunRecord::Forget();
    lastCheckpoint_ = -1;
    return;
  }
  const CheckpointManager* checkpoints = CheckpointManager::Instance.Get();
  // Any difference counts, so an index that falls back to -1 is followed as well; it is then noted
  // but not stored.
  if (!checkpoints || checkpoints->lastIndex == lastCheckpoint_) return;
  lastCheckpoint_ = checkpoints->lastIndex;
  if (lastCheckpoint_ >= 0 && GameStateManager::State() == GameState::Play) Keep(lastCheckpoint_);
}

void RunKeeper::FirstFrame() {
  started_ = true;
  // Each kind in the order it was laid: the same level builds the same lists.
  std::vector<GameObject*> found;
  // The order of the tags is part of the saved form, because the record names a pick-up by its
  // position in the joined list. With 3 coins and 2 boosters, position 4 is the second booster;
  // putting another tag first would make Continue remove the wrong objects from an older record.
  for (const char* tag : {"Coin", "Booster", "Life"}) {
    found.clear();
    GameObject::FindGameObjectsWithTag(tag, found);
    for (GameObject* obj : found)
      pickUps_.push_back({obj, obj->GetComponent<CoinLogic>(), obj->GetComponent<Booster>(),
                          obj->GetComponentInChildren<PickUpItem>(true)});
  }
  if (prompt) prompt->SetActive(false);
  const LevelManager* manager = LevelManager::Instance.Get();
  const std::optional<RunRecord> run = RunRecord::Stored();
  if (!run || !manager || GameStateManager::State() != GameState::Wait) return;
  // Positions and checkpoint numbers mean nothing in another level. The record is left stored
  // here, not forgotten.
  if (run->level != manager->level) {
    Log::Info("The run kept for level {0} is not this level's ({1}): it is not offered", run->level, manager->level);
    return;
  }
  // Checkpoints are stored from 0 and shown from 1: stored 2 reads as checkpoint 3.
  Log::Info("Run in progress: level {0}, checkpoint {1}", run->level, run->checkpoint + 1);
  if (message)
    message->text = Text::Format("Level {0} was left at checkpoint {1}.\nGo on from there with {2} lives?",
                                 run->level, run->checkpoint + 1, run->lives);
  if (prompt) prompt->SetActive(true);
}

void RunKeeper::Keep(int checkpoint) {
  RunRecord run;
  run.level = LevelManager::Instance ? LevelManager::Instance->level : 0;
  run.checkpoint = checkpoint;
  run.lives = Player::GetLifes();
  run.coins = LevelManager::Instance ? LevelManager::Instance->levelCoins : 0;
  run.freeLifeTaken = LevelManager::Instance && LevelManager::Instance->freeLifeTaken;
  for (size_t i = 0; i < pickUps_.size(); ++i)
    if (Taken(pickUps_[i])) run.taken.push_back(static_cast<int>(i));
  run.Store();
  Log::Info("Run kept: level {0}, checkpoint {1}", run.level, checkpoint + 1);
}

// Tests run from the most certain sign to the weakest. An object that is gone counts as taken,
// which also keeps the pick-ups removed by Continue in the next snapshot. Without a PickUpItem or
// its visual there is no sign of a pick-up, so the answer is false.
bool RunKeeper::Taken(const PickUp& p) const {
  const GameObject* obj = p.object.Get();
  if (!obj || obj->isBeingDestroyed()) return true;
  if (const CoinLogic* coin = p.coin.Get()) return coin->isPick;
  // A booster that changes the ball is laid out again for every new ball, so it is never gone for good.
  if (const Booster* booster = p.booster.Get()) {
    const BoosterKind* kind = FindBooster(booster->type);
    return booster->pickUp && !(kind && kind->comesBack);
  }
  const PickUpItem* item = p.item.Get();
  return item && item->visual && !item->visual->activeSelf();
}

void RunKeeper::Continue() {
  if (prompt) prompt->SetActive(false);
  const std::optional<RunRecord> run = RunRecord::Stored();
  LevelManager* manager = LevelManager::Instance.Get();
  CheckpointManager* checkpoints = CheckpointManager::Instance.Get();
  // ResumeAt comes last because it acts on the level: it is tried only when the record and both
  // managers are there, and lives, coins and pick-ups are restored only after it succeeds.
  if (!run || !manager || !checkpoints || !checkpoints->ResumeAt(run->checkpoint)) {
    Log::Warning("The kept run cannot be continued here: the level starts afresh");
    RunRecord::Forget();
    return;
  }
  Log::Info("Continue level {0} from checkpoint {1}", run->level, run->checkpoint + 1);
  // Noted as already seen, so Update does not take the resumed checkpoint for a new one.
  lastCheckpoint_ = run->checkpoint;
  Player::SetLives(run->lives);
  manager->levelCoins = run->coins;
  manager->continued = true;
  manager->freeLifeTaken = run->freeLifeTaken;
  // A position beyond the list is skipped; a negative one becomes a huge size_t in the cast and
  // fails the same test.
  for (int i : run->taken)
    if (static_cast<size_t>(i) < pickUps_.size())
      if (GameObject* obj = pickUps_[static_cast<size_t>(i)].object.Get()) GameObject::Destroy(obj);
}

void RunKeeper::StartOver() {
  if (prompt) prompt->SetActive(false);
  RunRecord::Forget();
}
