// The Daily Run's screen: the day, its best run, the streak, the text to share and PLAY.

#include <string>

#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/DailyRunPanel.h"

namespace content::screens {
using namespace uikit;

// Builds the Daily Run screen under `parent` and hands its widgets to the DailyRunPanel component
// on the screen's root. Date, best, streak and share labels start empty, and the two buttons call
// back into that component, which is also returned to the caller.
DailyRunPanel& BuildDailyRun(Transform& parent) {
  GameObject& screen = Fill("DailyRun", parent);
  auto& daily = screen.AddComponent<DailyRunPanel>();
  GameObject& panel = ScreenFrame(screen.transform(), {920, 1040}, "DAILY RUN");
  Transform& p = panel.transform();
  daily.date = &Text("Date", p, kTop, {820, 80}, {0, -230}, "", 44, true);
  Text("About", p, kTop, {820, 100}, {0, -320}, "A new track every day, the same for everyone", kMinFont);
  // Stars stand 110 apart from x = -110, so indices 0, 1 and 2 land at -110, 0 and 110; the row is
  // centred only for three.
  for (size_t s = 0; s < daily.stars.size(); ++s)
    daily.stars[s] = &Picture("Star" + std::to_string(s), p, kTop, {90, 90},
                              {-110 + 110 * static_cast<float>(s), -440}, sprite::kStar, daily.missed);
  daily.best = &Text("Best", p, kTop, {820, 70}, {0, -540}, "", 40, true);
  daily.streak = &Text("Streak", p, kTop, {820, 70}, {0, -620}, "", 40, false, colors::kGold);
  daily.share = &Text("Share", p, kTop, {820, 100}, {0, -710}, "", kMinFont);
  Button& play = MakeButton("PlayButton", p, kBottom, {560, 170}, {0, 140}, "PREPARING...", colors::kGreen,
                            sprite::kPlay);
  daily.play = &play;
  // The caption is found by its child name "Text"; without such a child, playText is left as it
  // was.
  if (Transform* caption = play.transform().Find("Text")) daily.playText = caption->gameObject().GetComponent<Label>();
  // The handlers run long after this function returns, so each copies the Ref and tests it on
  // every press.
  Ref<DailyRunPanel> ref = &daily;
  OnClick(play, [ref] { if (ref) ref->Play(); });
  OnClick(CloseButton(p), [ref] { if (ref) ref->Close(); });
  return daily;
}

}  // namespace content::screens
