// Kills the game with SIGKILL at moments of autopilot runs on one data directory, and after each kill checks
// what a player would find: the save passes SQLite's integrity check, `rollway prefs` reads it, no file was put
// aside as broken, the level never goes back, the coins are the last ones read or a value the run logged
// ("Coin change to N"), never below the last ones read minus what the run spent, and no coins of a win (its
// chest's prize, its payout) are kept without the level advance they belong to, and every win the save keeps has
// its analytics event ("progression complete") in analytics.db.
//
// Most kills come at a random moment; every third is aimed at a win: it comes as soon as the game logs the first
// coin change after a finish line, inside the half second between the payout and the next level. A payout
// committed apart from its level advance is caught there: with the payout flushed before its group began (and
// the level's hold from the finish line taken away), 10 of 10 and 9 of 10 aimed kills failed in two runs of 30
// (seeds 1 and 2); with them, none in three. With the analytics committed only by their own second's batch and
// not with the save, 30 of 30 kills found a win in the save without its event. Once a save has won the last
// level the runs start on a fresh one.
//
//   rollway_killrun [KILLS [SEED]]      exit status 0 when every kill left a sound save

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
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

// Starts the game with its log (stderr) going to `log`, a pipe's writing end the caller reads.
pid_t Start(const std::vector<std::string>& args, int log[2]) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, log[1], 2);
  posix_spawn_file_actions_addclose(&actions, log[0]);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(log[1]);
  return pid;
}

// Reads the game's log until `deadline`, or when `aimed` until just after the first coin change after a finish
// line.
void AwaitKill(int log, std::chrono::steady_clock::time_point deadline, bool aimed) {
  std::string pending;
  bool won = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd ready{log, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(log, buffer, sizeof buffer);
    if (n <= 0) return;
    if (!aimed) continue;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string_view line(pending.data(), end);
      if (line.find("Finish level in") != std::string_view::npos) won = true;
      else if (won && line.find("Coin change to") != std::string_view::npos) {
        // The coins are logged just before they are saved, and the next level comes half a game second (about
        // half a millisecond) later: the kill lands between the two.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return;
      }
    }
  }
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

// The last win the run's log began: its level, the coins before it and the coin values set inside it (the
// chest's prize, the payout), up to the next level's start.
struct Win {
  long level = 0;
  long coinsBefore = 0;
  std::set<long> inside;
};

// The run's analytics session, as its log names it; empty before the service started.
std::string Session(const fs::path& log) {
  std::ifstream in(log);
  const std::regex line(R"(Analytics session (\w+))");
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_search(text, m, line)) return m[1];
  }
  return {};
}

// The levels `session` reported complete, as `rollway analytics` reads them.
std::set<long> Completed(const fs::path& data, const std::string& session) {
  const std::string command = std::string(ROLLWAY_BINARY) + " analytics --data-dir " + data.string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pipe) pclose(pipe);
  std::set<long> levels;
  std::istringstream lines(out);
  for (std::string text; std::getline(lines, text);) {
    const nlohmann::json event = nlohmann::json::parse(text, nullptr, false);
    if (event.is_object() && event.value("session", "") == session && event.value("status", "") == "complete")
      levels.insert(std::atol(event.value("name", "0").c_str()));
  }
  return levels;
}

// The last level's win pays at once and ends the game: it has no level advance to wait for.
bool HasNextLevel(long level) {
  char name[32];
  std::snprintf(name, sizeof name, "%02ld.json", level + 1);
  return fs::exists(fs::path(ROLLWAY_LEVELS) / name);
}

Win LastWin(const fs::path& log, long startCoins) {
  std::ifstream in(log);
  const std::regex coinLine(R"(Coin change to (-?\d+))"), levelLine(R"(Level (\d+) check chest)");
  Win win;
  long level = 0, coins = startCoins;
  bool open = false;
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_search(text, m, levelLine)) {
      level = std::stol(m[1]);
      open = false;
    } else if (text.find("Finish level in") != std::string::npos) {
      win = Win{level, coins, {}};
      open = true;
    } else if (std::regex_search(text, m, coinLine)) {
      coins = std::stol(m[1]);
      if (open) win.inside.insert(coins);
    }
  }
  return win;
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
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return 2;
    const pid_t game = Start({ROLLWAY_BINARY, "--headless", "--autoplay", "--seed", std::to_string(seed + i),
                              "--today", "2026-12-23", "--data-dir", data.string(), "--log", log.string()},
                             pipeEnds);
    if (game < 0) {
      std::cerr << "cannot start " << ROLLWAY_BINARY << "\n";
      return 2;
    }
    const bool aimed = i % 3 == 2;
    const auto started = std::chrono::steady_clock::now();
    const int delay = delayMs(random);
    AwaitKill(pipeEnds[0], started + std::chrono::milliseconds(aimed ? 5000 : delay), aimed);
    ::kill(game, SIGKILL);
    const auto killedAfter =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    int status = 0;
    ::waitpid(game, &status, 0);
    ::close(pipeEnds[0]);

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
      const Win win = LastWin(log, last.coins);
      if (win.level > 0 && HasNextLevel(win.level) && std::max(now.level, 1L) == win.level &&
          now.coins != win.coinsBefore && win.inside.count(now.coins))
        why = "coins of the win of level " + std::to_string(win.level) + " were kept without its level advance";
      const std::set<long> reported = Completed(data, Session(log));
      for (long level = std::max(last.level, 1L); level < std::max(now.level, 1L); ++level)
        if (!reported.count(level))
          why = "the win of level " + std::to_string(level) + " is in the save but not in the analytics";
      ok = why.empty();
    }
    std::cout << "kill " << i + 1 << (aimed ? " aimed at a win" : "") << " after " << killedAfter
              << " ms: coins " << now.coins << ", level " << now.level << (ok ? "" : "  FAILED: " + why) << "\n";
    if (!ok) ++failures;
    if (ok) last = now;
    if (ok && !HasNextLevel(now.level)) {
      // The game is won through: the next runs begin again on a fresh save, so that there are wins to aim at.
      fs::remove_all(data);
      last = Saved{};
    }
  }
  std::cout << (failures == 0 ? "every kill left a sound save\n" : std::to_string(failures) + " kills failed\n");
  if (failures == 0) fs::remove_all(dir);
  else std::cout << "the runs are kept in " << dir.string() << "\n";
  return failures == 0 ? 0 : 1;
}
