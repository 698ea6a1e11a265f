#pragma once
// The HUD widgets of the feedback of play, under the gameplay panel: the run's coins ("RunCoins", top right
// under the bank), the coins' "+1" ("CoinPops") and the checkpoint banner ("Banner").

class Transform;

namespace content::screens {

void BuildPlayFeedback(Transform& gameplay);

}  // namespace content::screens
