#pragma once
// The game's log: information, warning and error lines to stderr and, when one is set, to a log file.
// Lines carry the level as a prefix ("[info] ", "[warning] ", "[error] ").

#include <functional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace Log {
enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

template <class... Args>
void Info(std::string_view pattern, const Args&... args) { Info(Text::Format(pattern, args...)); }
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) { Warning(Text::Format(pattern, args...)); }
template <class... Args>
void Error(std::string_view pattern, const Args&... args) { Error(Text::Format(pattern, args...)); }

// Sends every later line to this file too (appending); an empty path stops it. False when it can't be opened.
bool SetFile(const std::string& path);
// Receives every line with its level; used by tests to read what the game wrote. Pass nullptr to stop.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);
// Keeps stderr quiet (tests that expect warnings); the file and the sink still get every line.
void SetQuiet(bool quiet);
}  // namespace Log
