/*
 * Fills in the win panel's time line at once, then uncovers the stars one by one in a coroutine.
 * Both halves read the level manager, and without one the text stays as it was and no star is
 * earned.
 */
#include "rewards/WinStars.h"

#include <string>

#include "audio/AudioSystem.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "profile/LevelRecord.h"

void WinStars::Start() {
  for (const Ref<Image>& star : stars)
    if (star) star->gameObject().SetActive(false);
  const LevelManager* manager = LevelManager::Instance.Get();
  if (timeText && manager) {
    const int best = LevelRecord::BestMs(manager->level);
    std::string text = manager->runMs > 0 ? "Time " + LevelRecord::FormatTime(manager->runMs) : std::string();
    // A best this run did not set stands beside it.
    if (best > 0 && best != manager->runMs)
      text += (text.empty() ? "Best " : "   Best ") + LevelRecord::FormatTime(best);
    timeText->text = text;
  }
  StartCoroutine(Reveal());
}

Routine WinStars::Reveal() {
  const LevelManager* manager = LevelManager::Instance.Get();
  // Copied before the first wait, so the whole sequence shows one result.
  const LevelRecord::Result result = manager ? manager->result : LevelRecord::Result{};
  const bool got[] = {result.finished, result.noBallLost, result.underPar};
  co_await Wait::Seconds(kFirstDelay);
  for (size_t i = 0; i < stars.size(); ++i) {
    if (Image* star = stars[i].Get()) {
      star->color = got[i] ? earned : missed;
      star->gameObject().SetActive(true);
      if (got[i] && AudioSystem::Instance) AudioSystem::Instance->PlaySound("Star");
    }
    // The wait runs for a missing star too, keeping the rhythm: stars come at 0.35, 0.75 and 1.15
    // seconds.
    co_await Wait::Seconds(kBetween);
  }
}
