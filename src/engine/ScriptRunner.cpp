/*
 * Turns a text script into a list of commands sorted by time and plays them as input when their
 * times come. Load hands the file's text to Parse, which drops the previous commands and stops at
 * the first bad line. Tick then moves next_ forward through the list and gives each due command to
 * Run. Reading, parsing and running share failed_ and error_, and once failed_ is set Tick does
 * nothing until another Parse clears it.
 */
#include "engine/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/InputFeed.h"
#include "engine/WidgetInput.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {
namespace {
// A script's times are read back from a clock summed frame by frame; allow for its rounding.
constexpr double kTimeSlack = 1e-6;

struct Token {
  std::string text;
  size_t end = 0;  // position after it in the line
};

// Cuts the line at white space and skips empty pieces, so a blank line gives no tokens and every
// token has at least one character.
std::vector<Token> Split(const std::string& line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) out.push_back({line.substr(start, i - start), i});
  }
  return out;
}

// The whole text must be a finite number: "1.5" passes, while "1.5s", "inf" and an empty text do
// not. `out` is written even when the result is false.
bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// Also drops the carriage return that getline leaves on lines with Windows endings; spaces inside
// the text stay.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}
}  // namespace

bool ScriptRunner::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    failed_ = true;
    error_ = "cannot read script file '" + path + "'";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

bool ScriptRunner::Parse(const std::string& text, const std::string& source) {
  source_ = source;
  commands_.clear();
  next_ = 0;
  failed_ = false;
  error_.clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    auto bad = [&](const std::string& why) {
      failed_ = true;
      error_ = source + ":" + std::to_string(number) + ": " + why + " in '" + Trim(line) + "'";
      return false;
    };
    std::vector<Token> t = Split(line);
    if (t.empty() || t[0].text[0] == '#') continue;
    Command c;
    c.line = number;
    if (t[0].text != "at" || t.size() < 3) return bad("expected 'at <seconds> <command>'");
    if (!Number(t[1].text, c.at) || c.at < 0) return bad("'" + t[1].text + "' is not a time in seconds");
    const std::string& verb = t[2].text;
    double x = 0, y = 0;
    if (verb == "click") {
      c.verb = Verb::Click;
      // Takes the rest of the line rather than one token, because object names may hold spaces:
      // "at 2 click Canvas/Main Menu" gives the path "Canvas/Main Menu".
      c.path = t.size() > 3 ? Trim(line.substr(t[2].end)) : std::string();
      if (c.path.empty()) return bad("click needs an object path");
    } else if (verb == "key") {
      if (t.size() != 5 || (t[3].text != "down" && t[3].text != "up")) return bad("expected 'key down|up <key>'");
      c.verb = t[3].text == "down" ? Verb::KeyDown : Verb::KeyUp;
      c.key = KeyFromName(t[4].text);
      if (c.key == KeyCode::None) return bad("unknown key '" + t[4].text + "'");
    } else if (verb == "joystick") {
      if (t.size() != 5 || !Number(t[3].text, x) || !Number(t[4].text, y)) return bad("expected 'joystick <h> <v>'");
      c.verb = Verb::Joystick;
    } else if (verb == "pointer") {
      // An id may come first: "pointer 2 down X Y".
      const size_t at = t.size() == 7 ? 4 : 3;
      double id = 0;
      const char* usage = "expected 'pointer [<id>] down|move|up <x> <y>'";
      // The token count is tested first, which keeps t[at + 2] in range: index 5 of 6 tokens, or 6
      // of 7 when an id is given.
      if ((t.size() != 6 && t.size() != 7) || !Number(t[at + 1].text, x) || !Number(t[at + 2].text, y))
        return bad(usage);
      // Only a whole number within the finger range gets past here, so the cast to int below loses
      // nothing.
      if (at == 4 && (!Number(t[3].text, id) || id != std::floor(id) || id < 0 || id > InputFeed::kLastFinger))
        return bad("pointer id '" + t[3].text + "' is not a whole number from 0 to " +
                   std::to_string(InputFeed::kLastFinger));
      c.pointer = static_cast<int>(id);
      const std::string& what = t[at].text;
      if (what == "down") c.verb = Verb::PointerDown;
      else if (what == "move") c.verb = Verb::PointerMove;
      else if (what == "up") c.verb = Verb::PointerUp;
      else return bad(usage);
    } else {
      return bad("unknown command '" + verb + "'");
    }
    // x and y are still 0 for clicks and keys, which do not use the value.
    c.value = {static_cast<float>(x), static_cast<float>(y)};
    commands_.push_back(std::move(c));
  }
  // Lines may be written out of order; equal times keep the order of the file.
  std::stable_sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) { return a.at < b.at; });
  return true;
}

void ScriptRunner::Tick() {
  if (failed_ || !World::AnyInScope()) return;
  // The run's clock, not the game's: a script that pauses the game must still reach its next command.
  double now = World::InScope().unscaledTime();
  // Catches up on everything due, so several commands can run in one frame, in list order. The
  // slack lets a command at 0.3 run when the summed clock reads 0.2999999.
  while (next_ < commands_.size() && commands_[next_].at <= now + kTimeSlack) {
    // next_ moves on before the command runs, so a failed one is not tried again. Done() can
    // therefore be true after the last command failed; Failed() tells the two apart.
    if (!Run(commands_[next_++])) return;
  }
}

// Returns false so that Run can report and leave in one statement, which also ends Tick's loop.
bool ScriptRunner::Fail(const Command& c, const std::string& why) {
  failed_ = true;
  error_ = source_ + ":" + std::to_string(c.line) + ": " + why;
  Log::Error("Script failed: {0}", error_);
  return false;
}

bool ScriptRunner::Run(const Command& c) {
  switch (c.verb) {
    case Verb::Click: {
      bool inactive = false;
      GameObject* obj = FindByPath(c.path, inactive);
      if (!obj) return Fail(c, "no object at path '" + c.path + "'");
      if (inactive) return Fail(c, "object '" + c.path + "' is inactive");
      if (!PressWidget(*obj)) return Fail(c, "object '" + c.path + "' is not a widget (it has no rectangle)");
      return true;
    }
    case Verb::KeyDown: InputFeed::DeviceKey(c.key, true); return true;
    case Verb::KeyUp: InputFeed::DeviceKey(c.key, false); return true;
    case Verb::Joystick:
      // Exactly (0, 0) lets go of the stick; other values press it or drag it further, and fail
      // when Hold finds no joystick.
      if (c.value == Vec2{}) joystick_.Release();
      else if (!joystick_.Hold(c.value)) return Fail(c, "there is no active joystick to drag");
      return true;
    case Verb::PointerDown:
    case Verb::PointerMove:
    case Verb::PointerUp: {
      // The script gives canvas pixels while InputFeed is fed screen positions, so the point is
      // converted when the command runs, not when it is parsed.
      Vec2 at = ToScreen(nullptr, c.value);
      const bool finger = c.pointer != InputFeed::kMouse;
      if (c.verb == Verb::PointerDown) InputFeed::PointerDown(at.x, at.y, 0, finger, c.pointer);
      else if (c.verb == Verb::PointerMove) InputFeed::PointerMove(at.x, at.y, finger, c.pointer);
      else InputFeed::PointerUp(at.x, at.y, 0, finger, c.pointer);
      return true;
    }
  }
  return true;
}

}  // namespace engine
