#pragma once
// One per level scene: which level this is, how close the ball has come to the finish, the coins taken in
// this run and how long the run took, and the way on (restart, new game, next level).

#include <optional>

#include "core/GameState.h"
#include "core/StaticInstance.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Ref.h"
#include "profile/LevelRecord.h"
#include "profile/Player.h"
#include "profile/Resource.h"

class LevelManager : public StaticInstance<LevelManager> {
 public:
  // 0: the active scene's build index.
  int level = 0;
  // Build index loaded after a win; 0: the next build index.
  int nextLevel = 0;
  // 0 at the start, 1 at the finish (air-line distance, not along the track).
  float levelProgress = 0;
  // Coin objects picked up in this run, whatever each is worth elsewhere.
  int levelCoins = 0;
  // Game time at which the run began; only the Start state sets it.
  float startTime = 0;
  // The run goes on from a checkpoint of a game that was ended from outside: its start was counted then.
  bool continued = false;
  // The third star's time, in whole seconds from the start of the run; 0: the level has none.
  int parSeconds = 0;
  // What the win earned and its time from the start of the run, set at the finish. A run continued from a
  // kept checkpoint earns the finish only and sets no time: what happened before the game ended is not known.
  LevelRecord::Result result;
  int runMs = 0;
  // Coins a Daily Run's win paid as the first finish of its date, set at the finish.
  int dailyCoins = 0;
  // The scene is the Daily Run of this date (YYYYMMDD), 0 for a level of the game: its win is kept as the day's
  // and leads back to the menu of the level the player has reached.
  int daily = 0;
  // The lose panel's free life was taken in this run: it is offered once a run, then only for coins.
  bool freeLifeTaken = false;

  // Reports the level as failed, ends the run (no continue) and reloads the scene; a Daily Run left for the
  // menu (play no longer wanted) goes back to the menu of the level reached.
  void Restart();
  // Loads the first level.
  void NewGame();
  // Records the won level, stops the victory tune and loads the next scene.
  void NextLevel();
  // The win's changes are complete (the last level's payout, which has no next level): commits them.
  void EndWin();

  void OnEnable() override;
  void OnDisable() override;
  // A win left unfinished (the game quits on the win panel) is not saved in part: its changes are dropped.
  void OnDestroy() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void OnPlayerPickUp(PickType type);
  void OnPlayerConsume(Resource resource);
  void OnStateChanged(GameState state);
  int SecondsSinceStart() const;
  static void LoadReachedLevel();
  void KeepResult();
  // The play time not yet in the tallies goes in.
  void TallyPlay();

  Ref<GameObject> player;
  Ref<GameObject> finish;
  float levelDistance = 0;
  float currentDistance = 0;
  float currentProgress = 0;
  ResourceDict consumed;
  // Set by a continued run's start, which `continued` only marks until then.
  bool resumed = false;
  // Game time of the run's first start: a life bought on the lose panel starts play again, not the run.
  float runStart = -1;
  // Seconds of play (game time in the Play state) since the tallies last took it.
  float untalliedPlay = 0;
  // From the finish line to the next level every change is one commit: the chest's prize, the payout, the level
  // reached, so a game killed or closed in between keeps none of them and the level (chest and all) is played
  // again.
  std::optional<PlayerPrefs::SaveGroup> winSave;
};
