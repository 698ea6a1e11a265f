/*
 * Turns the words of the command line into an Options, and builds the help texts from the same
 * tables. ParseOptions picks a command row by the first word, or Play, then looks up the words
 * after it with FindOption and lets the row's reader store the value or say what is wrong. The
 * rows seen are kept as bits, so the rules between options are checked once all words are read.
 * Usage, Columns, Spelling and Cell lay the rows out as text for the terminal and the README. The
 * tables are constant and nothing is kept from one call to the next.
 */
#include "app/Options.h"

#include "engine/DataDir.h"
#include "frontend/WindowArgs.h"
#include "platform/Calendar.h"

#include <bitset>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace app {
namespace {

// The whole text must be the number: "12x", " 12" and "" all fail, as does an integer too big for
// T. A failed call may still have changed `out`, since "12x" stores 12 before the leftover is
// seen, so callers must go by the return value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
#ifndef __cpp_lib_to_chars
  // The browser build's C++ library reads no floating-point numbers with from_chars.
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    out = static_cast<T>(std::strtod(text.c_str(), &end));
    // strtod skips leading spaces and answers an empty text with 0 and `end` at its start, so both
    // are refused here by hand to match from_chars.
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
  // The length and the dashes are checked before anything is cut out, so each substr below is in
  // range and each part has its fixed width: "2026-1-05" is refused by its length.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return 0;
  if (!ParseNumber(text.substr(0, 4), y) || !ParseNumber(text.substr(5, 2), m) || !ParseNumber(text.substr(8, 2), d))
    return 0;
  const int ymd = y * 10000 + m * 100 + d;
  return Calendar::ValidDate(ymd) ? ymd : 0;
}

// A command's place in the enum is its bit: Play gives 1 and Agent (value 7) gives 128, so
// --seed's mask for Play, Agent and Generate is 1 + 128 + 256 = 385. The enum must stay within the
// bits of an unsigned.
constexpr unsigned Bit(Command c) { return 1u << static_cast<unsigned>(c); }
constexpr unsigned kPlay = Bit(Command::Play);
// Covers commands added later too, and Usage tests for exactly this value to keep such an option
// off the single commands' lines.
constexpr unsigned kEvery = ~0u;

// The words a command takes besides its options.
enum class Operands { None, Files, OneRecording };

struct CommandRow {
  Command command;
  // The first word of the command line; none for a played game, which has no word of its own.
  const char* word;
  Operands operands;
  // What its usage line shows after the options.
  const char* operandsName;
  const char* meaning;
};

struct OptionRow {
  const char* name;
  // The value's placeholder; none for a flag.
  const char* value;
  // The commands that take it, as Bit()s.
  unsigned commands;
  // One line for --help.
  const char* help;
  // The README's fuller meaning, Markdown; none when the help line says it all.
  const char* details;
  // Stores the value (empty for a flag); answers what the option needs when the value is not that, else "".
  std::string (*read)(const std::string& value, Options& o);
  const char* alias = nullptr;
};

// To add a command: a Command, a row here and its case in main(). To add an option: a field of Options, a row in
// kOptions (its commands, texts and reader), then `scripts/readme-options` to bring the README along.
constexpr CommandRow kCommands[] = {
    {Command::Play, nullptr, Operands::None, "[options]", nullptr},
    {Command::Prefs, "prefs", Operands::None, nullptr, "the save, as one JSON object (keys sorted)"},
    {Command::Analytics, "analytics", Operands::None, nullptr,
     "the analytics events, one JSON object a line, oldest first"},
    {Command::CheckLevels, "check-levels", Operands::Files, "[FILE...]",
     "check level files (every level of the game when none is named)"},
    {Command::Generate, "generate", Operands::None, nullptr,
     "lay a new track from a seed at a difficulty (1 to 10) as a level file (docs/levels.md)"},
    {Command::Daily, "daily", Operands::None, nullptr,
     "prove the day's Daily Run, print its seed, difficulty and figures, and write its track"},
    {Command::Replay, "replay", Operands::OneRecording, "FILE",
     "play a recorded run headless and print its outcome (docs/replays.md)"},
    {Command::Agent, "agent", Operands::None, nullptr,
     "the game headless, played by a program through JSON lines on stdin and stdout (docs/agents.md)"},
};

// A text value, a file name, taken as given.
template <std::string Options::*field>
std::string ReadText(const std::string& v, Options& o) {
  o.*field = v;
  return "";
}

// A flag sets its field of Options to what the flag stands for.
template <bool Options::*field, bool to>
std::string ReadFlag(const std::string&, Options& o) {
  o.*field = to;
  return "";
}

// ParseOptions uses a row's position here as its bit in `given`, and the help texts list the rows
// in this order. Rows may be moved, since positions are worked out afresh from the names.
constexpr OptionRow kOptions[] = {
    {"--headless", nullptr, kPlay, "run without a window or sound card, at a fixed 1/60 s a frame",
     "no window or sound card; a fixed 1/60 s a frame, so a run is reproducible", ReadFlag<&Options::headless, true>},
    {"--data-dir", "DIR", kPlay | Bit(Command::Prefs) | Bit(Command::Analytics) | Bit(Command::Agent),
     "where the save lives (default $XDG_DATA_HOME/rollway)",
     "where `save.db` and `analytics.db` live (default `$XDG_DATA_HOME/rollway`, else `~/.local/share/rollway`)",
     [](const std::string& v, Options& o) -> std::string {
       o.dataDir = v;
       return v.empty() ? "a directory" : "";
     }},
    {"--seconds", "S", kPlay, "quit cleanly after S seconds of game time",
     "quit cleanly after S seconds of the run (the run's seconds keep counting while the game is paused)",
     [](const std::string& v, Options& o) -> std::string {
       double s = 0;
       // from_chars and strtod both read "inf" and "nan" as numbers, and a NaN is not below zero,
       // so finiteness has to be tested on its own.
       if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) return "a number >= 0";
       o.seconds = s;
       return "";
     }},
    {"--frames", "N", kPlay, "quit cleanly after N frames", "quit cleanly after N frames (not with `--seconds`)",
     [](const std::string& v, Options& o) -> std::string {
       long n = 0;
       if (!ParseNumber(v, n) || n < 0) return "a whole number >= 0";
       o.frames = n;
       return "";
     }},
    {"--scene", "N", kPlay, "start at build index N instead of the start-up scene", nullptr,
     [](const std::string& v, Options& o) -> std::string {
       return ParseNumber(v, o.scene) && o.scene >= 0 ? "" : "a build index >= 0";
     }},
    {"--seed", "N", kPlay | Bit(Command::Agent) | Bit(Command::Generate),
     "make every random draw reproducible; generate: the track's seed", nullptr,
     [](const std::string& v, Options& o) -> std::string {
       uint64_t seed = 0;
       // No test for a sign is needed: from_chars takes no minus for an unsigned type, so "-1"
       // fails by itself.
       if (!ParseNumber(v, seed)) return "a whole number >= 0";
       o.seed = seed;
       return "";
     }},
    {"--today", "YYYY-MM-DD", kPlay | Bit(Command::Agent) | Bit(Command::Daily), "take this date as today",
     "take this date as today (the play day, the daily quests and rewards follow it)",
     [](const std::string& v, Options& o) -> std::string {
       o.today = ParseDate(v);
       // 0 stands for the local clock in Options, so a date that does not parse has to be an error
       // rather than pass on as 0.
       return o.today == 0 ? "a date as YYYY-MM-DD, got '" + v + "'" : "";
     }},
    {"--difficulty", "D", Bit(Command::Generate), "generate: how hard the track is, 1 to 10", nullptr,
     [](const std::string& v, Options& o) -> std::string {
       return ParseNumber(v, o.difficulty) && o.difficulty >= 1 && o.difficulty <= 10 ? ""
                                                                                       : "a whole number from 1 to 10";
     }},
    {"--out", "FILE", Bit(Command::Generate) | Bit(Command::Daily),
     "generate, daily: write the level file to FILE instead of printing it (daily: as well as the figures)",
     nullptr, ReadText<&Options::outFile>},
    {"--log", "FILE", kPlay, "also write the log to FILE", nullptr, ReadText<&Options::logFile>},
    {"--audio-out", "FILE.wav", kPlay, "headless: write the sound mix to a WAV file", nullptr,
     ReadText<&Options::audioOut>},
    {"--script", "FILE", kPlay, "run timed clicks, keys and joystick moves from FILE",
     "run timed clicks, keys, pointers and joystick moves from FILE (see Scripts below)", ReadText<&Options::script>},
    {"--autoplay", nullptr, kPlay, "let the autopilot play the levels through input",
     "the autopilot plays the levels through input (menu, joystick, hops, win and lose panels; on the lose panel it "
     "buys two lives at most, then restarts the level, which lays every pick-up out again); it logs \"Autopilot "
     "level N: won in S s, coins C, lives lost L\" and, when a level cannot be won, the piece nearest to where the "
     "ball was lost and why. It times each moving wall as it finds it, waiting short of the wall when no lane is "
     "open, so a level is won whatever phase the walls are in when the ball gets there (how long the menu stayed "
     "up, a lost ball, its pace); a ball held up on the track (the boards of a broken plank pushed into a pile) is "
     "hopped over, unless what holds it is fixed and too high to hop. With `--script` as well, the autopilot waits "
     "for the script's last command and plays the level the script started, and the run ends once that is won and "
     "the menu is back",
     ReadFlag<&Options::autoplay, true>},
    {"--daily", nullptr, kPlay, "start in the day's Daily Run (with --autoplay the autopilot plays it)",
     "start in the day's Daily Run, waiting for its proof when the save has none for today (with `--autoplay` the "
     "autopilot plays it)",
     ReadFlag<&Options::daily, true>},
    {"--pilot", "expert|newcomer|thumb", kPlay,
     "with --autoplay: expert (the default), newcomer (keys only, late, short-sighted) or thumb (the joystick with "
     "an unsteady thumb, late, short-sighted)",
     "with `--autoplay`: the expert (the default) sees the whole track and holds the joystick exactly; the two "
     "newcomers play like a person on a first try: 0.25 s late, the track seen only within 25 units ahead and in "
     "front of the camera, and a little off the centre line, by their seed. The newcomer is on the arrow keys only "
     "(each down or up), each decision held at least 0.1 s; it logs \"Autopilot newcomer: reaction 0.25 s, keys "
     "only, sight 25 units\" once. The thumb drags the on-screen joystick as a finger does, taking a new aim every "
     "0.1 s, each a little off in direction and reach (an unsteady thumb), sliding between aims rather than "
     "jumping, and hops with a second finger on the hop button while the thumb stays on the stick; it logs "
     "\"Autopilot thumb: reaction 0.25 s, joystick, sight 25 units\" once",
     [](const std::string& v, Options& o) -> std::string {
       const auto pilot = ParsePilot(v);
       if (!pilot) return "expert, newcomer or thumb, got '" + v + "'";
       o.pilot = *pilot;
       return "";
     }},
    {"--size", "WxH", kPlay, "the screen's size in pixels, in the window and headless alike (default 540x960)",
     nullptr,
     [](const std::string& v, Options& o) -> std::string {
       const auto size = frontend::ParseSize(v);
       if (!size) return "WxH in pixels, got '" + v + "'";
       std::tie(o.width, o.height) = *size;
       return "";
     }},
    {"--safe-area", "L,T,R,B", kPlay, "pixels kept clear of buttons along each edge (a notch, a gesture bar)",
     "pixels along the left, top, right and bottom edges that the platform keeps (a notch, a gesture bar): buttons "
     "stay clear of them (default none)",
     [](const std::string& v, Options& o) -> std::string {
       const auto insets = frontend::ParseInsets(v);
       if (!insets) return "LEFT,TOP,RIGHT,BOTTOM in pixels, got '" + v + "'";
       o.safeArea = *insets;
       return "";
     }},
    {"--no-vsync", nullptr, kPlay, "draw as fast as possible (for measuring)", nullptr,
     ReadFlag<&Options::vsync, false>},
    {"--tuning", nullptr, kPlay, "add the TUNING tab (ball and camera, for testing the feel) to the settings",
     "add the TUNING tab (the ball's and the camera's pages, below) to the settings; in the browser, `tuning=1` in "
     "the address",
     ReadFlag<&Options::tuning, true>},
    {"--screenshot", "S:FILE.png", kPlay,
     "save what the screen shows at S seconds of game time (repeatable; headless, drawn without a window)",
     "save what the window shows when the run is S seconds old; may be repeated. Headless, the game's renderer "
     "draws the picture at `--size` without a window (Mesa's surfaceless EGL, no X server)",
     [](const std::string& v, Options& o) -> std::string {
       const auto shot = frontend::ParseScreenshot(v);
       if (!shot) return "SECONDS:FILE.png, got '" + v + "'";
       // Appended, not assigned: each use adds a picture, where an option such as --seed keeps the
       // last value given.
       o.screenshots.emplace_back(shot->seconds, shot->path);
       return "";
     }},
    {"--ui-dump", "S:FILE", kPlay, "write every visible widget as JSON at S seconds of game time (repeatable)",
     "write every visible widget when the run is S seconds old, windowed or headless, as a JSON array, one widget "
     "a line: `path`, `kind` (button, label, image, slider, toggle, dropdown, scrollbar, joystick), `rect` `[x, y, "
     "w, h]` in screen pixels from the top left, and for a label its `text`, `textSize` (the drawn text's size, to "
     "compare with its box) and `fontSize` (the pixel size it is drawn at), for a toggle `on`, for a slider its "
     "`value`; may be repeated",
     [](const std::string& v, Options& o) -> std::string {
       const auto dump = frontend::ParseTimedFile(v);
       if (!dump) return "SECONDS:FILE, got '" + v + "'";
       o.uiDumps.emplace_back(dump->seconds, dump->path);
       return "";
     }},
    {"--replay", "FILE", kPlay, "show a recorded run in the window",
     "show a recorded run in the window, at the size it was recorded at; the devices do not reach the game "
     "meanwhile (docs/replays.md)",
     [](const std::string& v, Options& o) -> std::string {
       o.replayFile = v;
       return v.empty() ? "a recording file" : "";
     }},
    {"--help", nullptr, kEvery, "show this text", "print the commands and options, briefly",
     [](const std::string&, Options& o) -> std::string {
       // Changes only the command in Options. ParseOptions still checks the remaining words
       // against the command row it picked, so `generate --help --seed 5` is accepted and
       // `generate --help --frames 5` is not.
       o.command = Command::Help;
       return "";
     },
     "-h"},
    {"--help-markdown", nullptr, kPlay, "print the command line's section of the README",
     "print this section (`scripts/readme-options` writes it here)",
     [](const std::string&, Options& o) -> std::string {
       o.command = Command::HelpMarkdown;
       return "";
     }},
};

constexpr size_t kOptionCount = std::size(kOptions);

// Matches the whole word, so neither "--see" nor "--seed=5" is found. The answer points into
// kOptions itself, which lets callers subtract the table's start to get the row's number.
const OptionRow* FindOption(std::string_view word) {
  for (const OptionRow& row : kOptions)
    if (word == row.name || (row.alias && word == row.alias)) return &row;
  return nullptr;
}

// `name` must be a row's name or alias: FindOption's null for another word would make the
// subtraction meaningless.
size_t IndexOf(std::string_view name) { return static_cast<size_t>(FindOption(name) - kOptions); }

// "--seed N", "--headless".
std::string NameAndValue(const OptionRow& row) {
  return std::string(row.name) + (row.value ? std::string(" ") + row.value : "");
}

// "--help, -h", each word between `quote`s.
std::string Spelling(const OptionRow& row, const std::string& quote) {
  return quote + NameAndValue(row) + quote + (row.alias ? ", " + quote + row.alias + quote : "");
}

std::string Usage(const CommandRow& c) {
  std::string line = "rollway";
  if (c.word) line += std::string(" ") + c.word;
  for (const OptionRow& row : kOptions) {
    // Play's own line says "[options]" instead of listing them, and --help, common to every
    // command, is not repeated. Generate, for one, becomes "rollway generate [--seed N]
    // [--difficulty D] [--out FILE]".
    if (c.command == Command::Play || row.commands == kEvery || !(row.commands & Bit(c.command))) continue;
    line += " [" + NameAndValue(row) + "]";
  }
  if (c.operandsName) line += std::string(" ") + c.operandsName;
  return line;
}

// `lead`, then `text` from `column` on, wrapped within `width`; a lead too long for its column has the text
// start on the next line.
std::string Columns(const std::string& lead, std::string_view text, size_t column, size_t width) {
  std::string out = lead;
  // Returning before the padding keeps spaces off the end of a line with no text, such as Play's
  // usage.
  if (text.empty()) return out + "\n";
  // At least two spaces part lead and text. With column 24, "  --today YYYY-MM-DD" is 20 long and
  // gets 4 spaces, while "  --pilot expert|newcomer|thumb" is 31 long and sends its text to the
  // next line.
  if (lead.size() + 2 > column) out += "\n" + std::string(column, ' ');
  else out.append(column - lead.size(), ' ');
  size_t lineStart = out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1;
  bool first = true;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // The 1 is the space before the word. The first word is exempt, as it already stands at the
    // column, and a word longer than the room is written past the width rather than split.
    if (!first && out.size() - lineStart + 1 + word.size() > width) {
      out += "\n" + std::string(column, ' ');
      lineStart = out.size() - column;
    } else if (!first) {
      out += ' ';
    }
    out += word;
    first = false;
    // The last word needs its own case: npos + 1 wraps to 0, so substr would give back the same
    // text and the loop would never end.
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  return out + "\n";
}

// Table cells keep their pipes as text.
std::string Cell(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A bare pipe ends a Markdown table cell even between backquotes, so --pilot's value is
    // written expert\|newcomer\|thumb.
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

// Counted from the end of the indent: the meanings start at 7 + 38 = 45 in the help and 4 + 38 =
// 42 in the README.
constexpr size_t kUsageColumn = 38;

// Hands back the options read so far along with the error, so a caller has to look at `error`
// before using them.
ParseResult Fail(ParseResult r, std::string error) {
  r.error = std::move(error);
  return r;
}

}  // namespace

std::string HelpText() {
  constexpr size_t kWidth = 120;
  const std::string indent = "       ";
  std::string text;
  for (const CommandRow& c : kCommands)
    text += Columns((text.empty() ? "Usage: " : indent) + Usage(c), c.meaning ? c.meaning : "",
                    indent.size() + kUsageColumn, kWidth);
  text += "Options:\n";
  for (const OptionRow& row : kOptions) text += Columns("  " + Spelling(row, ""), row.help, 24, kWidth);
  return text;
}

std::string OptionsMarkdown() {
  // Four spaces make a Markdown code block of the usage lines, and the blank line before the table
  // ends it.
  const std::string indent = "    ";
  std::string text;
  // With SIZE_MAX as the width nothing wraps, so a command takes one line, or two when its usage
  // is too long for the column and the meaning goes below.
  for (const CommandRow& c : kCommands)
    text += Columns(indent + Usage(c), c.meaning ? c.meaning : "", indent.size() + kUsageColumn, SIZE_MAX);
  text += "\n| option | meaning |\n|---|---|\n";
  for (const OptionRow& row : kOptions)
    text += "| " + Cell(Spelling(row, "`")) + " | " + Cell(row.details ? row.details : row.help) + " |\n";
  return text;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // The first row has to be Play: it is the choice when the first word names no command, and its
  // null word makes the loop start at argument 0.
  const CommandRow* command = &kCommands[0];
  // Only the first argument can name a command; in `--seed 5 daily` the last word is refused as an
  // unknown option.
  for (const CommandRow& c : kCommands)
    if (c.word && !args.empty() && args[0] == c.word) command = &c;
  o.command = command->command;
  std::bitset<kOptionCount> given;
  std::vector<std::string> operands;
  for (size_t i = command->word ? 1 : 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const OptionRow* row = FindOption(word);
    // An option of another command is treated like an unknown one, so `prefs --seed 5` fails on
    // --seed.
    if (row && (row->commands & Bit(command->command))) {
      std::string value;
      if (row->value) {
        if (i + 1 >= args.size()) return Fail(std::move(r), std::string(row->name) + " needs a value");
        // The next word is the value whatever it starts with, so `--scene -1` reaches the reader
        // and gets its answer about the range.
        value = args[++i];
      }
      if (const std::string need = row->read(value, o); !need.empty())
        return Fail(std::move(r), std::string(row->name) + " needs " + need);
      // Remembered by row, since a field cannot tell a given value from its default: `--pilot
      // expert` leaves `pilot` as it was, yet counts as given.
      given.set(static_cast<size_t>(row - kOptions));
    } else if (command->operands != Operands::None && !word.starts_with("-")) {
      // A word with a leading dash never gets here, so a mistyped option is reported rather than
      // taken for a file.
      operands.push_back(word);
    } else {
      return Fail(std::move(r), command->word ? std::string("unknown option for ") + command->word + ": " + word
                                              : "unknown option: " + word);
    }
  }
  // Comes before the checks below, so `generate --help` works without a seed or difficulty.
  if (o.command == Command::Help || o.command == Command::HelpMarkdown) return r;
  if (command->operands == Operands::Files) o.levelFiles = operands;
  if (command->operands == Operands::OneRecording) {
    if (operands.size() != 1 || operands[0].empty())
      return Fail(std::move(r), std::string(command->word) + " needs one recording file");
    o.replayFile = operands[0];
  }
  const auto has = [&](std::string_view name) { return given.test(IndexOf(name)); };
  // Neither has a usable default: `seed` is unset and `difficulty` is 0, outside the reader's 1 to
  // 10.
  if (o.command == Command::Generate && (!has("--seed") || !has("--difficulty")))
    return Fail(std::move(r), "generate needs --seed N and --difficulty D");
  if (has("--seconds") && has("--frames")) return Fail(std::move(r), "give --seconds or --frames, not both");
  if (has("--pilot") && !has("--autoplay")) return Fail(std::move(r), "--pilot needs --autoplay");
  if (has("--replay") && (has("--autoplay") || has("--script")))
    return Fail(std::move(r), "--replay plays the recorded input: it takes no --autoplay or --script");
  return r;
}

std::string DefaultProgramCache() {
  const auto cache = engine::ResolveCacheDir();
  // An empty path joined with "programs" would be a folder relative to the working directory, so
  // empty is passed on as empty.
  return cache.empty() ? std::string() : (cache / "programs").string();
}

}  // namespace app
