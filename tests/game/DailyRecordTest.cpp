// The Daily Run's record: dates and weekdays, what a finished run keeps (the day's best, the streak, the coins of
// the first finish), the text to share, the proof kept in the save, and which track each date gets.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameCoreTestSupport.h"
#include "content/DailyTrack.h"
#include "platform/Calendar.h"
#include "platform/PlayerPrefs.h"
#include "profile/DailyRecord.h"
#include "profile/Player.h"

namespace {

// Each test starts from a run of its own through NewRun in the constructor. Warnings counts the
// captured log lines at warning level, so a test can demand an exact number of them: none for a
// proof that merely belongs to another day, one for a proof that is broken.
class DailyRecordTest : public gamecore_test::GameCoreTest {
 protected:
  DailyRecordTest() { NewRun(); }
  int Warnings() const { return static_cast<int>(Lines(Log::Level::Warning).size()); }
};

TEST(CalendarDates, DatesCountDaysAndWeekdaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    int date;
    // Weekdays run from 1 for Monday to 7 for Sunday, so 20231231 gives 7 and the next day,
    // 20240101, gives 1.
    int weekday;
  } cases[] = {{19700101, 4}, {20000229, 2}, {20000301, 3}, {20231231, 7}, {20240101, 1},
               {20240229, 4}, {20270104, 1}, {20270110, 7}, {21000301, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_TRUE(Calendar::ValidDate(c.date));
    EXPECT_EQ(Calendar::Weekday(c.date), c.weekday);
    // The round trip shows that both conversions agree. The line after it steps one day on: dates
    // are plain year-month-day integers, so a later date must also be a larger number, even where
    // 20231231 turns into 20240101.
    EXPECT_EQ(Calendar::FromDayNumber(Calendar::DayNumber(c.date)), c.date);
    EXPECT_EQ(Calendar::FromDayNumber(Calendar::DayNumber(c.date) + 1) > c.date, true);
  }
  // In a leap year 29 February lies between these two dates, so they are two days apart. In 2023
  // they are neighbours.
  EXPECT_EQ(Calendar::DayNumber(20240301) - Calendar::DayNumber(20240228), 2);
  EXPECT_EQ(Calendar::DayNumber(20230301) - Calendar::DayNumber(20230228), 1);
  // The refused dates, in order: 29 February in a common year and in 2100, which is no leap year
  // though 4 divides it, month 13, month and day 0, day 32, the last day before 1970, and plain
  // zero.
  for (int bad : {20230229, 21000229, 20231301, 20230000, 20230132, 19691231, 0})
    EXPECT_FALSE(Calendar::ValidDate(bad)) << bad;
  EXPECT_EQ(Calendar::DateText(20270105), "2027-01-05");
}

TEST_F(DailyRecordTest, AFinishKeepsTheDaysBestPaysOnceADateAndCountsDaysInARow) {
  using Result = LevelRecord::Result;
  // The rows are played in order on one record, so each row's expected best, stars and streak
  // depend on the rows above it. Moving or dropping a row changes what the later ones should give.
  struct Finish {
    int date;
    Result result;
    int ms;
    int best, stars, streak, coins;
  } finishes[] = {
      {20270104, {true, false, false}, 60000, 60000, 1, 1, DailyRecord::kFirstFinishCoins},
      {20270104, {true, true, true}, 70000, 60000, 3, 1, 0},    // slower, more stars: stars up, time kept, no pay
      {20270104, {true, false, false}, 50000, 50000, 3, 1, 0},  // faster: the time goes down, the stars stay
      {20270105, {true, false, false}, 80000, 80000, 1, 2, DailyRecord::kFirstFinishCoins},  // a new day starts afresh
      {20270106, {true, true, false}, 81000, 81000, 2, 3, DailyRecord::kFirstFinishCoins},
      {20270108, {true, false, false}, 90000, 90000, 1, 1, DailyRecord::kFirstFinishCoins},  // a day skipped
      {20270107, {true, false, false}, 90000, 90000, 1, 1, 0},  // the clock set back: the streak stands, nothing paid
  };
  for (const Finish& f : finishes) {
    SCOPED_TRACE(std::to_string(f.date) + " " + std::to_string(f.ms));
    // Read afresh for every row, so that the difference below shows the pay of this finish alone.
    // The reported coins and the balance are both checked, as either could be wrong without the
    // other.
    const int coins = Player::GetCoins();
    const DailyRecord::Finish kept = DailyRecord::Keep(f.date, f.result, f.ms);
    EXPECT_EQ(DailyRecord::BestMs(f.date), f.best);
    EXPECT_EQ(DailyRecord::Stars(f.date), f.stars);
    EXPECT_EQ(kept.streak, f.streak);
    EXPECT_EQ(kept.coins, f.coins);
    EXPECT_EQ(Player::GetCoins() - coins, f.coins);
  }
  // Only the latest day is kept; the streak reads 0 once a day has gone by without a finish.
  EXPECT_EQ(DailyRecord::BestMs(20270104), 0);
  // The finish dated the 7th came after the one on the 8th and took over the best time, but the
  // streak still counts from the 8th. It therefore reads 1 on the 8th and on the 9th, when it can
  // still be continued, and 0 on the 10th. Had the last date moved back to the 7th, the 9th would
  // already read 0.
  EXPECT_EQ(DailyRecord::Streak(20270108), 1);
  EXPECT_EQ(DailyRecord::Streak(20270109), 1);
  EXPECT_EQ(DailyRecord::Streak(20270110), 0);
}

TEST_F(DailyRecordTest, TheShareTextGivesTheDaysBestStarsAndStreak) {
  // A date without a finish has nothing to share and gives an empty text.
  EXPECT_EQ(DailyRecord::ShareText(20270105), "");
  DailyRecord::Keep(20270104, {true, false, false}, 50000);
  // The second day in a row makes the streak 2, and 48210 ms is shown as 48.2 s.
  DailyRecord::Keep(20270105, {true, true, true}, 48210);
  EXPECT_EQ(DailyRecord::ShareText(20270105), "Rollway daily 2027-01-05: 48.2 s, 3 stars, streak 2");
  // With the 6th skipped the streak starts again at 1. This text also covers the singular "1 star"
  // and a whole number of seconds, which keeps its decimal: 61.0.
  DailyRecord::Keep(20270107, {true, false, false}, 61000);
  EXPECT_EQ(DailyRecord::ShareText(20270107), "Rollway daily 2027-01-07: 61.0 s, 1 star, streak 1");
}

TEST_F(DailyRecordTest, AProofIsKeptForItsDateAndBuildAndABrokenOneIsRunAgain) {
  // The seed is the largest 64-bit unsigned value. A double holds whole numbers exactly only up to
  // 2 to the power 53, so a seed that passed through one on its way to the save and back would
  // come out changed.
  DailyRecord::Proof proof{20270104, 18446744073709551615ull, 1, 2, 72283, 9, 10, 78, "1.0+abc"};
  DailyRecord::KeepProof(proof);
  const auto back = DailyRecord::StoredProof(20270104, "1.0+abc");
  ASSERT_TRUE(back);
  EXPECT_EQ(DailyRecord::ProofText(*back), DailyRecord::ProofText(proof));
  // A proof for another date or another build is simply not the one asked for: the answer is empty
  // and nothing is logged.
  EXPECT_FALSE(DailyRecord::StoredProof(20270105, "1.0+abc"));
  EXPECT_FALSE(DailyRecord::StoredProof(20270104, "1.0+def"));
  EXPECT_EQ(Warnings(), 0);

  // After the text that is no JSON, each entry spoils one field: a difficulty of 11, a negative
  // seed, 11 wins among 10 newcomers, 30 February, and a seed written as a number instead of a
  // string.
  const char* broken[] = {
      "not json",
      R"({"date":20270104,"seed":"12","difficulty":11,"tries":1,"expertMs":1,"newcomerWins":1,"newcomers":10,"par":9,"build":"b"})",
      R"({"date":20270104,"seed":"-3","difficulty":1,"tries":1,"expertMs":1,"newcomerWins":1,"newcomers":10,"par":9,"build":"b"})",
      R"({"date":20270104,"seed":"12","difficulty":1,"tries":1,"expertMs":1,"newcomerWins":11,"newcomers":10,"par":9,"build":"b"})",
      R"({"date":20270230,"seed":"12","difficulty":1,"tries":1,"expertMs":1,"newcomerWins":1,"newcomers":10,"par":9,"build":"b"})",
      R"({"date":20270104,"seed":12,"difficulty":1,"tries":1,"expertMs":1,"newcomerWins":1,"newcomers":10,"par":9,"build":"b"})",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DailyRecord::ParseProof(text));
  }
  // The date and build asked for match the stored ones, so only the bad difficulty can turn this
  // proof away. The single warning comes from StoredProof, as the ParseProof calls above logged
  // none.
  PlayerPrefs::SetString("daily_proof", broken[1]);
  EXPECT_FALSE(DailyRecord::StoredProof(20270104, "b"));
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(DailyRecordTest, StoredDatesThatAreNoDatesReadAsNone) {
  // Month 13 and day 99 make this no date, so the stored streak of 5 has no day to count from. The
  // finish below must start at 1 and not go on to 6.
  PlayerPrefs::SetInt("daily_last", 20271399);
  PlayerPrefs::SetInt("daily_streak", 5);
  PlayerPrefs::SetString("daily_best_date", "soon");
  EXPECT_EQ(DailyRecord::Streak(20270104), 0);
  EXPECT_EQ(DailyRecord::BestMs(20270104), 0);
  const DailyRecord::Finish kept = DailyRecord::Keep(20270104, {true, false, false}, 40000);
  EXPECT_EQ(kept.streak, 1);
  EXPECT_EQ(DailyRecord::BestMs(20270104), 40000);
}

TEST(DailyTrack, MondayIsTheEasiestDayAndEachDateTriesSeedsOfItsOwn) {
  int last = 0;
  // Counting the integer up works because the whole week, Monday the 4th to Sunday the 10th, lies
  // inside one month.
  for (int date = 20270104; date <= 20270110; ++date) {
    const content::DailyPlan plan = content::PlanDay(date);
    // With last starting at 0, Monday must be above 0 and each later day strictly harder than the
    // one before.
    EXPECT_GT(plan.difficulty, last) << date;
    EXPECT_LE(plan.bandLow, plan.bandHigh);
    EXPECT_LE(plan.bandHigh, content::kDailyNewcomers);
    last = plan.difficulty;
  }
  EXPECT_EQ(content::PlanDay(20270111).difficulty, content::PlanDay(20270104).difficulty);
  std::set<uint64_t> seeds;
  // Three dates with five attempts each must give 15 different seeds. The third date is the first
  // one a year later, so the year has to count in the seed as well.
  for (int date : {20270104, 20270105, 20280104})
    for (int attempt = 0; attempt < 5; ++attempt) seeds.insert(content::DailySeed(date, attempt));
  EXPECT_EQ(seeds.size(), 15u);
  // Pins one seed to its exact value, so a change to the derivation that would give this date
  // another seed fails here.
  EXPECT_EQ(content::DailySeed(20270104, 0), 16426268612595942303ull);
}

}  // namespace
