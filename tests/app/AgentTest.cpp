// `rollway agent`: the example bots of the documentation win level 1 through it, and levels 3, 4 and 14 through
// the Python client; what it sees lies where the level files lay it; the same commands give the
// same answers byte for byte; a bad command is answered with an error and the game goes on; buttons answer a
// click while the joystick is held; a joystick held through the last lost ball fails the level once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <array>
#include <cstring>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "content/LevelLibrary.h"
#include "content/screens/UiPaths.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

namespace paths = content::ui_paths;

// The command that presses the widget at `path`.
std::string Click(std::string_view path) { return R"({"op":"click","path":")" + std::string(path) + "\"}\n"; }

std::vector<Json> Answers(const std::string& out) {
  std::vector<Json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

// The first piece of `kind` in level `number`, and how far along the track it starts: the test levels run
// straight ahead (+z, from x = 0) up to it.
std::pair<content::Piece, float> FirstPiece(int number, content::PieceKind kind) {
  const auto level = content::LevelLibrary::Load(number).level;
  float start = 0;
  for (const content::Piece& p : level->pieces) {
    if (p.kind == kind) return {p, start};
    start += p.length;
  }
  ADD_FAILURE() << "level " << number << " has no such piece";
  return {};
}

// The objects of `kind` in an answer, each where it lies in the world (the view looks along +z there).
std::vector<Json> Seen(const Json& answer, const std::string& kind) {
  std::vector<Json> found;
  EXPECT_EQ(answer["camera"]["look"], 0.0);
  for (Json o : answer["objects"])
    if (o["kind"] == kind) {
      for (int i = 0; i < 3; ++i) o["pos"][i] = o["pos"][i].get<double>() + answer["ball"]["pos"][i].get<double>();
      found.push_back(o);
    }
  return found;
}

// An answer's picture: the PNG's size and its pixels, rows from the top, 3 bytes a pixel (the game writes
// every row unfiltered).
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

Picture Decode(const std::string& base64) {
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int held = 0;
  for (char c : base64) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* at = std::strchr(digits, c);
    if (c == '=' || !at) continue;
    bits = (bits << 6) | static_cast<uint32_t>(at - digits);
    if ((held += 6) >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (held -= 8)));
  }
  Picture p;
  const auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    const uint32_t length = u32(at);
    const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
    if (type == "IHDR") p.width = static_cast<int>(u32(at + 8)), p.height = static_cast<int>(u32(at + 12));
    if (type == "IDAT") packed.insert(packed.end(), bytes.begin() + static_cast<long>(at) + 8,
                                      bytes.begin() + static_cast<long>(at + 8 + length));
    at += 12 + length;
  }
  const size_t row = static_cast<size_t>(p.width) * 3;
  std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(p.height));
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK) return {};
  for (size_t y = 0; y < static_cast<size_t>(p.height); ++y)
    p.rgb.insert(p.rgb.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                 raw.begin() + static_cast<long>((y + 1) * (row + 1)));
  return p;
}

class Agent : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rollway-agent-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The commands' answers only: the log goes to standard error, left out here.
  std::string Talk(const std::string& commands, const std::string& args = "--seed 3 --today 2026-12-23") {
    std::ofstream(dir / "in.txt") << commands;
    return RunCommand("(" + std::string(ROLLWAY_BINARY) + " agent " + args + " < " + (dir / "in.txt").string() +
                      " 2>/dev/null)")
        .out;
  }
  fs::path dir;
};

TEST_F(Agent, TheDocumentedBotWinsLevelOne) {
  const RunResult r = RunCommand("python3 " + std::string(ROLLWAY_SOURCE_DIR) + "/docs/agent_bot.py " +
                                 std::string(ROLLWAY_BINARY));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_THAT(r.out, HasSubstr("won level 1"));
}

// The Python client's example bot: hops the gaps and passes the walls it sees, through the environment's calls.
TEST_F(Agent, TheDocumentedEnvironmentBotWinsLevelsThreeFourAndFourteen) {
  const RunResult r = RunCommand("python3 " + std::string(ROLLWAY_SOURCE_DIR) + "/docs/env_bot.py " +
                                 std::string(ROLLWAY_BINARY) + " 3 4 14");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* won : {"won level 3 ", "won level 4 ", "won level 14 "}) EXPECT_THAT(r.out, HasSubstr(won));
}

TEST_F(Agent, TheSameCommandsGiveTheSameAnswers) {
  const std::string commands =
      "{\"op\":\"reset\",\"level\":2}\n"
      "{\"op\":\"step\",\"frames\":240,\"joystick\":[0,1]}\n"
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0.4,0.8],\"hop\":true}\n" +
      Click(paths::kPauseButton) +
      "{\"op\":\"quit\"}\n"
      "{\"op\":\"reset\",\"level\":6,\"sight\":60}\n"
      "{\"op\":\"step\",\"frames\":200,\"keys\":[\"up\",\"right\"],\"use\":\"magnet\",\"hop\":true,\"hold\":true}\n";
  const std::string first = Talk(commands);
  EXPECT_EQ(first, Talk(commands));
  const auto answers = Answers(first);
  ASSERT_EQ(answers.size(), 5u) << first;
  EXPECT_EQ(answers[0]["state"], "Play");
  EXPECT_EQ(answers[0]["level"], 2);
  EXPECT_EQ(answers[0]["ahead"].size(), 12u);
  // Rolled forward: further on, the line ahead still runs forward from the ball, and the pause was pressed.
  EXPECT_GT(answers[2]["progress"].get<double>(), 0.05);
  EXPECT_GT(answers[2]["ahead"][7]["pos"][2].get<double>(), 0.0);
  EXPECT_NE(answers[1]["ball"]["pos"], answers[0]["ball"]["pos"]);
  EXPECT_EQ(answers[4], Json::parse("{\"quit\":true}"));
}

TEST_F(Agent, HopAndPauseButtonsAnswerWhileTheJoystickIsHeld) {
  const auto answers = Answers(Talk(
      "{\"op\":\"reset\",\"level\":2}\n"
      "{\"op\":\"step\",\"frames\":90,\"joystick\":[0,1]}\n" +
      Click(paths::kHopButton) +
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0,1]}\n" +
      Click(paths::kPauseButton) +
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0,1]}\n"));
  ASSERT_EQ(answers.size(), 6u);
  // The hop lifts the rolling ball off the track...
  EXPECT_GT(answers[2]["ball"]["vel"][1].get<double>(), 1.0);
  // ...the stick still drives it after the click...
  EXPECT_GT(answers[3]["progress"].get<double>(), answers[1]["progress"].get<double>());
  // ...and the pause stops the game's clock while the stick is still held.
  EXPECT_EQ(answers[5]["time"], answers[4]["time"]);
  EXPECT_FALSE(answers[3]["paused"]);
  EXPECT_TRUE(answers[5]["paused"]);
  EXPECT_EQ(answers[5]["state"], "Play");
  EXPECT_EQ(answers[5]["ball"]["pos"], answers[4]["ball"]["pos"]);
}

TEST_F(Agent, AJoystickHeldThroughTheLastLostBallFailsTheLevelOnceAndTheBallWaits) {
  std::string commands = "{\"op\":\"reset\",\"level\":2}\n";
  // Steering off the side, ball after ball, and on well past the last one.
  for (int i = 0; i < 10; ++i) commands += "{\"op\":\"step\",\"frames\":300,\"joystick\":[1,0]}\n";
  const auto answers = Answers(Talk(commands));
  ASSERT_EQ(answers.size(), 11u);
  int fails = 0;
  size_t failedAt = 0;
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_GE(answers[i]["lives"].get<int>(), 0) << i;
    for (const auto& e : answers[i]["events"])
      if (e == "failed") ++fails, failedAt = i;
  }
  EXPECT_EQ(fails, 1);
  ASSERT_GT(failedAt, 0u);
  ASSERT_LT(failedAt + 2, answers.size()) << "the last ball was lost too late to watch the wait";
  for (size_t i = failedAt + 1; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["state"], "Fail");
    EXPECT_EQ(answers[i]["lives"], 0);
    EXPECT_EQ(answers[i]["ball"]["pos"], answers[failedAt + 1]["ball"]["pos"]) << i;
  }
}

TEST_F(Agent, BadCommandsAreAnsweredWithAnErrorAndPlayGoesOn) {
  const char* bad[] = {
      "not json",
      "[1,2]",
      "{\"op\":\"fly\"}",
      "{\"level\":1}",
      "{\"op\":\"reset\",\"level\":99}",
      "{\"op\":\"reset\",\"level\":\"one\"}",
      "{\"op\":\"step\",\"frames\":0}",
      "{\"op\":\"step\",\"frames\":2.5}",
      "{\"op\":\"step\",\"joystick\":[1]}",
      "{\"op\":\"step\",\"joystick\":\"up\"}",
      "{\"op\":\"step\",\"hop\":1}",
      "{\"op\":\"click\",\"path\":\"Canvas/Nowhere\"}",
      "{\"op\":\"click\"}",
      "{\"op\":\"reset\",\"level\":1,\"sight\":61}",
      "{\"op\":\"reset\",\"level\":1,\"sight\":\"far\"}",
      "{\"op\":\"step\",\"keys\":[\"jump\"]}",
      "{\"op\":\"step\",\"keys\":\"up\"}",
      "{\"op\":\"step\",\"use\":\"grow\"}",
      "{\"op\":\"step\",\"hold\":\"yes\"}",
  };
  std::string commands;
  for (const char* b : bad) commands += std::string(b) + "\n";
  commands += "{\"op\":\"reset\",\"level\":1}\n{\"op\":\"step\",\"frames\":5}\n";
  const auto answers = Answers(Talk(commands));
  ASSERT_EQ(answers.size(), std::size(bad) + 2);
  for (size_t i = 0; i < std::size(bad); ++i) EXPECT_TRUE(answers[i].contains("error")) << bad[i];
  EXPECT_EQ(answers[std::size(bad) + 1]["state"], "Play");
}

TEST_F(Agent, AGapIsSeenWhereTheLevelFileLaysIt) {
  const auto [gap, start] = FirstPiece(3, content::PieceKind::Gap);
  const auto answers = Answers(Talk("{\"op\":\"reset\",\"level\":3,\"sight\":40}\n"
                                    "{\"op\":\"step\",\"frames\":90,\"joystick\":[0,1]}\n"));
  ASSERT_EQ(answers.size(), 2u);
  for (const Json& answer : answers) {
    EXPECT_EQ(answer["ahead"].size(), 20u);
    const auto gaps = Seen(answer, "gap");
    ASSERT_EQ(gaps.size(), 1u) << answer["objects"];
    EXPECT_NEAR(gaps[0]["pos"][0].get<double>(), 0, 1e-3);
    EXPECT_NEAR(gaps[0]["pos"][2].get<double>(), start + gap.length / 2, 1e-3);
    EXPECT_NEAR(gaps[0]["size"][2].get<double>(), gap.length, 1e-3);
    // The line ahead has no ground under it over the gap alone.
    int over = 0;
    for (const Json& point : answer["ahead"]) {
      const double z = point["pos"][2].get<double>() + answer["ball"]["pos"][2].get<double>();
      if (std::abs(z - start) < 0.05 || std::abs(z - start - gap.length) < 0.05) continue;
      const bool inGap = z > start && z < start + gap.length;
      over += inGap;
      EXPECT_EQ(point["ground"], !inGap) << z;
      if (inGap) {
        EXPECT_NEAR(point["halfWidth"].get<double>(), 3.0, 1e-3);
      }
    }
    EXPECT_EQ(over, answer == answers[1] ? 1 : 0);
  }
}

TEST_F(Agent, SpikedWallsAreSeenWhereTheLevelFilesStandThemAndAMovingOneSlides) {
  const auto [standing, standingStart] = FirstPiece(4, content::PieceKind::SpikeWall);
  const auto still = Seen(Answers(Talk("{\"op\":\"reset\",\"level\":4,\"sight\":60}\n"))[0], "spike_wall");
  ASSERT_EQ(still.size(), 1u);
  EXPECT_NEAR(still[0]["pos"][0].get<double>(), standing.offset, 1e-3);
  EXPECT_NEAR(still[0]["pos"][2].get<double>(), standingStart + standing.length / 2, 1e-3);
  EXPECT_NEAR(still[0]["size"][0].get<double>(), standing.width, 1e-3);
  EXPECT_FALSE(still[0].contains("vel"));

  // Watched a tenth of a second at a time for three seconds, the moving wall shuttles between its ends at its
  // speed, and its `vel` tells where the next answer finds it.
  const auto [moving, movingStart] = FirstPiece(6, content::PieceKind::SpikeWall);
  std::string commands = "{\"op\":\"reset\",\"level\":6,\"sight\":60}\n";
  for (int i = 0; i < 30; ++i) commands += "{\"op\":\"step\",\"frames\":6}\n";
  const auto answers = Answers(Talk(commands));
  ASSERT_EQ(answers.size(), 31u);
  double lowest = INFINITY, highest = -INFINITY;
  for (size_t i = 0; i < answers.size(); ++i) {
    const auto walls = Seen(answers[i], "spike_wall");
    ASSERT_FALSE(walls.empty()) << i;
    const Json& wall = walls[0];
    const double x = wall["pos"][0].get<double>();
    lowest = std::min(lowest, x), highest = std::max(highest, x);
    EXPECT_NEAR(wall["pos"][2].get<double>(), movingStart + moving.length / 2, 1e-3);
    EXPECT_NEAR(std::abs(wall["vel"][0].get<double>()), moving.speed, 1e-3) << i;
    if (i + 1 < answers.size()) {
      const double next = Seen(answers[i + 1], "spike_wall")[0]["pos"][0].get<double>();
      const double expected = x + wall["vel"][0].get<double>() * 0.1;
      // Where it turned round in between, it is short of where its speed would have taken it.
      if (expected > moving.offset && expected < moving.offset + moving.travel) {
        EXPECT_NEAR(next, expected, 0.01) << i;
      }
    }
  }
  EXPECT_NEAR(lowest, moving.offset, 0.05);
  EXPECT_NEAR(highest, moving.offset + moving.travel, 0.05);
}

TEST_F(Agent, ABoosterOnTheLineIsSeenWithItsKindAndNamedWhenTaken) {
  const auto answers = Answers(Talk("{\"op\":\"reset\",\"level\":5}\n"
                                    "{\"op\":\"step\",\"frames\":180,\"keys\":[\"up\"]}\n"));
  ASSERT_EQ(answers.size(), 2u);
  const auto before = Seen(answers[0], "booster");
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]["booster"], "magnet");
  EXPECT_TRUE(Seen(answers[1], "booster").empty()) << "a booster taken is gone from sight";
  EXPECT_THAT(answers[1]["events"].dump(), HasSubstr("\"booster:magnet\""));
  EXPECT_TRUE(answers[1]["boosters"]["magnet"]["running"]);
}

TEST_F(Agent, KeysHopsHeldAndBoostersUsedChangeWhatTheGameDoes) {
  // From a ball standing at the start of level 2 (its camera settled), one step of each.
  const auto after = [&](const std::string& step) {
    return Answers(Talk("{\"op\":\"reset\",\"level\":2}\n{\"op\":\"step\",\"frames\":60}\n" + step + "\n"))
        .back();
  };
  const Json still = after("{\"op\":\"step\",\"frames\":60}");
  const Json up = after("{\"op\":\"step\",\"frames\":60,\"keys\":[\"up\"]}");
  const Json upLeft = after("{\"op\":\"step\",\"frames\":60,\"keys\":[\"up\",\"left\"]}");
  EXPECT_GT(up["ball"]["pos"][2].get<double>(), still["ball"]["pos"][2].get<double>() + 1);
  EXPECT_LT(upLeft["ball"]["pos"][0].get<double>(), up["ball"]["pos"][0].get<double>() - 0.2);

  // A hop pressed once lands and stays down; held, it hops again each time it lands.
  const Json tapped = after("{\"op\":\"step\",\"frames\":150,\"hop\":true}");
  const Json held = after("{\"op\":\"step\",\"frames\":150,\"hop\":true,\"hold\":true}");
  EXPECT_TRUE(tapped["ball"]["grounded"]);
  EXPECT_FALSE(held["ball"]["grounded"]);

  // The fresh save owns magnets and no shield: a magnet used runs from one of them, a shield cannot be.
  const Json magnet = after("{\"op\":\"step\",\"frames\":60,\"use\":\"magnet\"}");
  EXPECT_TRUE(magnet["boosters"]["magnet"]["running"]);
  EXPECT_EQ(magnet["boosters"]["magnet"]["owned"], still["boosters"]["magnet"]["owned"].get<int>() - 1);
  EXPECT_NEAR(magnet["boosters"]["magnet"]["left"].get<double>(), 14.0, 0.05);
  EXPECT_FALSE(still["boosters"]["magnet"]["running"]);
  EXPECT_EQ(still["boosters"]["shield"]["owned"], 0);
  EXPECT_FALSE(after("{\"op\":\"step\",\"frames\":60,\"use\":\"shield\"}")["boosters"]["shield"]["running"]);
}

TEST_F(Agent, ARenderIsAPictureOfTheTrackOfTheSizeAskedAndChangesNothingElse) {
  const std::string steps =
      "{\"op\":\"reset\",\"level\":3}\n{\"op\":\"step\",\"frames\":60}\n"
      "{\"op\":\"step\",\"frames\":120,\"joystick\":[0.3,1]}\n";
  const auto plain = Answers(Talk(steps));
  const auto drawn = Answers(Talk("{\"op\":\"reset\",\"level\":3}\n{\"op\":\"step\",\"frames\":60}\n"
                                  "{\"op\":\"render\",\"size\":[180,320]}\n"
                                  "{\"op\":\"step\",\"frames\":120,\"joystick\":[0.3,1]}\n"
                                  "{\"op\":\"render\",\"size\":[64,48]}\n"
                                  "{\"op\":\"render\",\"size\":[10,48]}\n"));
  ASSERT_EQ(plain.size(), 3u);
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[3], plain[2]) << "a picture drawn in between changes what the game does";
  const Picture portrait = Decode(drawn[2]["png"].get<std::string>());
  ASSERT_EQ(portrait.width, 180);
  ASSERT_EQ(portrait.height, 320);
  EXPECT_EQ(drawn[2]["size"], Json::parse("[180,320]"));
  EXPECT_EQ(Decode(drawn[4]["png"].get<std::string>()).width, 64);
  EXPECT_TRUE(drawn[5].contains("error"));
  // Below the ball's height, either side of it, the light track of the level's world (its surface or the
  // chevrons running along it, a tone toward the blue trim) fills the picture; the sky above the horizon is
  // blue.
  const auto pixel = [&](double fx, double fy) {
    const size_t at = (static_cast<size_t>(fy * portrait.height) * portrait.width + static_cast<size_t>(fx * portrait.width)) * 3;
    return std::array<int, 3>{portrait.rgb[at], portrait.rgb[at + 1], portrait.rgb[at + 2]};
  };
  int track = 0;
  for (double fx : {0.15, 0.25, 0.75, 0.85})
    for (double fy : {0.52, 0.56, 0.6}) {
      const auto [r, g, b] = pixel(fx, fy);
      track += r > 150 && g > 150 && b > 150 && b >= r;
    }
  EXPECT_GE(track, 10);
  const auto [r, g, b] = pixel(0.5, 0.02);
  EXPECT_GT(b, r + 30) << "no sky at the top";
}

}  // namespace
