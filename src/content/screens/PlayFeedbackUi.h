#pragma once
// The HUD widgets of the feedback of play, under the gameplay panel: the run's coins ("RunCoins", top right
// under the bank), the coins' "+1" ("CoinPops"), the checkpoint banner ("Banner") and the level's banner
// ("LevelBanner": its number and name as play begins).

#include "content/screens/BuildLevelUi.h"

class GameObject;
class Transform;

namespace content::screens {

// `bank` is the HUD's plate of the player's coins, which the run's plate sits under.
void BuildPlayFeedback(Transform& gameplay, const LevelUiOptions& options, GameObject& bank);

}  // namespace content::screens
