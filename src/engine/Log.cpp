/*
 * Sends each line, prefixed by its level, to stderr, an open log file and a sink, all reached
 * through one function-local state. Quiet mutes stderr alone.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>

namespace Log {
namespace {
struct State {
  std::ofstream file;
  Sink sink;
  bool quiet = false;
};

State& state() {
  static State s;
  return s;
}

void Write(Level level, std::string_view line) {
  // Indexed by the level's integer value, so this order must match the enumerators.
  static constexpr const char* prefixes[] = {"[info] ", "[warning] ", "[error] "};
  const char* prefix = prefixes[static_cast<int>(level)];
  State& s = state();
  if (!s.quiet) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  if (s.file.is_open()) {
    s.file << prefix << line << '\n';
    s.file.flush();
  }
  if (s.sink) s.sink(level, line);
}
}  // namespace

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

bool SetFile(const std::string& path) {
  State& s = state();
  if (s.file.is_open()) s.file.close();
  // An empty path only closes the current file, and that counts as success.
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void SetSink(Sink sink) { state().sink = std::move(sink); }
void SetQuiet(bool quiet) { state().quiet = quiet; }
}  // namespace Log
