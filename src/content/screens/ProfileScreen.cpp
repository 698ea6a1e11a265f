// The profile screen: the ball and sky choosers with their arrows, and the record of play.

#include <string>
#include <vector>

#include "content/screens/Catalogues.h"
#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/GameUI.h"
#include "ui/ProfilePanel.h"
#include "ui/ProfileStats.h"
#include "ui/SkinRoster.h"

namespace content::screens {
using namespace uikit;

namespace {

// Every ball, owned or not, in two rows above the DONE button (three and two, so each name is wide enough to
// read): a locked one shows its lock and its price.
void BuildSkinRoster(Transform& parent) {
  GameObject& row = Node("Skins", parent, kBottom, {1000, 560}, {0, 660});
  auto& roster = row.AddComponent<SkinRoster>();
  // A skin with no offer keeps the price 0. An offer whose skin number falls outside the roster is
  // passed over, since it would write past the end, and of two offers for one skin the later sets
  // the price.
  std::vector<int> prices(catalogues::kSkinCount, 0);
  for (const catalogues::SkinOffer& offer : catalogues::SkinOffers())
    if (offer.skin >= 0 && offer.skin < catalogues::kSkinCount) prices[static_cast<size_t>(offer.skin)] = offer.cost;
  for (int skin = 0; skin < catalogues::kSkinCount; ++skin) {
    const bool top = skin < 3;
    // Columns stand 330 apart and each row is centred on its own count: skins 0 to 2 land at -330,
    // 0 and 330, skins 3 and 4 at -165 and 165. A sixth would land at 495, half outside the 1000
    // wide row, so a longer roster needs a new layout here.
    const float x = top ? -330.0f + 330.0f * static_cast<float>(skin) : -165.0f + 330.0f * static_cast<float>(skin - 3);
    Image& card = Picture(std::string("Skin") + catalogues::SkinName(skin), row.transform(), kCentre, {310, 260},
                          {x, top ? 140.0f : -140.0f}, sprite::kPanel, colors::kPlate);
    Transform& c = card.transform();
    // The reference is used only until the end of this pass, as the next emplace_back may move the
    // cards.
    SkinRoster::Card& entry = roster.cards.emplace_back();
    entry.skin = skin;
    entry.cost = prices[static_cast<size_t>(skin)];
    // As large as the card and made before the ball and the texts, so that it lies behind them as
    // a coloured backing.
    entry.worn = &Picture("Worn", c, kCentre, {310, 260}, {}, sprite::kPanel, colors::kOrange).gameObject();
    Picture("Ball", c, kTop, {100, 100}, {0, -65}, sprite::kCircle, catalogues::SkinColor(skin));
    // Shares the ball's centre but is smaller, 70 against 100, so the ball's colour still shows
    // around it.
    entry.lock = &Picture("Lock", c, kTop, {70, 70}, {0, -65}, sprite::kLock, colors::kDark).gameObject();
    Text("Name", c, kTop, {290, 56}, {0, -148}, catalogues::SkinName(skin), kMinFont, true);
    entry.status = &Text("Status", c, kBottom, {290, 60}, {0, 45}, "", 36, true, colors::kGold);
  }
}

// Two rows of three figures, each over its caption, on a dim plate between the choosers and the ball.
void BuildStats(Transform& parent, int levelCount) {
  Image& plate = Picture("Stats", parent, kTop, {1000, 340}, {0, -680}, sprite::kPanel, colors::kDim);
  auto& stats = plate.gameObject().AddComponent<ProfileStats>();
  stats.levelCount = levelCount;
  // Each caption is paired with the ProfileStats field that its label goes into, so a figure is
  // added or moved by editing this table alone, as long as the plate has room.
  const struct {
    const char* caption;
    Ref<Label> ProfileStats::*figure;
  } cells[] = {{"LEVELS WON", &ProfileStats::levelsWon},   {"STARS", &ProfileStats::stars},
               {"BEST TIMES", &ProfileStats::bestTimes},   {"COINS EARNED", &ProfileStats::coinsEarned},
               {"BALLS LOST", &ProfileStats::ballsLost},   {"TIME PLAYED", &ProfileStats::timePlayed}};
  for (size_t i = 0; i < std::size(cells); ++i) {
    // Cells fill row by row, the whole-number division giving the row: BALLS LOST is i = 4, so
    // column 1 and row 1, at x = 0 and y = -205.
    const Vec2 at{-320.0f + 320.0f * static_cast<float>(i % 3), -75.0f - 130.0f * static_cast<float>(i / 3)};
    GameObject& cell = Node(cells[i].caption, plate.transform(), kTop, {310, 125}, at);
    stats.*cells[i].figure = &Text("Figure", cell.transform(), kTop, {300, 70}, {0, -35}, "", 52, true, colors::kGold);
    Text("Caption", cell.transform(), kBottom, {300, 50}, {0, 25}, cells[i].caption, kMinFont, true);
  }
  // At the plate's foot, what the stars open next.
  stats.nextUnlock = &Text("NextUnlock", plate.transform(), kBottom, {960, 60}, {0, 38}, "", 38, true);
}

}  // namespace

void BuildProfile(GameObject& profile, GameUI& gameUi, int levelCount) {
  Transform& t = profile.transform();
  auto& panel = profile.AddComponent<ProfilePanel>();
  Text("Title", t, kTop, {900, 140}, {0, -170}, "PROFILE", 96, true, colors::kGold);
  // The two choosers are only handed to the panel; the arrows and DONE get their click handlers
  // here.
  panel.ballSelect = &MakeButton("BallButton", t, kTop, {400, 140}, {-220, -340}, "BALL", colors::kBlue);
  panel.backSelect = &MakeButton("SkyButton", t, kTop, {400, 140}, {220, -340}, "SKY", colors::kPurple);
  panel.hint = &Text("Hint", t, kTop, {1000, 80}, {0, -460}, "", 40);

  // One parent for both arrows, so the panel can reach them as a single object.
  GameObject& arrows = Fill("Arrows", t);
  panel.arrows = &arrows;
  // Each handler keeps its own copy of this Ref and tests it at the click, so an empty one makes
  // the arrow do nothing.
  Ref<ProfilePanel> ref = &panel;
  Button& left = IconButton("ArrowLeft", arrows.transform(), {0, 0.5f}, 180, {130, 0}, sprite::kArrowLeft,
                            colors::kOrange);
  Button& right = IconButton("ArrowRight", arrows.transform(), {1, 0.5f}, 180, {-130, 0}, sprite::kArrowRight,
                             colors::kOrange);
  OnClick(left, [ref] { if (ref) ref->ChangeVisual(false); });
  OnClick(right, [ref] { if (ref) ref->ChangeVisual(true); });

  BuildStats(t, levelCount);
  BuildSkinRoster(t);

  Button& close = MakeButton("CloseButton", t, kBottom, {560, 180}, {0, 260}, "DONE", colors::kGreen, sprite::kClose);
  Ref<GameUI> ui = &gameUi;
  OnClick(close, [ui] { if (ui) ui->CloseProfile(); });
}

}  // namespace content::screens
