#pragma once
// JSON for the game: objects keep their members in insertion order, so written text is stable.
//
// Text from outside (level files, values read back from the save) is only ever read through Read, which
// never throws: a text too large, nested too deep or holding a number no double can hold is refused with a
// message and the place it was found, so a damaged file cannot crash the game or exhaust its memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace JsonText {

struct Limits {
  std::size_t maxBytes;
  // Containers inside containers; printing or copying a value recurses this deep.
  int maxDepth;
};
// What the save's own texts (stored lists, analytics fields) may be: far above anything the game writes.
inline constexpr Limits kStoredLimits{256 * 1024, 32};

// One step of the way to a value: a member's name or an element's position.
using PathStep = std::variant<std::string, std::size_t>;

struct ReadResult {
  std::optional<Json> value;
  // Empty when the text was read; else what is wrong with it ("holds a number out of range (1e309)").
  std::string error;
  // Where the reader stopped, outermost first (["pieces", 3, "length"]); empty for the text as a whole.
  std::vector<PathStep> path;
};

ReadResult Read(std::string_view text, const Limits& limits);

// The value, or nothing when the text is refused by Read under the stored limits.
inline std::optional<Json> Parse(std::string_view text) { return Read(text, kStoredLimits).value; }

// Compact text (no spaces or line breaks), or 4-space indentation when pretty. Invalid UTF-8 in strings
// is replaced rather than thrown on, so no stored text can stop a save.
inline std::string Write(const Json& value, bool pretty = false) {
  return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

// The value as a whole number of int range; nothing for anything else (2.5, 1e12, "3").
std::optional<int> ToInt(const Json& value);

}  // namespace JsonText
