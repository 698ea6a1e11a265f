// The Daily Run through the executable: `rollway daily` proves a date's track the same way every time, and a
// script plays the day's run from the menu, the autopilot at the ball, over a few days of one save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "app/Options.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class DailyRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rollway-daily-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Opens the day's run from the menu (after taking the daily reward a new day greets the player with) and
  // presses its PLAY; the autopilot plays from there. Stops before the autopilot could win the next level too.
  RunResult PlayDay(const std::string& date, bool newDay = true) {
    const fs::path script = dir / "daily.txt";
    std::ofstream(script) << (newDay ? "at 0.3 click Canvas/DailyReward/TakeButton\n" : "")
                          << "at 0.6 click Canvas/Menu/DailyRunButton\n"
                             "at 0.8 click Canvas/DailyRun/Panel/PlayButton\n";
    return Rollway("--headless --seconds 110 --autoplay --data-dir " + (dir / "save").string() + " --today " + date +
                   " --script " + script.string());
  }
  Json Prefs() {
    RunResult r = Rollway("prefs --data-dir " + (dir / "save").string());
    EXPECT_EQ(r.status, 0) << r.out;
    return Json::parse(r.out);
  }
  fs::path dir;
};

TEST_F(DailyRun, ADateGivesTheSameProvenTrackByteForByteAndAnotherDateAnother) {
  const auto prove = [&](const std::string& date, const std::string& file) {
    RunResult r = Rollway("daily --today " + date + " --out " + (dir / file).string());
    EXPECT_EQ(r.status, 0) << r.out;
    return r.out;
  };
  const std::string first = prove("2027-01-05", "a.json");
  EXPECT_THAT(first, HasSubstr("date 2027-01-05\ndifficulty 2"));
  EXPECT_THAT(first, HasSubstr("\nseed "));
  EXPECT_THAT(first, HasSubstr("\nexpert won in "));
  EXPECT_THAT(first, HasSubstr("\nproof {\"date\":20270105,"));
  EXPECT_EQ(prove("2027-01-05", "b.json"), first);
  const std::string track = ReadFile(dir / "a.json");
  ASSERT_FALSE(track.empty());
  EXPECT_EQ(ReadFile(dir / "b.json"), track);
  RunResult check = Rollway("check-levels " + (dir / "a.json").string());
  EXPECT_EQ(check.status, 0) << check.out;

  prove("2027-01-06", "c.json");
  EXPECT_NE(ReadFile(dir / "c.json"), track);

  EXPECT_EQ(Rollway("daily --today 2027-02-30").status, 2);
}

TEST(DailyOptions, TheCommandTakesADateAndAFileAndThePlayOptionStartsTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"daily"}, ""},
      {{"daily", "--today", "2027-01-05", "--out", "t.json"}, ""},
      {{"daily", "--today"}, "--today needs a value"},
      {{"daily", "--today", "2027-13-01"}, "--today needs a date as YYYY-MM-DD, got '2027-13-01'"},
      {{"daily", "--seed", "3"}, "unknown option for daily: --seed"},
      {{"--daily", "--autoplay"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(app::ParseOptions(c.args).error, c.error);
  }
  const app::Options daily = app::ParseOptions({"daily", "--today", "2027-01-05", "--out", "t.json"}).options;
  EXPECT_EQ(daily.command, app::Command::Daily);
  EXPECT_EQ(daily.today, 20270105);
  EXPECT_EQ(daily.outFile, "t.json");
  EXPECT_TRUE(app::ParseOptions({"--daily"}).options.daily);
}

TEST_F(DailyRun, AScriptPlaysTheDayFromTheMenuAndTheSaveKeepsTheBestTheStreakAndOneReward) {
  RunResult monday = PlayDay("2027-01-04");
  ASSERT_EQ(monday.status, 0) << monday.out;
  EXPECT_THAT(monday.out, HasSubstr("Daily run 2027-01-04: preparing"));
  EXPECT_THAT(monday.out, HasSubstr("Daily run 2027-01-04: won in "));
  EXPECT_THAT(monday.out, HasSubstr("Autopilot daily 2027-01-04: won in "));
  EXPECT_THAT(monday.out, HasSubstr("streak 1, coins 150"));
  // Played again as often as the player likes, the day's run never brings the chest of every fifth level.
  EXPECT_THAT(monday.out, Not(HasSubstr("Chest random")));
  Json prefs = Prefs();
  EXPECT_GT(prefs["daily_best"].get<int>(), 0);
  EXPECT_EQ(prefs["daily_stars"], 3);
  EXPECT_EQ(prefs["daily_streak"], 1);
  EXPECT_EQ(prefs["daily_paid"], 20270104);

  // The day's best is its ghost, and plays again from its own save.
  const fs::path mondayBest = dir / "save" / "replays" / "best-daily-20270104.run";
  RunResult replay = Rollway("replay " + mondayBest.string());
  EXPECT_EQ(replay.status, 0) << replay.out;
  EXPECT_THAT(replay.out, HasSubstr("Level 40: won in "));

  // Again the same day: the kept proof is offered at once, the win pays nothing.
  RunResult again = PlayDay("2027-01-04", false);
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_THAT(again.out, Not(HasSubstr("Daily run 2027-01-04: preparing")));
  EXPECT_THAT(again.out, HasSubstr("streak 1, coins 0"));
  // The same run again ties the best to the millisecond: a tie is no new best.
  EXPECT_THAT(again.out, HasSubstr("Daily run 2027-01-04: won in "));
  EXPECT_THAT(again.out, Not(HasSubstr("New best on level 40")));

  RunResult tuesday = PlayDay("2027-01-05");
  ASSERT_EQ(tuesday.status, 0) << tuesday.out;
  EXPECT_THAT(tuesday.out, HasSubstr("streak 2, coins 150"));
  EXPECT_EQ(Prefs()["daily_streak"], 2);
  EXPECT_FALSE(fs::exists(mondayBest));
  EXPECT_TRUE(fs::exists(dir / "save" / "replays" / "best-daily-20270105.run"));

  // Wednesday missed.
  RunResult thursday = PlayDay("2027-01-07");
  ASSERT_EQ(thursday.status, 0) << thursday.out;
  EXPECT_THAT(thursday.out, HasSubstr("Daily run 2027-01-07: won in "));
  EXPECT_THAT(thursday.out, HasSubstr("streak 1, coins 150"));
  prefs = Prefs();
  EXPECT_EQ(prefs["daily_streak"], 1);
  EXPECT_EQ(prefs["daily_last"], 20270107);
}

}  // namespace
