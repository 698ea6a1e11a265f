// Kills the game with SIGKILL at random moments of autopilot runs on one data directory, and after each kill
// checks what a player would find: the save passes SQLite's integrity check, `rollway prefs` reads it, no
// file was put aside as broken, the level never goes back, and the coins are the last ones read or a value
// the run logged ("Coin change to N"), never below the last ones read minus what the run spent.
//
//   rollway_killrun [KILLS [SEED]]      exit status 0 when every kill left a sound save

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Saved {
  long coins = 0;
  long level = 0;
};

pid_t Start(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// `rollway prefs` on the directory; false when it fails or prints no object.
bool ReadPrefs(const fs::path& data, Saved& saved, std::string& why) {
  const std::string command = std::string(ROLLWAY_BINARY) + " prefs --data-dir " + data.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pipe ? pclose(pipe) : -1;
  const nlohmann::json prefs = nlohmann::json::parse(out, nullptr, false);
  if (status != 0 || !prefs.is_object()) {
    why = "rollway prefs failed: " + out;
    return false;
  }
  saved.coins = prefs.value("coins", 0L);
  saved.level = prefs.value("level", 0L);
  return true;
}

bool IntegrityOk(const fs::path& file, std::string& why) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* check = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
       sqlite3_step(check) == SQLITE_ROW &&
       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  if (!ok) why = std::string("integrity check failed: ") + sqlite3_errmsg(db);
  sqlite3_finalize(check);
  sqlite3_close(db);
  return ok;
}

// The coin values the run logged, and what it spent (every fall between two of them, from `start`).
void CoinsLogged(const fs::path& log, long start, std::set<long>& values, long& spent) {
  std::ifstream in(log);
  const std::regex line(R"(Coin change to (-?\d+))");
  long previous = start;
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (!std::regex_search(text, m, line)) continue;
    const long value = std::stol(m[1]);
    if (value < previous) spent += previous - value;
    values.insert(value);
    previous = value;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 30;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  std::string pattern = (fs::temp_directory_path() / "rollway-kill-XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  const fs::path data = dir / "data";
  std::mt19937 random(seed);
  // Early kills land in the start-up and the first frames, later ones deep in a level or on a win panel.
  std::uniform_int_distribution<int> delayMs(50, 1500);

  Saved last;
  int failures = 0;
  for (int i = 0; i < kills; ++i) {
    const fs::path log = dir / ("run-" + std::to_string(i) + ".log");
    const pid_t game = Start({ROLLWAY_BINARY, "--headless", "--autoplay", "--seed", std::to_string(seed + i),
                              "--today", "2026-12-23", "--data-dir", data.string(), "--log", log.string()});
    if (game < 0) {
      std::cerr << "cannot start " << ROLLWAY_BINARY << "\n";
      return 2;
    }
    const int delay = delayMs(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);

    Saved now;
    std::string why;
    std::set<long> logged{last.coins};
    long spent = 0;
    CoinsLogged(log, last.coins, logged, spent);
    bool ok = ReadPrefs(data, now, why) && IntegrityOk(data / "save.db", why);
    if (ok) {
      for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".broken-") != std::string::npos)
          why = "the save was put aside as broken: " + entry.path().string();
      if (now.level < last.level) why = "the level went back from " + std::to_string(last.level);
      else if (!logged.count(now.coins)) why = "the coins are a value the run never had";
      else if (now.coins < last.coins - spent) why = "coins were lost beyond what was spent";
      ok = why.empty();
    }
    std::cout << "kill " << i + 1 << " after " << delay << " ms: coins " << now.coins << ", level " << now.level
              << (ok ? "" : "  FAILED: " + why) << "\n";
    if (!ok) ++failures;
    if (ok) last = now;
  }
  std::cout << (failures == 0 ? "every kill left a sound save\n" : std::to_string(failures) + " kills failed\n");
  if (failures == 0) fs::remove_all(dir);
  else std::cout << "the runs are kept in " << dir.string() << "\n";
  return failures == 0 ? 0 : 1;
}
