/*
 * Gets a date's run on offer, driven once a frame from EndFrame. Begin either takes a stored proof
 * at once or starts a child command, whose output Poll reads once it has ended. Both routes meet
 * in Offer, which puts the scene in the world and publishes the result through DailyOffer::state,
 * or in Fail. begun_ keeps a day from being prepared twice, and date_ pins that day.
 */
#include "app/DailyPreparer.h"

#include <algorithm>
#include <array>

#include "app/DailyProof.h"
#include "app/GameVersion.h"
#include "content/LevelScene.h"
#include "core/GameStateManager.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "profile/DailyOffer.h"
#include "profile/Player.h"

namespace app {

namespace {

constexpr std::string_view kProofPrefix = "proof ";

}  // namespace

bool OfferDailyRun(engine::World& world, const DailyRecord::Proof& proof) {
  std::optional<content::LevelDefinition> track = DailyTrack(proof);
  if (!track) return false;
  // The builder owns its copies, so it does not depend on `proof` living on; the status turns
  // Ready only once the scene is in the world.
  world.SetScene(DailyOffer::kScene, {"DailyRun", [track = std::move(*track), date = proof.date,
                                                   par = proof.parSeconds] { content::BuildDailyScene(track, date, par); }});
  DailyOffer::state->proof = proof;
  DailyOffer::state->status = DailyOffer::Status::Ready;
  Log::Info("Daily run {0}: ready, difficulty {1}, seed {2} (try {3}), expert {4}, newcomers {5}/{6}",
            Calendar::DateText(proof.date), proof.difficulty, proof.seed, proof.tries,
            LevelRecord::FormatTime(proof.expertMs), proof.newcomerWins, proof.newcomers);
  return true;
}

DailyPreparer::DailyPreparer(engine::World& world, bool headless, bool startWhenReady)
    : world_(world), headless_(headless), startWhenReady_(startWhenReady) {}

void DailyPreparer::Shutdown() { proving_.Stop(); }

void DailyPreparer::EndFrame(float, float) {
  // The save is read at the first frame: by then the start-up scene has opened the player's record.
  const int asks = DailyOffer::state->asks;
  // A new ask on a later date clears begun_, so the next test can begin afresh in this same frame.
  // An ask on the same date starts nothing, even after a failure.
  if (asks != asksSeen_ && begun_ && !proving_.Running() && Calendar::TodayYmd() != date_) begun_ = false;
  asksSeen_ = asks;
  if (!begun_ && Player::isInit && (!headless_ || startWhenReady_ || asks > 0)) Begin();
  if (proving_.Running()) Poll(headless_);
  if (startWhenReady_ && DailyOffer::Ready() && world_.ActiveSceneIndex() > 0 && !world_.loadPending() &&
      GameStateManager::State() == GameState::Wait) {
    // Cleared first, so returning to the menu later does not start the run again.
    startWhenReady_ = false;
    GameStateManager::isPlay = true;
    world_.RequestLoad(DailyOffer::kScene);
  }
}

void DailyPreparer::Begin() {
  begun_ = true;
  date_ = Calendar::TodayYmd();
  if (const auto proof = DailyRecord::StoredProof(date_, kGameVersion)) {
    Offer(*proof);
    return;
  }
  DailyOffer::state->status = DailyOffer::Status::Preparing;
  Log::Info("Daily run {0}: preparing", Calendar::DateText(date_));
  if (!proving_.Start({"daily", "--today", Calendar::DateText(date_)})) Fail("the proof could not be started");
}

void DailyPreparer::Poll(bool wait) {
  if (!proving_.Poll(wait)) return;
  const std::string& output = proving_.output();
  // Trace and figures come first, so the last match is taken. For "proof {x}\n" matched at 0, end
  // is 9 and the text is 9 - 0 - 6 = 3 characters from 6. A line without its newline counts as no
  // proof.
  const size_t at = output.rfind(kProofPrefix);
  const size_t end = at == std::string::npos ? at : output.find('\n', at);
  const std::optional<DailyRecord::Proof> proof =
      end == std::string::npos ? std::nullopt
                               : DailyRecord::ParseProof(output.substr(at + kProofPrefix.size(), end - at - kProofPrefix.size()));
  // The date is checked against the day Begin fixed, not the clock, so a proof that ends after
  // midnight still counts.
  if (!proof || proof->date != date_ || proof->build != kGameVersion) {
    Fail("no seed of the day passed its proof");
    return;
  }
  DailyRecord::KeepProof(*proof);
  Offer(*proof);
}

void DailyPreparer::Offer(const DailyRecord::Proof& proof) {
  if (!OfferDailyRun(world_, proof)) Fail("its track is refused by the level reader");
}

void DailyPreparer::Fail(const std::string& why) {
  DailyOffer::state->status = DailyOffer::Status::Failed;
  startWhenReady_ = false;
  Log::Warning("Daily run {0}: not offered today: {1}", Calendar::DateText(date_), why);
}

}  // namespace app
