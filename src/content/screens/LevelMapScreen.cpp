// The level map: a window of rows over every level, with its arrows and scroll bar.

#include <string>

#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "content/screens/UiPaths.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/LevelMap.h"

namespace content::screens {
using namespace uikit;

namespace {

constexpr Vec2 kPanel{980, 1300};
// Centred at x -70, a row spans -460 to 320 of a panel that reaches 490 either side, which leaves
// the right for the column.
constexpr Vec2 kRow{780, 155};
// Row height plus a gap of 10.
constexpr float kRowStep = 165;
constexpr float kRowsTop = -185;
// The column of the arrows and the scroll bar, right of the rows.
constexpr float kColumnX = 405;

// Builds one row slot with blank texts. The returned references point at widgets under `rows`, and
// `map.missed` is read here as the stars' starting colour.
LevelMap::Row BuildRow(Transform& rows, int index, LevelMap& map) {
  Button& button = MakeButton("Row" + std::to_string(index), rows, kTop, kRow,
                              {0, -kRow.y / 2 - kRowStep * static_cast<float>(index)}, "", colors::kPlate);
  Transform& b = button.transform();
  LevelMap::Row row;
  row.button = &button;
  row.number = &Text("Number", b, {0, 0.5f}, {110, 120}, {70, 0}, "", 64, true, colors::kGold);
  // The name across the top line; the best time and the stars (or the lock) share the line under it.
  Label& name = Text("Name", b, {0, 0.5f}, {620, 70}, {445, 34}, "", 36, true);
  name.alignment = TextAnchor::MiddleLeft;
  row.name = &name;
  Label& best = Text("Best", b, {0, 0.5f}, {360, 56}, {315, -38}, "", kMinFont + 2);
  best.alignment = TextAnchor::MiddleLeft;
  row.best = &best;
  // Stars step 62 to the right from -175, so the second lands at -113, exactly where the lock is
  // drawn.
  for (size_t s = 0; s < row.stars.size(); ++s)
    row.stars[s] = &Picture("Star" + std::to_string(s), b, {1, 0.5f}, {56, 56},
                            {-175 + 62 * static_cast<float>(s), -38}, sprite::kStar, map.missed);
  row.lock = &Picture("Lock", b, {1, 0.5f}, {60, 60}, {-113, -38}, sprite::kLock, colors::kDark).gameObject();
  Ref<LevelMap> ref = &map;
  // The index is the slot's place in the window, fixed at build time, not a level number. The Ref
  // is tested first in case the map has gone.
  OnClick(button, [ref, index] { if (ref) ref->Play(index); });
  return row;
}

}  // namespace

LevelMap& BuildLevelMap(Transform& parent, const LevelUiOptions& options) {
  GameObject& screen = Fill("LevelMap", parent);
  auto& map = screen.AddComponent<LevelMap>();
  map.names = options.levelNames;
  // Gives one name per level: a short list is padded with empty strings, a long one cut.
  // `lastLevel` must not be negative, as the cast would make it huge.
  map.names.resize(static_cast<size_t>(options.lastLevel));
  map.worlds = options.worlds;
  // A blank name falls back to its number counted from 1, so index 2 becomes "Level 3".
  for (size_t i = 0; i < map.names.size(); ++i)
    if (map.names[i].empty()) map.names[i] = "Level " + std::to_string(i + 1);
  GameObject& panel = ScreenFrame(screen.transform(), kPanel, "LEVELS");
  Transform& p = panel.transform();
  if (Transform* title = p.Find("Title")) map.title = title->gameObject().GetComponent<Label>();

  // Offset by half its own height so that its top edge, where row 0 begins, lies at kRowsTop.
  GameObject& rows = Node("Rows", p, kTop, {kRow.x, kRowStep * ui_paths::kLevelMapRows},
                          {-70, kRowsTop - kRowStep * ui_paths::kLevelMapRows / 2});
  for (int i = 0; i < ui_paths::kLevelMapRows; ++i) map.rows.push_back(BuildRow(rows.transform(), i, map));

  Ref<LevelMap> ref = &map;
  // Each arrow's centre sits 80 beyond an end of the bar, which runs from -330 to -1030; move them
  // together.
  Button& up = IconButton("UpButton", p, kTop, kMinTouch, {kColumnX, -250}, sprite::kArrowUp, colors::kOrange);
  Button& down = IconButton("DownButton", p, kTop, kMinTouch, {kColumnX, -1110}, sprite::kArrowDown,
                            colors::kOrange);
  // Half a window per press, with the division dropping any fraction alike in both directions.
  OnClick(up, [ref] { if (ref) ref->Scroll(-ui_paths::kLevelMapRows / 2); });
  OnClick(down, [ref] { if (ref) ref->Scroll(ui_paths::kLevelMapRows / 2); });

  // The bar between the arrows; its handle, a finger wide, is as long as the share of the levels on show.
  GameObject& bar = Node("Scroll", p, kTop, {kMinTouch, 700}, {kColumnX, -680});
  Image& track = bar.AddComponent<Image>();
  track.sprite = sprite::kPill;
  track.color = colors::kDark;
  auto& scrollbar = bar.AddComponent<Scrollbar>();
  scrollbar.direction = UiDirection::TopToBottom;
  scrollbar.targetGraphic = &track;
  Image& handle = Fill("Handle", bar.transform()).AddComponent<Image>();
  handle.sprite = sprite::kPill;
  handle.color = colors::kGold;
  // Presses on the handle fall through to the track, the graphic the scroll bar listens on.
  handle.raycastTarget = false;
  scrollbar.handleRect = handle.rectTransform();
  map.scrollbar = &scrollbar;

  OnClick(CloseButton(p), [ref] { if (ref) ref->Close(); });
  return map;
}

}  // namespace content::screens
