#include "app/Options.h"

#include "engine/DataDir.h"
#include "frontend/WindowArgs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <tuple>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
#ifndef __cpp_lib_to_chars
  // The browser build's C++ library reads no floating-point numbers with from_chars.
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    out = static_cast<T>(std::strtod(text.c_str(), &end));
    return !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) && end == text.c_str() + text.size();
  } else
#endif
  {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
  }
}

// "2026-12-23" -> 20261223, or 0 when it is not a real calendar date.
int ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return 0;
  if (!ParseNumber(text.substr(0, 4), y) || !ParseNumber(text.substr(5, 2), m) || !ParseNumber(text.substr(8, 2), d))
    return 0;
  static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1970 || m < 1 || m > 12 || d < 1 || d > days[m - 1]) return 0;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (m == 2 && d == 29 && !leap) return 0;
  return y * 10000 + m * 100 + d;
}

}  // namespace

std::string HelpText() {
  return "Usage: rollway [options]\n"
         "       rollway prefs [--data-dir DIR]       print the save as JSON\n"
         "       rollway analytics [--data-dir DIR]   print the analytics events as JSON lines\n"
         "       rollway check-levels [FILE...]       check level files (by default every level of the game)\n"
         "       rollway generate --seed N --difficulty D [--out FILE]\n"
         "                                            lay a track (difficulty 1 to 10) as a level file\n"
         "       rollway daily [--today YYYY-MM-DD] [--out FILE]\n"
         "                                            prove the day's Daily Run, print its figures, write its track\n"
         "       rollway replay FILE                  play a recorded run headless and print its outcome\n"
         "       rollway agent [--data-dir DIR] [--seed N] [--today YYYY-MM-DD]\n"
         "                                            play headless, driven by JSON lines on stdin\n"
         "Options:\n"
         "  --headless          run without a window or sound card, at a fixed 1/60 s a frame\n"
         "  --data-dir DIR      where the save lives (default $XDG_DATA_HOME/rollway)\n"
         "  --seconds S         quit cleanly after S seconds of game time\n"
         "  --frames N          quit cleanly after N frames\n"
         "  --scene N           start at build index N instead of the start-up scene\n"
         "  --seed N            make every random draw reproducible\n"
         "  --today YYYY-MM-DD  take this date as today\n"
         "  --log FILE          also write the log to FILE\n"
         "  --audio-out FILE    (headless) write the sound mix to a WAV file\n"
         "  --script FILE       run timed clicks, keys and joystick moves from FILE\n"
         "  --autoplay          let the autopilot play the levels through input\n"
         "  --daily             start in the day's Daily Run (with --autoplay the autopilot plays it)\n"
         "  --pilot KIND        with --autoplay: expert (default), newcomer (keys only, late, short-sighted) or\n"
         "                      thumb (the joystick with an unsteady thumb, late, short-sighted)\n"
         "  --size WxH          the screen's size in pixels, windowed or headless (default 540x960)\n"
         "  --safe-area L,T,R,B pixels kept clear of buttons along each edge (a notch, a gesture bar)\n"
         "  --no-vsync          draw as fast as possible (for measuring)\n"
         "  --tuning            add the TUNING tab (ball and camera, for testing the feel) to the settings\n"
         "  --screenshot S:FILE.png  save what the screen shows at S seconds of game time (repeatable;\n"
         "                      headless, drawn without a window)\n"
         "  --ui-dump S:FILE    write every visible widget as JSON at S seconds of game time (repeatable)\n"
         "  --replay FILE       show a recorded run in the window\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  size_t i = 0;
  if (!args.empty() && args[0] == "check-levels") {
    o.command = Command::CheckLevels;
    for (i = 1; i < args.size() && r.error.empty(); ++i) {
      if (args[i] == "--help" || args[i] == "-h") o.command = Command::Help;
      else if (args[i].starts_with("-")) r.error = "unknown option for check-levels: " + args[i];
      else o.levelFiles.push_back(args[i]);
    }
    return r;
  }
  if (!args.empty() && args[0] == "generate") {
    o.command = Command::Generate;
    for (i = 1; i < args.size() && r.error.empty(); ++i) {
      const std::string& a = args[i];
      const bool hasValue = i + 1 < args.size();
      uint64_t seed = 0;
      if (a == "--help" || a == "-h") o.command = Command::Help;
      else if (a != "--seed" && a != "--difficulty" && a != "--out") r.error = "unknown option for generate: " + a;
      else if (!hasValue) r.error = a + " needs a value";
      else if (a == "--out") o.outFile = args[++i];
      else if (a == "--seed" && ParseNumber(args[++i], seed)) o.seed = seed;
      else if (a == "--seed") r.error = "--seed needs a whole number >= 0";
      else if (!ParseNumber(args[++i], o.difficulty) || o.difficulty < 1 || o.difficulty > 10)
        r.error = "--difficulty needs a whole number from 1 to 10";
    }
    if (r.error.empty() && o.command == Command::Generate && (!o.seed || o.difficulty == 0))
      r.error = "generate needs --seed N and --difficulty D";
    return r;
  }
  if (!args.empty() && args[0] == "daily") {
    o.command = Command::Daily;
    for (i = 1; i < args.size() && r.error.empty(); ++i) {
      const std::string& a = args[i];
      if (a == "--help" || a == "-h") o.command = Command::Help;
      else if (a != "--today" && a != "--out") r.error = "unknown option for daily: " + a;
      else if (i + 1 >= args.size()) r.error = a + " needs a value";
      else if (a == "--out") o.outFile = args[++i];
      else if ((o.today = ParseDate(args[++i])) == 0) r.error = "--today needs a date as YYYY-MM-DD, got '" + args[i] + "'";
    }
    return r;
  }
  if (!args.empty() && args[0] == "replay") {
    o.command = Command::Replay;
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) o.command = Command::Help;
    else if (args.size() != 2 || args[1].empty() || args[1].starts_with("-")) r.error = "replay needs one recording file";
    else o.replayFile = args[1];
    return r;
  }
  if (!args.empty() && args[0] == "agent") {
    o.command = Command::Agent;
    i = 1;
  }
  if (!args.empty() && (args[0] == "prefs" || args[0] == "analytics")) {
    o.command = args[0] == "prefs" ? Command::Prefs : Command::Analytics;
    i = 1;
  }
  auto value = [&](const std::string& name, std::string& out) {
    if (i + 1 >= args.size()) {
      r.error = name + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  bool pilotGiven = false;
  for (; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      o.command = Command::Help;
    } else if (a == "--data-dir") {
      if (value(a, v)) o.dataDir = v;
      if (r.error.empty() && o.dataDir.empty()) r.error = "--data-dir needs a directory";
    } else if (o.command == Command::Agent && (a == "--seed" || a == "--today")) {
      if (!value(a, v)) continue;
      uint64_t seed = 0;
      if (a == "--seed" && !ParseNumber(v, seed)) r.error = "--seed needs a whole number >= 0";
      else if (a == "--seed") o.seed = seed;
      else if ((o.today = ParseDate(v)) == 0) r.error = "--today needs a date as YYYY-MM-DD, got '" + v + "'";
    } else if (o.command != Command::Play) {
      r.error = "unknown option for this command: " + a;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      double s = 0;
      if (value(a, v) && (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)) r.error = "--seconds needs a number >= 0";
      else o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (value(a, v) && (!ParseNumber(v, n) || n < 0)) r.error = "--frames needs a whole number >= 0";
      else o.frames = n;
    } else if (a == "--scene") {
      if (value(a, v) && (!ParseNumber(v, o.scene) || o.scene < 0)) r.error = "--scene needs a build index >= 0";
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (value(a, v) && !ParseNumber(v, s)) r.error = "--seed needs a whole number >= 0";
      else o.seed = s;
    } else if (a == "--today") {
      if (value(a, v) && (o.today = ParseDate(v)) == 0) r.error = "--today needs a date as YYYY-MM-DD, got '" + v + "'";
    } else if (a == "--log") {
      if (value(a, v)) o.logFile = v;
    } else if (a == "--audio-out") {
      if (value(a, v)) o.audioOut = v;
    } else if (a == "--size") {
      if (value(a, v)) {
        if (auto size = frontend::ParseSize(v)) std::tie(o.width, o.height) = *size;
        else r.error = "--size needs WxH in pixels, got '" + v + "'";
      }
    } else if (a == "--tuning") {
      o.tuning = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--screenshot") {
      if (value(a, v)) {
        if (auto shot = frontend::ParseScreenshot(v)) o.screenshots.emplace_back(shot->seconds, shot->path);
        else r.error = "--screenshot needs SECONDS:FILE.png, got '" + v + "'";
      }
    } else if (a == "--ui-dump") {
      if (value(a, v)) {
        if (auto dump = frontend::ParseTimedFile(v)) o.uiDumps.emplace_back(dump->seconds, dump->path);
        else r.error = "--ui-dump needs SECONDS:FILE, got '" + v + "'";
      }
    } else if (a == "--safe-area") {
      if (value(a, v)) {
        if (auto insets = frontend::ParseInsets(v)) o.safeArea = *insets;
        else r.error = "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, got '" + v + "'";
      }
    } else if (a == "--script") {
      if (value(a, v)) o.script = v;
    } else if (a == "--replay") {
      if (value(a, v) && v.empty()) r.error = "--replay needs a recording file";
      else o.replayFile = v;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--daily") {
      o.daily = true;
    } else if (a == "--pilot") {
      if (!value(a, v)) continue;
      if (const auto pilot = ParsePilot(v)) o.pilot = *pilot, pilotGiven = true;
      else r.error = "--pilot needs expert, newcomer or thumb, got '" + v + "'";
    } else {
      r.error = "unknown option: " + a;
    }
  }
  if (r.error.empty() && o.seconds && o.frames) r.error = "give --seconds or --frames, not both";
  if (r.error.empty() && pilotGiven && !o.autoplay) r.error = "--pilot needs --autoplay";
  if (r.error.empty() && !o.replayFile.empty() && (o.autoplay || !o.script.empty()))
    r.error = "--replay plays the recorded input: it takes no --autoplay or --script";
  return r;
}

std::string DefaultProgramCache() {
  const auto cache = engine::ResolveCacheDir();
  return cache.empty() ? std::string() : (cache / "programs").string();
}

}  // namespace app
