#pragma once
// Runs the game binary as a player or a later check would, with stderr folded into the output.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <string_view>

struct RunResult {
  int status = -1;
  std::string out;
};

// `command` is run through the shell.
inline RunResult RunCommand(const std::string& command) {
  RunResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

inline RunResult Rollway(const std::string& args) { return RunCommand(ROLLWAY_BINARY " " + args); }

// A script's line that presses the widget at `path` when the run is `at` seconds old.
inline std::string ClickAt(std::string_view at, std::string_view path) {
  return "at " + std::string(at) + " click " + std::string(path) + "\n";
}
