// Recorded runs: the autopilot plays two levels in one process (so the second is played after a whole other
// level, as a player plays it), and each kept run replays to exactly its recorded outcome in a process that
// loads only that level. Damaged, foreign and other-version files are refused with a message, and a best run
// that is not one of its level gives way to the next win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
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
  start.today = 20261223;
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

// A recording made from the first frames of `from` with the given frame lengths and end record: the game's own
// writer, so only what the test puts wrong is wrong.
fs::path Craft(const fs::path& at, const app::Replay& from, const std::vector<float>& lengths, app::RunEnd end,
               std::vector<app::ReplayEvent> events = {}) {
  app::ReplayWriter writer;
  EXPECT_TRUE(writer.Open(at.string(), from.start));
  for (size_t i = 0; i < lengths.size(); ++i)
    writer.Frame(lengths[i], &from.frames[i].ball, i == 0 ? events.data() : nullptr, i == 0 ? events.size() : 0);
  EXPECT_TRUE(writer.Finish(end));
  return at;
}

// Every kind of damage is refused before anything plays, with exit status 2 and a message saying what is
// wrong; none of them may hang, read without end or crash (the table also runs under the sanitizers).
TEST_F(Replays, DamagedFilesAreRefusedWithAMessage) {
  const std::vector<char> good = Bytes(dir / "replays" / "best-01.run");
  ASSERT_GT(good.size(), 200u);
  std::string error;
  const auto run = app::ReadReplay((dir / "replays" / "best-01.run").string(), error);
  ASSERT_TRUE(run) << error;
  ASSERT_TRUE(run->end);
  const float dt = run->frames[0].dt;
  auto endOf = [&](uint32_t frames, double time) {
    app::RunEnd end = *run->end;
    end.frames = frames;
    end.time = time;
    return end;
  };
  std::vector<char> otherVersion = good;
  // The version text follows the magic, the format and its length byte.
  otherVersion[6] = otherVersion[6] == 'x' ? 'y' : 'x';
  std::vector<char> newerFormat = good;
  newerFormat[4] = 9;
  std::vector<char> trailing = good;
  trailing.push_back(0);
  const fs::path fifo = dir / "fifo.run";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = dir / "folder.run";
  fs::create_directory(folder);
  const fs::path large = dir / "large.run";
  Write("large.run", good);
  fs::resize_file(large, app::kMaxReplayBytes + 1);
  app::RunEnd badOutcome = endOf(2, 2 * dt);
  badOutcome.outcome = static_cast<app::RunEnd::Outcome>(7);

  struct Case {
    fs::path file;
    const char* says;
  } cases[] = {
      {Write("empty.run", {}), "not a Rollway recording"},
      {Write("text.run", {'h', 'e', 'l', 'l', 'o', '\n'}), "not a Rollway recording"},
      {Write("cut.run", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))),
       "is cut off after frame"},
      {Write("cut-end.run", std::vector<char>(good.begin(), good.end() - 3)), "is cut off after frame"},
      {Write("header.run", std::vector<char>(good.begin(), good.begin() + 40)), "damaged header"},
      {Write("version.run", otherVersion), "was recorded by Rollway"},
      {Write("format.run", newerFormat), "newer than this game reads"},
      {Write("trailing.run", trailing), "bytes follow its end record"},
      {"/dev/zero", "is not a regular file"},
      {fifo, "is not a regular file"},
      {folder, "is a folder"},
      {large, "is larger than 16 MiB"},
      {dir / "missing.run", "cannot be read"},
      {Craft(dir / "long-frame.run", *run, {1e6f, dt}, endOf(2, 0.5)), "frame length 1e+06 is out of range"},
      {Craft(dir / "nan-frame.run", *run, {dt, NAN}, endOf(2, 0)), "frame length nan is out of range"},
      {Craft(dir / "no-frame.run", *run, {0, dt}, endOf(2, 0)), "frame length 0 is out of range"},
      {Craft(dir / "long-level.run", *run, {dt, dt}, endOf(2, 1e6)), "level time 1e+06 is out of range"},
      {Craft(dir / "count.run", *run, {dt, dt}, endOf(3, 2 * dt)), "holds 2 frames but its end record counts 3"},
      {Craft(dir / "outcome.run", *run, {dt, dt}, badOutcome), "outcome 7 is out of range"},
      {Craft(dir / "event.run", *run, {dt, dt}, endOf(2, 0), {{static_cast<app::ReplayEvent::Kind>(9), 0, 0, 0}}),
       "damaged at frame 1: event kind 9 is out of range"},
      {Craft(dir / "resize.run", *run, {dt, dt}, endOf(2, 0), {{app::ReplayEvent::Kind::Resize, 0, 1e9f, 10}}),
       "screen width 1e+09 is out of range"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunCommand("timeout -s KILL 60 " + std::string(ROLLWAY_BINARY) + " replay " + c.file.string());
    EXPECT_EQ(r.status, 2) << c.file << ": " << r.out;
    EXPECT_THAT(r.out, HasSubstr(c.says)) << c.file;
  }
}

// A frame the reader would refuse is never written: the recording stops before it and is kept cut short,
// its frames so far whole.
TEST_F(Replays, RecordingStopsCutShortAtAFramePastTheBounds) {
  std::string error;
  const auto run = app::ReadReplay((dir / "replays" / "best-01.run").string(), error);
  ASSERT_TRUE(run) << error;
  const fs::path at = dir / "bounded.run";
  app::ReplayWriter writer;
  ASSERT_TRUE(writer.Open(at.string(), run->start));
  writer.Frame(run->frames[0].dt, &run->frames[0].ball, nullptr, 0);
  const std::vector<app::ReplayEvent> burst(app::kMaxFrameEvents + 1, {app::ReplayEvent::Kind::Escape, 0, 0, 0});
  writer.Frame(run->frames[1].dt, &run->frames[1].ball, burst.data(), burst.size());
  EXPECT_FALSE(writer.IsOpen());
  const auto cut = app::ReadReplay(at.string(), error);
  ASSERT_TRUE(cut) << error;
  EXPECT_FALSE(cut->end);
  EXPECT_EQ(cut->frames.size(), 1u);
}

// A best run that is not a won run of its level (another level's recording copied in, a FIFO, a damaged
// file) gives no ghost and holds no time to beat: the next win is kept as the level's best. Nothing the
// replays folder holds may stop the game, a FIFO where the run being played is written included.
TEST_F(Replays, ABestRunNotOfItsLevelIsReplacedByTheNextWin) {
  const fs::path data = dir / "foreign";
  fs::create_directories(data / "replays");
  fs::copy_file(dir / "replays" / "best-01.run", data / "replays" / "best-02.run");
  ASSERT_EQ(::mkfifo((data / "replays" / "best-01.run").c_str(), 0600), 0);
  const RunResult r = RunCommand("timeout -s KILL 120 " + std::string(ROLLWAY_BINARY) +
                                 " --headless --autoplay --seed 7 --today 2026-12-23 --seconds 120 --data-dir " +
                                 data.string() + " 2>&1");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_THAT(r.out, HasSubstr("Best run of level 1 refused, no ghost (the next win is kept as the best): '" +
                               (data / "replays" / "best-01.run").string() + "' is not a regular file"));
  EXPECT_THAT(r.out, HasSubstr("is a run of level 1, not 2"));
  for (int level : {1, 2}) {
    EXPECT_THAT(r.out, HasSubstr("New best on level " + std::to_string(level)));
    std::string error;
    EXPECT_TRUE(app::ReadBestRun((data / "replays" / ("best-0" + std::to_string(level) + ".run")).string(), level,
                                 error))
        << error;
  }

  const fs::path blocked = dir / "blocked";
  fs::create_directories(blocked / "replays");
  ASSERT_EQ(::mkfifo((blocked / "replays" / "run.part").c_str(), 0600), 0);
  const RunResult quiet = RunCommand("timeout -s KILL 60 " + std::string(ROLLWAY_BINARY) +
                                     " --headless --autoplay --seconds 10 --data-dir " + blocked.string());
  EXPECT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_THAT(quiet.out, HasSubstr("Cannot record the run of level 1"));
}

}  // namespace
