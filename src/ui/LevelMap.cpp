/*
 * Slides a window of rows over the level list and starts the level a row stands for. The shared
 * state is first_, the zero-based index of the top row: opening, the arrows and the scroll bar
 * change it, and Show then redraws the rows from the stored progress. ScrollTo sets the index and
 * brings the bar into line, while OnScroll goes the other way, from the bar to the index.
 */
#include "ui/LevelMap.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "core/GameStateManager.h"
#include "core/stuff/Loader.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/LevelRecord.h"
#include "profile/Player.h"

using Quorvane::Stuff::Loader;

void LevelMap::Start() {
  if (scrollbar) scrollbar->onValueChanged.Add(this, &LevelMap::OnScroll);
}

void LevelMap::OnDestroy() {
  if (scrollbar) scrollbar->onValueChanged.Remove(this, &LevelMap::OnScroll);
}

// With level 5 to play next the index is 3, so level 4 is on top and 5 below it; level 1 gives -1,
// which ScrollTo clamps to 0.
void LevelMap::Open() {
  ScreenUI::Open();
  // The next level in the second row, so the last one won shows above it.
  ScrollTo(Player::GetLevel() - 2);
}

void LevelMap::Scroll(int by) { ScrollTo(first_ + by); }

void LevelMap::ScrollTo(int first) {
  // The largest index that still fills the window: 30 levels in 6 rows give 24. A list shorter
  // than the window gives 0 and cannot scroll.
  const int last = std::max(Levels() - static_cast<int>(rows.size()), 0);
  first_ = std::clamp(first, 0, last);
  if (scrollbar) {
    scrollbar->SetSize(Levels() > 0 ? std::min(1.0f, static_cast<float>(rows.size()) / Levels()) : 1.0f);
    // Set without notifying, or the bar would call OnScroll in the middle of this change.
    scrollbar->SetValueWithoutNotify(last > 0 ? static_cast<float>(first_) / last : 0.0f);
  }
  Show();
}

void LevelMap::OnScroll(float value) {
  const int last = std::max(Levels() - static_cast<int>(rows.size()), 0);
  const int first = static_cast<int>(std::lround(value * static_cast<float>(last)));
  // Small drags round to the row already on top, and nothing needs redrawing.
  if (first == first_) return;
  first_ = first;
  Show();
}

std::string LevelMap::WorldOfRows(const std::vector<World>& worlds, int first, int count) {
  const int end = std::min(first + count, static_cast<int>(worlds.size()));
  std::string best;
  int bestRows = 0;
  for (int i = std::max(first, 0); i < end;) {
    // Measures a run of neighbouring rows with the same world name. Rows A, A, B, B make two runs
    // of 2, and the >= below hands the tie to B.
    int j = i;
    while (j < end && worlds[static_cast<size_t>(j)].name == worlds[static_cast<size_t>(i)].name) ++j;
    if (j - i >= bestRows) {
      best = worlds[static_cast<size_t>(i)].name;
      bestRows = j - i;
    }
    i = j;
  }
  return best;
}

void LevelMap::Show() {
  const int stored = Player::GetLevel();
  if (std::string world = WorldOfRows(worlds, first_, static_cast<int>(rows.size())); title && !world.empty())
    title->text = std::move(world);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const int level = first_ + static_cast<int>(i) + 1;
    const bool exists = level <= Levels();
    if (row.button) row.button->gameObject().SetActive(exists);
    // Leaving here also keeps the index into names below within its range.
    if (!exists) continue;
    const bool open = LevelRecord::Playable(level, stored);
    const int stars = LevelRecord::Stars(level);
    const int best = LevelRecord::BestMs(level);
    if (row.button) row.button->SetInteractable(open);
    if (row.number) row.number->text = Text::ToText(level);
    if (row.name) row.name->text = names[static_cast<size_t>(level - 1)];
    // The list of worlds may be shorter than the names; such a row's number keeps the colour it
    // had.
    if (row.number && static_cast<size_t>(level) <= worlds.size())
      row.number->color = worlds[static_cast<size_t>(level - 1)].colour;
    if (row.best) {
      row.best->text = !open               ? "Locked"
                       : best > 0          ? "Best " + LevelRecord::FormatTime(best)
                       : level == stored   ? "Play next"
                                           : "Not timed yet";
    }
    if (row.lock) row.lock->SetActive(!open);
    for (size_t s = 0; s < row.stars.size(); ++s) {
      if (!row.stars[s]) continue;
      row.stars[s]->gameObject().SetActive(open);
      row.stars[s]->color = static_cast<int>(s) < stars ? earned : missed;
    }
  }
}

void LevelMap::Play(int row) {
  const int level = first_ + row + 1;
  // The row is checked as well as the level: row -1 in a scrolled window would otherwise name a
  // real level above it.
  if (row < 0 || row >= static_cast<int>(rows.size()) || level > Levels()) return;
  if (!LevelRecord::Playable(level, Player::GetLevel())) {
    Log::Warning("Level {0} is locked: not played from the map", level);
    return;
  }
  Log::Info("Level {0} played from the map", level);
  Close();
  // The level's scene starts straight in play, as after a win.
  GameStateManager::isPlay = true;
  Loader::Load(level);
}
