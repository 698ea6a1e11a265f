// Recorded runs: the autopilot plays two levels in one process (so the second is played after a whole other
// level, as a player plays it), and each kept run replays to exactly its recorded outcome in a process that
// loads only that level. Damaged, foreign and other-version files are refused with a message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "app/ReplayFile.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

class Replays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/rollway-replay-XXXXXX";
    dir = mkdtemp(tmpl);
    played = Rollway("--headless --autoplay --seed 7 --today 2026-12-23 --seconds 120 --data-dir " + dir.string());
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  static std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static fs::path Write(const std::string& name, const std::vector<char>& bytes) {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }

  static inline fs::path dir;
  static inline RunResult played;
};

TEST_F(Replays, EachBestRunReplaysToItsRecordedOutcome) {
  ASSERT_EQ(played.status, 0) << played.out;
  EXPECT_THAT(played.out, HasSubstr("New best on level 1"));
  for (int level : {1, 2}) {
    const fs::path best = dir / "replays" / ("best-0" + std::to_string(level) + ".run");
    std::string error;
    const auto replay = app::ReadReplay(best.string(), error);
    ASSERT_TRUE(replay) << error;
    ASSERT_TRUE(replay->end);
    EXPECT_EQ(replay->end->outcome, app::RunEnd::Outcome::Won);
    // The ghost's path: the ball at every frame, ending where the run ended.
    ASSERT_FALSE(replay->frames.empty());
    EXPECT_LT((replay->frames.back().ball - replay->end->ball).Magnitude(), 0.01f);

    const RunResult again = Rollway("replay " + best.string());
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_THAT(again.out, HasSubstr("Level " + std::to_string(level) + ": won in"));
  }
}

TEST_F(Replays, ARunLeftMidLevelReplaysAsFarAsItGoes) {
  // The autopilot was still on level 3 when the run ended.
  const RunResult last = Rollway("replay " + (dir / "replays" / "last.run").string());
  EXPECT_EQ(last.status, 0) << last.out;
  EXPECT_THAT(last.out, HasSubstr("Level 3: unfinished"));
}

TEST_F(Replays, FingersHeldAsARunStartsAndFingersInItsInputAreKept) {
  app::RunStart start;
  start.version = "test";
  start.level = 4;
  start.input.buttons[0][1] = true;  // the mouse's right button
  start.input.buttons[9][0] = true;  // a thumb on the joystick
  start.input.positions[9] = {120, 340};
  start.input.primary = 9;
  using Kind = engine::InputSystem::RawEvent::Kind;
  start.input.queue.push_back({Kind::PointerDown, KeyCode::None, {500, 80}, 0, true, KeyCode::None, PadButton::None, 2});
  const app::ReplayEvent hop = app::ToReplayEvent(start.input.queue.back());
  const fs::path path = dir / "fingers.run";
  {
    app::ReplayWriter writer;
    ASSERT_TRUE(writer.Open(path.string(), start));
    writer.Frame(1.0f / 60, nullptr, &hop, 1);
    app::RunEnd end;
    end.frames = 1;
    ASSERT_TRUE(writer.Finish(end));
  }
  std::string error;
  const auto replay = app::ReadReplay(path.string(), error);
  ASSERT_TRUE(replay) << error;
  const auto& input = replay->start.input;
  EXPECT_EQ(input.buttons, start.input.buttons);
  EXPECT_EQ(input.positions[9], start.input.positions[9]);
  EXPECT_EQ(input.primary, 9);
  for (const auto& e : {input.queue.at(0), app::ToRawEvent(replay->frames.at(0).events.at(0))}) {
    EXPECT_EQ(e.kind, Kind::PointerDown);
    EXPECT_EQ(e.pointer, 2);
    EXPECT_TRUE(e.touch);
    EXPECT_EQ(e.position, (Vec2{500, 80}));
  }
}

TEST_F(Replays, BadFilesAreRefusedWithAMessage) {
  const std::vector<char> good = Bytes(dir / "replays" / "best-01.run");
  ASSERT_GT(good.size(), 200u);
  std::vector<char> otherVersion = good;
  // The version text follows the magic, the format and its length byte.
  otherVersion[6] = otherVersion[6] == 'x' ? 'y' : 'x';
  std::vector<char> newerFormat = good;
  newerFormat[4] = 9;
  struct Case {
    const char* name;
    std::vector<char> bytes;
    const char* says;
  } cases[] = {
      {"empty.run", {}, "not a Rollway recording"},
      {"text.run", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a Rollway recording"},
      {"cut.run", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "damaged"},
      {"header.run", std::vector<char>(good.begin(), good.begin() + 40), "damaged header"},
      {"version.run", otherVersion, "was recorded by Rollway"},
      {"format.run", newerFormat, "newer than this game reads"},
  };
  for (const Case& c : cases) {
    const RunResult r = Rollway("replay " + Write(c.name, c.bytes).string());
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.out;
    EXPECT_THAT(r.out, HasSubstr(c.says)) << c.name;
  }
  EXPECT_EQ(Rollway("replay " + (dir / "missing.run").string()).status, 2);
}

}  // namespace
