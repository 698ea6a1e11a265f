#pragma once
// The map of every level: a window of rows over the thirty levels, moved by its scroll bar or its arrows, each
// row the level's number (in its world's colour), name, kept stars and best time, under the title of the
// world most of the rows on show are in. A won level and the one after it play from here (a
// row beyond them shows its lock and takes no press); the level starts straight in play, and its win pays and
// goes on as any win does.

#include <array>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ScreenUI.h"

class LevelMap : public ScreenUI {
 public:
  struct Row {
    Ref<Button> button;
    Ref<Label> number;
    Ref<Label> name;
    // The best time, or why there is none.
    Ref<Label> best;
    std::array<Ref<Image>, 3> stars;
    Ref<GameObject> lock;
  };
  std::vector<Row> rows;
  // 0 shows the first level at the top, 1 the last at the bottom.
  Ref<Scrollbar> scrollbar;
  // Level names by number, the first at 0.
  std::vector<std::string> names;
  // Each level's world by number, the first at 0: its name for the title, its colour for the row's number.
  struct World {
    std::string name;
    Color colour;
  };
  std::vector<World> worlds;
  Ref<Label> title;
  Color earned{1.0f, 0.82f, 0.2f, 1};
  Color missed{0.1f, 0.1f, 0.2f, 0.6f};

  // Level in the top row, less one.
  int First() const { return first_; }
  int Levels() const { return static_cast<int>(names.size()); }

  // The world most of `count` rows from level `first` + 1 on are in (the later one of a tie, as the list goes
  // on into it); empty for none.
  static std::string WorldOfRows(const std::vector<World>& worlds, int first, int count);

  // Opens on the rows around the level to play next.
  void Open() override;
  // Moves the window by `by` rows, within the list.
  void Scroll(int by);
  // Plays the level in row `row` when it may be played.
  void Play(int row);

  void Start() override;
  void OnDestroy() override;

 private:
  void ScrollTo(int first);
  void OnScroll(float value);
  void Show();

  int first_ = 0;
};
