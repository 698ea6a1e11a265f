#pragma once
// The HUD widgets of the feedback of play, under the gameplay panel: the run's coins ("RunCoins", top right
// under the bank), the coins' "+1" ("CoinPops"), the checkpoint banner ("Banner") and the level's banner
// ("LevelBanner": its number and name as play begins).

#include "content/ui/BuildLevelUi.h"

class Transform;

namespace content::screens {

void BuildPlayFeedback(Transform& gameplay, const LevelUiOptions& options);

}  // namespace content::screens
