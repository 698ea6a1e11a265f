#include "content/PlayerLooks.h"

#include "content/Palette.h"
#include "core/PlayerOptions.h"
#include "platform/widgets/Canvas.h"

namespace content {
namespace {
// A size up: the layout's boxes have room for it, and a word still fits a button.
constexpr float kLargeText = 1.2f;
// Who the looks event knows the subscription by.
constexpr char kFollower = 0;
}  // namespace

void ApplyPlayerLooks() {
  Palette::UseSafeColours(PlayerOptions::SafePalette());
  Canvas::textScale = PlayerOptions::LargeText() ? kLargeText : 1.0f;
}

void FollowPlayerLooks() {
  PlayerOptions::OnLooksChanged.Remove(&kFollower);
  PlayerOptions::OnLooksChanged.Add(&kFollower, [] { ApplyPlayerLooks(); });
  ApplyPlayerLooks();
}

}  // namespace content
