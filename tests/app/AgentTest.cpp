// `rollway agent`: the example bot of the documentation wins level 1 through it; the same commands give the
// same answers byte for byte; a bad command is answered with an error and the game goes on; buttons answer a
// click while the joystick is held; a joystick held through the last lost ball fails the level once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "platform/Json.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

std::vector<Json> Answers(const std::string& out) {
  std::vector<Json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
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

TEST_F(Agent, TheSameCommandsGiveTheSameAnswers) {
  const std::string commands =
      "{\"op\":\"reset\",\"level\":2}\n"
      "{\"op\":\"step\",\"frames\":240,\"joystick\":[0,1]}\n"
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0.4,0.8],\"hop\":true}\n"
      "{\"op\":\"click\",\"path\":\"Canvas/Gameplay/PauseButton\"}\n"
      "{\"op\":\"quit\"}\n";
  const std::string first = Talk(commands);
  EXPECT_EQ(first, Talk(commands));
  const auto answers = Answers(first);
  ASSERT_EQ(answers.size(), 5u) << first;
  EXPECT_EQ(answers[0]["state"], "Play");
  EXPECT_EQ(answers[0]["level"], 2);
  EXPECT_EQ(answers[0]["ahead"].size(), 8u);
  // Rolled forward: further on, the line ahead still runs forward from the ball, and the pause was pressed.
  EXPECT_GT(answers[2]["progress"].get<double>(), 0.05);
  EXPECT_GT(answers[2]["ahead"][7][2].get<double>(), 0.0);
  EXPECT_NE(answers[1]["ball"]["pos"], answers[0]["ball"]["pos"]);
  EXPECT_EQ(answers[4], Json::parse("{\"quit\":true}"));
}

TEST_F(Agent, HopAndPauseButtonsAnswerWhileTheJoystickIsHeld) {
  const auto answers = Answers(Talk(
      "{\"op\":\"reset\",\"level\":2}\n"
      "{\"op\":\"step\",\"frames\":90,\"joystick\":[0,1]}\n"
      "{\"op\":\"click\",\"path\":\"Canvas/Gameplay/HopButton\"}\n"
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0,1]}\n"
      "{\"op\":\"click\",\"path\":\"Canvas/Gameplay/PauseButton\"}\n"
      "{\"op\":\"step\",\"frames\":60,\"joystick\":[0,1]}\n"));
  ASSERT_EQ(answers.size(), 6u);
  // The hop lifts the rolling ball off the track...
  EXPECT_GT(answers[2]["ball"]["vel"][1].get<double>(), 1.0);
  // ...the stick still drives it after the click...
  EXPECT_GT(answers[3]["progress"].get<double>(), answers[1]["progress"].get<double>());
  // ...and the pause stops the game's clock while the stick is still held.
  EXPECT_EQ(answers[5]["time"], answers[4]["time"]);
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
  };
  std::string commands;
  for (const char* b : bad) commands += std::string(b) + "\n";
  commands += "{\"op\":\"reset\",\"level\":1}\n{\"op\":\"step\",\"frames\":5}\n";
  const auto answers = Answers(Talk(commands));
  ASSERT_EQ(answers.size(), std::size(bad) + 2);
  for (size_t i = 0; i < std::size(bad); ++i) EXPECT_TRUE(answers[i].contains("error")) << bad[i];
  EXPECT_EQ(answers[std::size(bad) + 1]["state"], "Play");
}

}  // namespace
