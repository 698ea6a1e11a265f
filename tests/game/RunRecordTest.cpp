// The kept run as the save holds it: what a run stored reads back, and what is not a run reads as none with a
// warning, never as a run to continue.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "platform/PlayerPrefs.h"
#include "profile/RunRecord.h"

namespace {
class RunRecordTest : public gamecore_test::GameCoreTest {};
}  // namespace

TEST_F(RunRecordTest, AStoredRunReadsBackAndForgettingItLeavesNone) {
  RunRecord run;
  run.level = 7;
  run.checkpoint = 2;
  run.lives = 9;
  run.coins = 31;
  run.taken = {0, 3, 4, 40};
  run.freeLifeTaken = true;
  run.Store();
  const auto read = RunRecord::Stored();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->level, 7);
  EXPECT_EQ(read->checkpoint, 2);
  EXPECT_EQ(read->lives, 9);
  EXPECT_EQ(read->coins, 31);
  EXPECT_EQ(read->taken, run.taken);
  EXPECT_TRUE(read->freeLifeTaken);
  RunRecord::Forget();
  EXPECT_FALSE(RunRecord::Stored());
  EXPECT_FALSE(PlayerPrefs::HasKey("run"));
  EXPECT_TRUE(Lines(Log::Level::Warning).empty());
}

TEST_F(RunRecordTest, WhatIsNotARunIsNoneWithAWarning) {
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"level":1})",                                                               // fields missing
      R"({"level":0,"checkpoint":0,"lives":3,"coins":0,"taken":[]})",                // no level 0
      R"({"level":1,"checkpoint":-1,"lives":3,"coins":0,"taken":[]})",               // before the first checkpoint
      R"({"level":1,"checkpoint":0,"lives":-3,"coins":0,"taken":[]})",               // negative lives
      R"({"level":1,"checkpoint":0,"lives":3,"coins":"ten","taken":[]})",            // a count of the wrong kind
      R"({"level":1,"checkpoint":0,"lives":3,"coins":0,"taken":["x"]})",             // a pick-up that is no index
      R"({"level":1,"checkpoint":0,"lives":3,"coins":0,"taken":[99999]})",           // past any level's pick-ups
      R"({"level":1,"checkpoint":0,"lives":3,"coins":0,"taken":[],"freeLife":1})",   // a flag that is no bool
      R"({"level":9999999999,"checkpoint":0,"lives":3,"coins":0,"taken":[]})",       // past the int range
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    lines.clear();
    PlayerPrefs::SetString("run", text);
    EXPECT_FALSE(RunRecord::Stored());
    EXPECT_EQ(Lines(Log::Level::Warning).size(), 1u);
    // The stored text stays as it was: a later version might read it.
    EXPECT_EQ(PlayerPrefs::GetString("run"), text);
  }
}
