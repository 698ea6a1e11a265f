/*
 * Holds the daily results as separate store entries and turns a proof into JSON text and back. The
 * best time and stars count only while the stored best date equals the date asked for; for another
 * date they read as 0 and the entries stay untouched. Keep moves that date first and then reads
 * through Stars, BestMs and Streak, so its steps depend on seeing the writes just made. Proofs
 * take their own path, through ProofText into one entry and back through ParseProof, which rejects
 * the whole proof when one field is bad.
 */
#include "profile/DailyRecord.h"

#include <climits>
#include <cstdlib>
#include <cstdio>

#include "platform/Calendar.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Player.h"

namespace {

constexpr const char* kProofKey = "daily_proof";
// The date of the best run below; a new date's first finish replaces both.
constexpr const char* kBestDateKey = "daily_best_date";
constexpr const char* kBestKey = "daily_best";
constexpr const char* kStarsKey = "daily_stars";
// The last date with a finished run and the days in a row that ended on it.
constexpr const char* kLastKey = "daily_last";
constexpr const char* kStreakKey = "daily_streak";
constexpr const char* kPaidKey = "daily_paid";

// The date stored under `key`, or 0 (with one warning) when it holds something else.
int StoredDate(const char* key) {
  // The range alone lets through numbers such as 20270230, so the calendar check follows. 0 means
  // no date yet and passes without a warning.
  const int date = PlayerPrefs::GetInt(key, 0, 0, 99991231);
  if (date == 0 || Calendar::ValidDate(date)) return date;
  PlayerPrefs::ReportUnusable(key, std::to_string(date), "a date");
  return 0;
}

}  // namespace

std::string DailyRecord::ProofText(const Proof& p) {
  // The seed is written as text because its 64 bits can exceed the int that the other numbers are
  // read back into.
  Json j = {{"date", p.date},         {"seed", std::to_string(p.seed)}, {"difficulty", p.difficulty},
            {"tries", p.tries},       {"expertMs", p.expertMs},         {"newcomerWins", p.newcomerWins},
            {"newcomers", p.newcomers}, {"par", p.parSeconds},     {"build", p.build}};
  return JsonText::Write(j);
}

std::optional<DailyRecord::Proof> DailyRecord::ParseProof(const std::string& text) {
  const std::optional<Json> j = JsonText::Parse(text);
  if (!j || !j->is_object()) return std::nullopt;
  Proof p;
  // Fails on a missing, non-integer or out-of-range entry and then leaves `out` as it was.
  auto number = [&](const char* name, int& out, int min, int max) {
    const auto it = j->find(name);
    const std::optional<int> v = it == j->end() ? std::nullopt : JsonText::ToInt(*it);
    if (!v || *v < min || *v > max) return false;
    out = *v;
    return true;
  };
  const auto seed = j->find("seed");
  const auto build = j->find("build");
  if (seed == j->end() || !seed->is_string() || build == j->end() || !build->is_string()) return std::nullopt;
  const std::string& seedText = seed->get_ref<const std::string&>();
  char* end = nullptr;
  p.seed = std::strtoull(seedText.c_str(), &end, 10);
  // strtoull would skip leading blanks and take a sign, so the first character must be a digit;
  // the check on `end` refuses trailing text such as "12x".
  if (seedText.empty() || seedText[0] < '0' || seedText[0] > '9' || *end != '\0') return std::nullopt;
  p.build = build->get<std::string>();
  // `newcomers` has to be read before `newcomerWins`, whose upper limit it is: with 20 newcomers,
  // 21 wins are refused.
  if (!number("date", p.date, 19700101, 99991231) || !Calendar::ValidDate(p.date) || !number("difficulty", p.difficulty, 1, 10) ||
      !number("tries", p.tries, 1, INT_MAX) || !number("expertMs", p.expertMs, 1, INT_MAX) ||
      !number("newcomers", p.newcomers, 0, 1000) || !number("par", p.parSeconds, 0, 3600) || !number("newcomerWins", p.newcomerWins, 0, p.newcomers))
    return std::nullopt;
  return p;
}

std::optional<DailyRecord::Proof> DailyRecord::StoredProof(int date, const std::string& build) {
  if (!PlayerPrefs::HasKey(kProofKey)) return std::nullopt;
  const std::string text = PlayerPrefs::GetString(kProofKey);
  std::optional<Proof> proof = ParseProof(text);
  if (!proof) {
    PlayerPrefs::ReportUnusable(kProofKey, text, "a daily proof");
    return std::nullopt;
  }
  // A proof for another day or build is well formed, merely out of date, so it reads as none
  // without a warning.
  if (proof->date != date || proof->build != build) return std::nullopt;
  return proof;
}

void DailyRecord::KeepProof(const Proof& proof) { PlayerPrefs::SetString(kProofKey, ProofText(proof)); }

int DailyRecord::BestMs(int date) {
  return StoredDate(kBestDateKey) == date ? PlayerPrefs::GetInt(kBestKey, 0, 0, INT_MAX) : 0;
}

int DailyRecord::Stars(int date) {
  return StoredDate(kBestDateKey) == date ? PlayerPrefs::GetInt(kStarsKey, 0, 0, LevelRecord::kMaxStars) : 0;
}

int DailyRecord::Streak(int today) {
  const int last = StoredDate(kLastKey);
  if (last == 0 || !Calendar::ValidDate(today)) return 0;
  // Day numbers are subtracted because the date integers jump at month ends: 20270201 - 20270131
  // is 70, though the days are one apart.
  const int64_t since = Calendar::DayNumber(today) - Calendar::DayNumber(last);
  // A finish yesterday keeps the streak alive while today's run is still open. A last date after
  // `today` gives a negative difference and so 0.
  return since == 0 || since == 1 ? PlayerPrefs::GetInt(kStreakKey, 0, 0, INT_MAX) : 0;
}

DailyRecord::Finish DailyRecord::Keep(int date, const LevelRecord::Result& result, int ms) {
  Finish finish;
  // The old day's time and stars are cleared before the comparisons below, or a faster run from
  // another date would keep this one from counting.
  if (StoredDate(kBestDateKey) != date) {
    PlayerPrefs::SetInt(kBestDateKey, date);
    PlayerPrefs::SetInt(kBestKey, 0);
    PlayerPrefs::SetInt(kStarsKey, 0);
  }
  if (result.Stars() > Stars(date)) PlayerPrefs::SetInt(kStarsKey, result.Stars());
  const int best = BestMs(date);
  finish.newBest = ms > 0 && (best == 0 || ms < best);
  if (finish.newBest) PlayerPrefs::SetInt(kBestKey, ms);

  // A clock set back to an earlier day leaves the streak as it stands rather than counting backwards.
  const int last = StoredDate(kLastKey);
  if (date > last) {
    const bool nextDay = last != 0 && Calendar::DayNumber(date) - Calendar::DayNumber(last) == 1;
    // Streak(last) is read while the last date is still `last`, so it returns the stored count.
    // With 3 stored for 20270104, a finish on 20270105 stores 4 and one on 20270106 stores 1.
    PlayerPrefs::SetInt(kStreakKey, nextDay ? Streak(last) + 1 : 1);
    PlayerPrefs::SetInt(kLastKey, date);
  }
  // For a date before `last`, Streak(date) would be 0, so the standing streak is reported instead.
  finish.streak = date >= last ? Streak(date) : Streak(last);
  // Paid once a date; a clock set back to a day already paid pays nothing.
  if (date > StoredDate(kPaidKey)) {
    // AddCoins goes on to save the store, so the paid date is written before it and the coins are
    // not committed without it.
    PlayerPrefs::SetInt(kPaidKey, date);
    Player::AddCoins(kFirstFinishCoins);
    finish.coins = kFirstFinishCoins;
  }
  Log::Info("Daily {0}: {1} stars, {2} ms (kept: {3} stars, {4} ms), streak {5}, coins {6}", Calendar::DateText(date),
            result.Stars(), ms, Stars(date), BestMs(date), finish.streak, finish.coins);
  return finish;
}

std::string DailyRecord::ShareText(int date) {
  const int best = BestMs(date);
  if (best == 0) return {};
  const int stars = Stars(date);
  return "Rollway daily " + Calendar::DateText(date) + ": " + LevelRecord::FormatTime(best) + ", " + std::to_string(stars) +
         (stars == 1 ? " star" : " stars") + ", streak " + std::to_string(Streak(date));
}
