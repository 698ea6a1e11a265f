#pragma once
// JSON for the game: objects keep their members in insertion order, so written text is stable.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace JsonText {
// Compact text (no spaces or line breaks), or 4-space indentation when pretty. Invalid UTF-8 in strings
// is replaced rather than thrown on, so no stored text can stop a save.
inline std::string Write(const Json& value, bool pretty = false) {
  return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}
// The parsed value, or nothing when the text is not JSON.
inline std::optional<Json> Parse(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}
}  // namespace JsonText
