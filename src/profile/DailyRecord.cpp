#include "profile/DailyRecord.h"

#include <climits>
#include <cstdlib>
#include <cstdio>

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
  const int date = PlayerPrefs::GetInt(key, 0, 0, 99991231);
  if (date == 0 || DailyRecord::ValidDate(date)) return date;
  PlayerPrefs::ReportUnusable(key, std::to_string(date), "a date");
  return 0;
}

}  // namespace

bool DailyRecord::ValidDate(int ymd) {
  const int y = ymd / 10000, m = ymd / 100 % 100, d = ymd % 100;
  if (y < 1970 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap);
}

// Days since 1970-01-01 (Howard Hinnant's days_from_civil).
int64_t DailyRecord::DayNumber(int ymd) {
  int64_t y = ymd / 10000;
  const int64_t m = ymd / 100 % 100, d = ymd % 100;
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int DailyRecord::FromDayNumber(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return static_cast<int>(y * 10000 + m * 100 + d);
}

// 1970-01-01 was a Thursday.
int DailyRecord::Weekday(int ymd) { return static_cast<int>(((DayNumber(ymd) + 3) % 7 + 7) % 7) + 1; }

std::string DailyRecord::DateText(int ymd) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd / 10000 % 10000, ymd / 100 % 100, ymd % 100);
  return text;
}

std::string DailyRecord::ProofText(const Proof& p) {
  Json j = {{"date", p.date},         {"seed", std::to_string(p.seed)}, {"difficulty", p.difficulty},
            {"tries", p.tries},       {"expertMs", p.expertMs},         {"newcomerWins", p.newcomerWins},
            {"newcomers", p.newcomers}, {"par", p.parSeconds},     {"build", p.build}};
  return JsonText::Write(j);
}

std::optional<DailyRecord::Proof> DailyRecord::ParseProof(const std::string& text) {
  const std::optional<Json> j = JsonText::Parse(text);
  if (!j || !j->is_object()) return std::nullopt;
  Proof p;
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
  if (seedText.empty() || seedText[0] < '0' || seedText[0] > '9' || *end != '\0') return std::nullopt;
  p.build = build->get<std::string>();
  if (!number("date", p.date, 19700101, 99991231) || !ValidDate(p.date) || !number("difficulty", p.difficulty, 1, 10) ||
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
  if (last == 0 || !ValidDate(today)) return 0;
  const int64_t since = DayNumber(today) - DayNumber(last);
  return since == 0 || since == 1 ? PlayerPrefs::GetInt(kStreakKey, 0, 0, INT_MAX) : 0;
}

DailyRecord::Finish DailyRecord::Keep(int date, const LevelRecord::Result& result, int ms) {
  Finish finish;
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
    const bool nextDay = last != 0 && DayNumber(date) - DayNumber(last) == 1;
    PlayerPrefs::SetInt(kStreakKey, nextDay ? Streak(last) + 1 : 1);
    PlayerPrefs::SetInt(kLastKey, date);
  }
  finish.streak = date >= last ? Streak(date) : Streak(last);
  // Paid once a date; a clock set back to a day already paid pays nothing.
  if (date > StoredDate(kPaidKey)) {
    PlayerPrefs::SetInt(kPaidKey, date);
    Player::AddCoins(kFirstFinishCoins);
    finish.coins = kFirstFinishCoins;
  }
  Log::Info("Daily {0}: {1} stars, {2} ms (kept: {3} stars, {4} ms), streak {5}, coins {6}", DateText(date),
            result.Stars(), ms, Stars(date), BestMs(date), finish.streak, finish.coins);
  return finish;
}

std::string DailyRecord::ShareText(int date) {
  const int best = BestMs(date);
  if (best == 0) return {};
  const int stars = Stars(date);
  return "Rollway daily " + DateText(date) + ": " + LevelRecord::FormatTime(best) + ", " + std::to_string(stars) +
         (stars == 1 ? " star" : " stars") + ", streak " + std::to_string(Streak(date));
}
