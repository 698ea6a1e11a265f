// The profile screen: the ball and sky choosers with their arrows.

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/GameUI.h"
#include "ui/ProfilePanel.h"

namespace content::screens {
using namespace uikit;

void BuildProfile(GameObject& profile, GameUI& gameUi) {
  Transform& t = profile.transform();
  auto& panel = profile.AddComponent<ProfilePanel>();
  Text("Title", t, kTop, {900, 140}, {0, -170}, "PROFILE", 96, true, colors::kGold);
  // The two mode buttons get no click handler here; ProfilePanel receives pointers to them
  // instead.
  panel.ballSelect = &MakeButton("BallButton", t, kTop, {400, 140}, {-220, -340}, "BALL", colors::kBlue);
  panel.backSelect = &MakeButton("SkyButton", t, kTop, {400, 140}, {220, -340}, "SKY", colors::kPurple);
  Text("Hint", t, kTop, {1000, 80}, {0, -460}, "Choose a mode, then swipe with the arrows", 40);

  // Both arrows hang under one full-size node, so the panel can show or hide them together while
  // they still anchor to the left and right screen edges.
  GameObject& arrows = Fill("Arrows", t);
  panel.arrows = &arrows;
  Ref<ProfilePanel> ref = &panel;
  Button& left = IconButton("ArrowLeft", arrows.transform(), {0, 0.5f}, 180, {130, 0}, sprite::kArrowLeft,
                            colors::kOrange);
  Button& right = IconButton("ArrowRight", arrows.transform(), {1, 0.5f}, 180, {-130, 0}, sprite::kArrowRight,
                             colors::kOrange);
  // The flag is the direction: false for the left arrow, true for the right.
  OnClick(left, [ref] { if (ref) ref->ChangeVisual(false); });
  OnClick(right, [ref] { if (ref) ref->ChangeVisual(true); });

  // Shares its name with the corner button made by CloseButton(), but is a wide, captioned one at
  // the bottom. It returns through GameUI, which also opened this screen from the menu.
  Button& close = MakeButton("CloseButton", t, kBottom, {560, 180}, {0, 260}, "DONE", colors::kGreen, sprite::kClose);
  Ref<GameUI> ui = &gameUi;
  OnClick(close, [ui] { if (ui) ui->CloseProfile(); });
}

}  // namespace content::screens
