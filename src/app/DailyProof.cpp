#include "app/DailyProof.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/GameVersion.h"
#include "app/PilotTrial.h"
#include "content/LevelCheck.h"
#include "content/LevelFileText.h"
#include "content/LevelLibrary.h"
#include "content/TrackGenerator.h"
#include "platform/Calendar.h"

namespace app {

namespace {

// The track as its level file reads back: what is proven is what the file says, not only what the generator
// meant.
content::LevelParseResult ReadTrack(uint64_t seed, int difficulty) {
  return content::LevelLibrary::Parse(content::LevelFileText(content::GenerateTrack(seed, difficulty)), "daily");
}

// Why the track of the proof's seed cannot be offered, empty when it can be; fills the proof's figures.
std::string Refusal(const content::DailyPlan& plan, DailyRecord::Proof& proof) {
  const content::LevelParseResult read = ReadTrack(proof.seed, plan.difficulty);
  if (!read.level) return "refused by the level reader: " + read.error;
  const content::LevelDefinition& track = *read.level;
  if (std::string e = content::CheckRespawns(track, "daily"); !e.empty()) return e;
  if (std::string e = content::CheckRespawnRoom(track, "daily"); !e.empty()) return e;

  const TrialResult expert = PlayLevelOnce(track, Pilot::Expert, 1);
  if (!expert.won) return "the expert autopilot did not win it";
  proof.expertMs = expert.winMs;

  // Half the newcomers on the keys, half with a thumb on the joystick, each on a seed of its own. The count
  // stops once the band can no longer be met either way.
  std::vector<int> winTimes;
  proof.newcomers = content::kDailyNewcomers;
  proof.newcomerWins = 0;
  for (int i = 0; i < content::kDailyNewcomers; ++i) {
    const Pilot pilot = i % 2 == 0 ? Pilot::Newcomer : Pilot::Thumb;
    const TrialResult r = PlayLevelOnce(track, pilot, static_cast<uint64_t>(i / 2 + 1), 600, 0, true);
    if (r.firstTry) {
      ++proof.newcomerWins;
      winTimes.push_back(r.winMs);
    }
    const int left = content::kDailyNewcomers - 1 - i;
    if (proof.newcomerWins > plan.bandHigh || proof.newcomerWins + left < plan.bandLow) break;
  }
  if (!plan.InBand(proof.newcomerWins))
    return "newcomers' first tries " + std::to_string(proof.newcomerWins) + " of " +
           std::to_string(content::kDailyNewcomers) + " (or fewer tried), outside " + std::to_string(plan.bandLow) +
           "-" + std::to_string(plan.bandHigh);
  // The third star, as the game's own levels have it: the newcomers' median winning time, rounded up.
  std::sort(winTimes.begin(), winTimes.end());
  proof.parSeconds = (winTimes[winTimes.size() / 2] + 999) / 1000;
  return {};
}

}  // namespace

std::optional<DailyRecord::Proof> ProveDay(int date, std::ostream& trace) {
  const content::DailyPlan plan = content::PlanDay(date);
  for (int attempt = 0; attempt < content::kDailySeedTries; ++attempt) {
    DailyRecord::Proof proof;
    proof.date = date;
    proof.difficulty = plan.difficulty;
    proof.tries = attempt + 1;
    proof.seed = content::DailySeed(date, attempt);
    proof.build = kGameVersion;
    const std::string refusal = Refusal(plan, proof);
    trace << "try " << proof.tries << ": seed " << proof.seed << ": " << (refusal.empty() ? "proven" : refusal)
          << "\n";
    if (refusal.empty()) return proof;
  }
  return std::nullopt;
}

std::optional<content::LevelDefinition> DailyTrack(const DailyRecord::Proof& proof) {
  return ReadTrack(proof.seed, proof.difficulty).level;
}

int RunDaily(int date, const std::string& out, std::ostream& print, std::ostream& err) {
  if (date == 0) date = Calendar::TodayYmd();
  const content::DailyPlan plan = content::PlanDay(date);
  print << "date " << Calendar::DateText(date) << "\ndifficulty " << plan.difficulty << " (newcomers' band "
        << plan.bandLow << "-" << plan.bandHigh << " of " << content::kDailyNewcomers << ")\n";
  const std::optional<DailyRecord::Proof> proof = ProveDay(date, print);
  if (!proof) {
    err << "rollway: no seed of " << Calendar::DateText(date) << " passed in " << content::kDailySeedTries
        << " tries\n";
    return 1;
  }
  print << "seed " << proof->seed << "\ntries " << proof->tries << "\nexpert won in "
        << LevelRecord::FormatTime(proof->expertMs) << "\nnewcomers' first tries " << proof->newcomerWins << "/"
        << proof->newcomers << "\npar " << proof->parSeconds << " s\n";
  if (!out.empty() && content::GenerateLevelFile(proof->seed, proof->difficulty, out, print, err) != 0) return 1;
  print << "proof " << DailyRecord::ProofText(*proof) << "\n";
  return 0;
}

}  // namespace app
