/*
 * Turns level text into a checked LevelDefinition, or into one line saying what is wrong and
 * where. Load finds a file by number through FileOf, ReadFile reads a bounded amount of it, and
 * Parse runs the JSON reader and then ReadLevel. A check that fails inside ReadLevel throws a
 * Refusal, which Parse catches, so the first problem ends the reading and no half-read level gets
 * out. Each FieldReader remembers the names it was asked for, so RejectUnknown has to come after
 * the last read of its object.
 */
#include "content/LevelLibrary.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "content/Worlds.h"
#include "content/PieceKinds.h"
#include "platform/Json.h"
#include "profile/BoosterKinds.h"

#ifndef ROLLWAY_SOURCE_DATA_DIR
#define ROLLWAY_SOURCE_DATA_DIR ""
#endif

namespace content {
namespace {

// Thrown inside Parse only, so each check is one line; Parse turns it into the result's error.
struct Refusal {
  // The complete line, file and position included, because Parse passes it on unchanged.
  std::string message;
};

constexpr float kMinWidth = 1.5f;
constexpr float kMaxWidth = 12.0f;
// A ball is one unit across; a lane past a wall narrower than this cannot be rolled through safely.
constexpr float kMinLane = 1.5f;
// Steeper ramps than this the ball cannot climb with the tuned push.
constexpr float kMaxSlope = 0.5f;

constexpr JsonText::Limits kLevelLimits{1024 * 1024, 32};
// Messages quote what they refuse, but a whole megabyte of it helps nobody.
constexpr std::size_t kMaxShown = 80;

std::string Show(const Json& value) {
  // Written back as JSON, so text keeps its quotes and "6" can be told from the number 6 in a
  // message.
  std::string text = JsonText::Write(value);
  if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
  return text;
}

std::string Show(float value) {
  std::ostringstream s;
  s << value;
  return s.str();
}

// Reads the members of one JSON object, remembering which were read so unknown ones are refused.
class FieldReader {
 public:
  FieldReader(const Json& object, std::string where, std::string prefix = "")
      : object_(object), where_(std::move(where)), prefix_(std::move(prefix)) {}

  // Never returns, which lets Choice and Booster end on it without a value. The prefix puts a
  // nested field under its parent, as in 'options.chest'.
  [[noreturn]] void Refuse(const std::string& field, const std::string& problem) const {
    throw Refusal{where_ + "field '" + prefix_ + field + "': " + problem};
  }

  const Json* Find(const char* name) {
    // The name is noted before the lookup, so asking for a field makes it known whether or not it
    // is there. A member holding null counts as present, so the typed reads refuse it instead of
    // using their fallback.
    read_.insert(name);
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  float Number(const char* name, float fallback, float lo, float hi) {
    const Json* v = Find(name);
    // The fallback skips the range check, so the caller has to pass one that suits the field.
    if (!v) return fallback;
    const std::string range = "a number from " + Show(lo) + " to " + Show(hi);
    if (!v->is_number()) Refuse(name, "must be " + range + ", got " + Show(*v));
    // Checked as a double: narrowing 1e300 to a float first is undefined.
    const double x = v->get<double>();
    // Both ends of the range are allowed. NaN compares false with either end, so only the finite
    // test would stop it.
    if (!std::isfinite(x) || x < lo || x > hi) Refuse(name, "must be " + range + ", got " + Show(*v));
    return static_cast<float>(x);
  }

  int Integer(const char* name, int lo, int hi, bool required, int fallback = 0) {
    const Json* v = Find(name);
    if (!v) {
      if (required) Refuse(name, "is missing");
      return fallback;
    }
    const std::string range = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    const std::optional<int> x = JsonText::ToInt(*v);
    if (!x || *x < lo || *x > hi) Refuse(name, "must be " + range + ", got " + Show(*v));
    return *x;
  }

  bool Flag(const char* name, bool fallback) {
    const Json* v = Find(name);
    if (!v) return fallback;
    if (!v->is_boolean()) Refuse(name, "must be true or false, got " + Show(*v));
    return v->get<bool>();
  }

  std::string Word(const char* name, bool required, const std::string& fallback = "") {
    const Json* v = Find(name);
    if (!v) {
      if (required) Refuse(name, "is missing");
      return fallback;
    }
    if (!v->is_string()) Refuse(name, "must be text, got " + Show(*v));
    return v->get<std::string>();
  }

  // One of `choices` by name; `values` holds the matching values.
  template <class T, size_t N>
  T Choice(const char* name, const std::array<const char*, N>& choices, const std::array<T, N>& values,
           T fallback) {
    const Json* v = Find(name);
    if (!v) return fallback;
    std::string list;
    // The list of names grows during the search, so it is complete just when nothing matched and
    // the message needs it. A value that is not text matches nothing and gets the same refusal.
    for (size_t i = 0; i < N; ++i) {
      if (v->is_string() && v->get<std::string>() == choices[i]) return values[i];
      list += (i ? ", " : "") + std::string(choices[i]);
    }
    Refuse(name, "must be one of " + list + ", got " + Show(*v));
  }

  // A booster by its name in level files.
  PickType Booster(const char* name, PickType fallback) {
    const Json* v = Find(name);
    if (!v) return fallback;
    std::string list;
    for (const BoosterKind& b : BoosterKinds()) {
      if (v->is_string() && v->get<std::string>() == b.fileName) return b.type;
      list += (list.empty() ? "" : ", ") + std::string(b.fileName);
    }
    Refuse(name, "must be one of " + list + ", got " + Show(*v));
  }

  // Refuses the first member that no read asked for.
  void RejectUnknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
      if (!read_.count(it.key())) Refuse(it.key(), "is not a known field here");
  }

 private:
  // Only a reference is kept, so the object must outlive the reader.
  const Json& object_;
  std::string where_;
  std::string prefix_;
  std::set<std::string> read_;
};

const Json& ObjectAt(FieldReader& reader, const char* name, const Json& empty) {
  const Json* v = reader.Find(name);
  // A missing object reads as an empty one, which leaves every field in it at its fallback. The
  // result may refer to `empty`, so that must live as long as the reader built on it.
  if (!v) return empty;
  if (!v->is_object()) reader.Refuse(name, "must be an object, got " + Show(*v));
  return *v;
}

// Whether an item at `offset` keeps on a `trackWidth` track: it reaches `reach` either side of `centre`.
void CheckOffset(FieldReader& r, float offset, float reach, float trackWidth, float centre) {
  // Only the edge farther from the centre line needs testing. On a track 6 wide, an item reaching
  // 0.5 fits at offset 2.5, where its edge is at 3, and is refused at 2.6.
  if (std::fabs(centre) + reach > trackWidth / 2)
    r.Refuse("offset", "puts it off the track (" + Show(offset) + " on a track " + Show(trackWidth) + " wide)");
}

Piece ReadPiece(const Json& value, size_t index, const std::string& file, const LevelOptions& options) {
  const std::string at = file + ": piece " + std::to_string(index + 1);
  if (!value.is_object()) throw Refusal{at + ": must be an object, got " + Show(value)};
  const auto type = value.find("type");
  const PieceKindInfo* info = nullptr;
  if (type != value.end() && type->is_string())
    for (const PieceKindInfo& k : PieceKinds())
      if (type->get<std::string>() == k.name) info = &k;
  if (!info) {
    std::string list;
    for (const PieceKindInfo& k : PieceKinds()) list += (list.empty() ? "" : ", ") + std::string(k.name);
    throw Refusal{at + ": field 'type': " +
                  (type == value.end() ? std::string("is missing") : "must be one of " + list + ", got " + Show(*type))};
  }
  FieldReader r(value, at + " (" + info->name + "): ");
  // The type was taken straight from the JSON above; asking for it here marks it as known, or
  // RejectUnknown would refuse it.
  r.Find("type");
  Piece p;
  p.kind = info->kind;
  // Kinds with no width field keep this value.
  p.width = options.trackWidth;
  // Read before the switch because the slope check on ramps needs the length.
  if (info->maxLength > 0) p.length = r.Number("length", info->defaultLength, info->minLength, info->maxLength);
  switch (p.kind) {
    case PieceKind::Straight:
    case PieceKind::TurnLeft:
    case PieceKind::TurnRight:
      p.width = r.Number("width", options.trackWidth, kMinWidth, kMaxWidth);
      break;
    case PieceKind::RampUp:
    case PieceKind::RampDown:
      p.width = r.Number("width", options.trackWidth, kMinWidth, kMaxWidth);
      p.height = r.Number("height", 2, 0.5f, 10);
      // A ramp 10 long may climb at most 5. The default height of 2 is held to the same rule, so a
      // ramp shorter than 4 has to give a lower height.
      if (p.height > p.length * kMaxSlope)
        r.Refuse("height", "is too steep: at most " + Show(p.length * kMaxSlope) + " over a length of " +
                               Show(p.length));
      break;
    case PieceKind::Narrow:
      // The track's own width is the upper limit here, not kMaxWidth.
      p.width = r.Number("width", std::max(kMinWidth, options.trackWidth / 2), kMinWidth, options.trackWidth);
      break;
    case PieceKind::SpikeWall: {
      p.width = r.Number("width", options.trackWidth / 2, 0.5f, options.trackWidth);
      p.offset = r.Number("offset", 0, -kMaxWidth, kMaxWidth);
      p.moving = r.Flag("moving", false);
      // A still wall keeps travel and speed at zero, so the checks below work for both sorts of
      // wall.
      p.travel = p.moving ? r.Number("travel", 2, 0.5f, kMaxWidth) : 0;
      p.speed = p.moving ? r.Number("speed", 2, 0.5f, 8) : 0;
      // A sliding wall covers everything from its left edge at `offset` to its right edge at
      // `offset` + `travel`, and the middle of that span is half the travel to the right. On a
      // track 6 wide, a wall of width 2 at offset -2 with travel 2 covers -3 to 1: centre -1,
      // reach 2, which just fits.
      CheckOffset(r, p.offset, (p.width + p.travel) / 2, options.trackWidth, p.offset + p.travel / 2);
      // The lanes that stay open wherever the wall is in its slide: the left one measured at its
      // leftmost position, the right one at its rightmost. One of them is enough. The wall of
      // width 2 at offset -2 on a track 6 wide leaves 0 and 2 with travel 2 and passes; with
      // travel 3 the right lane shrinks to 1 and it is refused.
      const float left = p.offset - p.width / 2 + options.trackWidth / 2;
      const float right = options.trackWidth / 2 - (p.offset + p.travel + p.width / 2);
      if (std::max(left, right) < kMinLane)
        r.Refuse("width", "leaves no lane of " + Show(kMinLane) + " to roll past the wall");
      break;
    }
    case PieceKind::Coins: {
      p.count = r.Integer("count", 1, 30, false, 5);
      p.pattern = r.Choice<CoinPattern, 3>("pattern", {"line", "zigzag", "arc"},
                                           {CoinPattern::Line, CoinPattern::Zigzag, CoinPattern::Arc},
                                           CoinPattern::Line);
      p.offset = r.Number("offset", 0, -kMaxWidth, kMaxWidth);
      // A zigzag or an arc needs room for its swing as well. On a track 6 wide the swing is 1, so
      // such a row may sit at most 1.5 off the centre line, against 2.5 for a straight line of
      // coins.
      CheckOffset(r, p.offset, (p.pattern == CoinPattern::Line ? 0 : CoinSwing(options.trackWidth)) + 0.5f,
                  options.trackWidth, p.offset);
      break;
    }
    case PieceKind::Booster:
      p.booster = r.Booster("booster", PickType::Magnet);
      [[fallthrough]];
    case PieceKind::Life:
      p.offset = r.Number("offset", 0, -kMaxWidth, kMaxWidth);
      CheckOffset(r, p.offset, 0.5f, options.trackWidth, p.offset);
      break;
    default:
      break;
  }
  // Catches fields that belong to another kind or case too, such as a height on a straight or a
  // speed on a wall that does not move.
  r.RejectUnknown();
  return p;
}

// Rules over the whole sequence: a run starts on something solid and ends at the one finish.
void CheckSequence(const std::vector<Piece>& pieces, const std::string& file) {
  if (pieces.empty()) throw Refusal{file + ": field 'pieces': needs at least a finish"};
  auto at = [&](size_t i) {
    return file + ": piece " + std::to_string(i + 1) + " (" + PieceKindName(pieces[i].kind) + "): ";
  };
  // The ball is set down on the first piece, so it must be flat ground.
  if (pieces.front().kind != PieceKind::Straight) throw Refusal{at(0) + "the track must start with a straight"};
  // With a straight required first and the finish last, the shortest level that passes has two
  // pieces.
  for (size_t i = 0; i < pieces.size(); ++i) {
    const bool last = i + 1 == pieces.size();
    if (pieces[i].kind == PieceKind::Finish && !last) throw Refusal{at(i) + "the finish must be the last piece"};
    if (last && pieces[i].kind != PieceKind::Finish) throw Refusal{at(i) + "the last piece must be the finish"};
    // Looking one piece ahead stays in range: a gap in last place has already been refused by the
    // check above.
    if (pieces[i].kind == PieceKind::Gap && pieces[i + 1].kind == PieceKind::Gap)
      throw Refusal{at(i + 1) + "a gap must land on something solid"};
  }
}

LevelDefinition ReadLevel(const Json& root, const std::string& file) {
  if (!root.is_object()) throw Refusal{file + ": must hold a JSON object"};
  FieldReader r(root, file + ": ");
  LevelDefinition level;
  // Read first, because the default name, the default world and the chest rule all follow from it.
  level.number = r.Integer("number", LevelLibrary::kFirstLevel, LevelLibrary::kLastLevel, true);
  level.name = r.Word("name", false, "Level " + std::to_string(level.number));
  level.world = r.Integer("world", 1, Worlds::kCount, false, Worlds::OfLevel(level.number));
  // Files from before the worlds coloured each level themselves.
  for (const char* old : {"sky", "theme"})
    if (r.Find(old))
      r.Refuse(old, "is given by the level's world now: name a \"world\" from 1 to " + std::to_string(Worlds::kCount) +
                        " instead, or leave it to the level's number");
  const Json empty = Json::object();

  FieldReader options(ObjectAt(r, "options", empty), file + ": ", "options.");
  const bool chestLevel = level.number % 5 == 0;
  level.options.chest = options.Flag("chest", chestLevel);
  // The flag may be left out, but when given it has to agree with the number: true for level 10,
  // false for level 11.
  if (level.options.chest != chestLevel)
    options.Refuse("chest", "the chest comes after every fifth level, so it must be " +
                                std::string(chestLevel ? "true" : "false") + " here");
  level.options.tutorial = options.Flag("tutorial", false);
  // Has to be settled before any piece is read, since pieces take default widths and limits from
  // it. The minimum of 3 keeps half the track, the default for a narrow piece, at kMinWidth or
  // more.
  level.options.trackWidth = options.Number("trackWidth", level.options.trackWidth, 3, kMaxWidth);
  level.options.kerbs = options.Flag("kerbs", false);
  options.RejectUnknown();

  const Json* pieces = r.Find("pieces");
  if (!pieces) r.Refuse("pieces", "is missing");
  if (!pieces->is_array()) r.Refuse("pieces", "must be a list of pieces, got " + Show(*pieces));
  for (size_t i = 0; i < pieces->size(); ++i) level.pieces.push_back(ReadPiece((*pieces)[i], i, file, level.options));
  r.RejectUnknown();
  // Comes last because it looks at neighbouring pieces and at both ends of the list, so it needs
  // the whole list read.
  CheckSequence(level.pieces, file);
  return level;
}

std::filesystem::path ExecutableDirectory() {
  // With the error code a failed lookup gives an empty path instead of throwing.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

namespace {

// "piece 4: field 'length': " for the path pieces, 3, length; the same words a refused field gets.
std::string Where(const std::vector<JsonText::PathStep>& path) {
  std::string where;
  std::string field;
  // Names are joined with dots and indexes put in brackets, so options, trackWidth becomes "field
  // 'options.trackWidth': ". An index straight after a leading "pieces" is turned into a position
  // counted from one instead.
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto* index = std::get_if<std::size_t>(&path[i]);
    const auto* first = std::get_if<std::string>(&path[0]);
    if (i == 1 && index && first && *first == "pieces") {
      where = "piece " + std::to_string(*index + 1) + ": ";
      // Drops the "pieces" gathered in the first step, so the next name starts the field afresh
      // without a dot before it.
      field.clear();
      continue;
    }
    if (!field.empty()) field += index ? "" : ".";
    field += index ? "[" + std::to_string(*index) + "]" : std::get<std::string>(path[i]);
  }
  // A path that ends at the piece itself gives only its position, and an empty path adds nothing
  // to the message.
  return field.empty() ? where : where + "field '" + field + "': ";
}

}  // namespace

LevelParseResult LevelLibrary::Parse(std::string_view text, const std::string& file) {
  LevelParseResult result;
  JsonText::ReadResult read = JsonText::Read(text, kLevelLimits);
  if (!read.value) {
    result.error = file + ": " + Where(read.path) + read.error;
    return result;
  }
  const Json& root = *read.value;
  try {
    // Assigned only once ReadLevel has returned, so after a refusal the level stays empty and only
    // the error is set.
    result.level = ReadLevel(root, file);
  } catch (const Refusal& refusal) {
    result.error = refusal.message;
  }
  return result;
}

LevelParseResult LevelLibrary::ReadFile(const std::filesystem::path& path) {
  const std::string file = path.string();
  // A device or a pipe would be read without end (/dev/zero) or wait for ever.
  std::error_code ec;
  // A path that does not exist passes this test and is reported as unreadable when it fails to
  // open.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    return {std::nullopt, file + ": is not a regular file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, file + ": cannot be read"};
  // One byte past the limit is enough to know the file is too large; the rest is never read.
  std::string text(kLevelLimits.maxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // The buffer starts at full size, so it is cut to the bytes that were really read; a short file
  // would otherwise carry a tail of zero bytes into the parser.
  text.resize(static_cast<std::size_t>(in.gcount()));
  LevelParseResult result = Parse(text, file);
  // A file named by number must hold that level, or the scene list would put it at the wrong index.
  int named = 0;
  // The number counts only when the name is nothing but that number, in the form FileOf looks for.
  // "07" is rebuilt as "07" and checked; "12b" scans as 12 but differs from "12", so such a file
  // may hold any level.
  const std::string stem = path.stem().string();
  if (result.level && path.extension() == ".json" && std::sscanf(stem.c_str(), "%d", &named) == 1 &&
      stem == (named < 10 ? "0" : "") + std::to_string(named) && named != result.level->number) {
    result.error = file + ": field 'number': is " + std::to_string(result.level->number) +
                   " but the file name says " + std::to_string(named);
    // Takes back the level that parsed, so a result with an error never carries one.
    result.level.reset();
  }
  return result;
}

std::vector<std::filesystem::path> LevelLibrary::Directories() {
  std::vector<std::filesystem::path> dirs;
  std::error_code ec;
  // The order matters: FileOf takes the first match, so a level beside the executable wins over
  // the same one in the source tree.
  for (const std::filesystem::path& root : {ExecutableDirectory() / "data", std::filesystem::path(ROLLWAY_SOURCE_DATA_DIR)}) {
    if (root.empty()) continue;
    const auto dir = root / "levels";
    if (std::filesystem::is_directory(dir, ec)) dirs.push_back(dir);
  }
  return dirs;
}

std::filesystem::path LevelLibrary::FileOf(int number, const std::vector<std::filesystem::path>& directories) {
  // Out of range numbers stop here, so the name below is always two digits and the extension, such
  // as "07.json" for level 7.
  if (number < kFirstLevel || number > kLastLevel) return {};
  char name[16];
  std::snprintf(name, sizeof name, "%02d.json", number);
  std::error_code ec;
  for (const auto& dir : directories)
    if (std::filesystem::is_regular_file(dir / name, ec)) return dir / name;
  return {};
}

LevelParseResult LevelLibrary::Load(int number, const std::vector<std::filesystem::path>& directories) {
  const auto path = FileOf(number, directories);
  // An empty path means either a number out of range or no such file in the directories; both get
  // this message.
  if (path.empty()) return {std::nullopt, "level " + std::to_string(number) + ": no level file"};
  return ReadFile(path);
}

}  // namespace content
