#pragma once
// Stored lists are written as an object with one member, "Items": the skins 0 and 3 read {"Items":[0,3]}.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace Quorvane::Stuff {

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
  };

  // The Items of a stored list; nothing when the text is not an object whose "Items" is an array of T
  // (callers log and fall back).
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view text);
  // Compact form: {"Items":[0,3]}.
  template <class T>
  static std::string ToJson(const std::vector<T>& items) { return ToJson(items, false); }
  // Pretty form indents by four spaces, one element a line.
  template <class T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint);

 private:
  template <class T>
  static bool Fits(const Json& element);
};

template <class T>
std::optional<std::vector<T>> JsonHelper::FromJson(std::string_view text) {
  const std::optional<Json> parsed = JsonText::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto items = parsed->find("Items");
  if (items == parsed->end() || !items->is_array()) return std::nullopt;
  Wrapper<T> wrapper;
  wrapper.Items.reserve(items->size());
  try {
    for (const Json& element : *items) {
      if (!Fits<T>(element)) return std::nullopt;
      wrapper.Items.push_back(element.get<T>());
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return std::move(wrapper.Items);
}

template <class T>
std::string JsonHelper::ToJson(const std::vector<T>& items, bool prettyPrint) {
  Json object = Json::object();
  object["Items"] = items;
  return JsonText::Write(object, prettyPrint);
}

// nlohmann would quietly truncate 2.5 or 1e12 into an int; a stored list holding those is not ours.
template <class T>
bool JsonHelper::Fits(const Json& element) {
  if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (!element.is_number_integer()) return false;
    return element.is_number_unsigned() ? std::in_range<T>(element.get<std::uint64_t>())
                                        : std::in_range<T>(element.get<std::int64_t>());
  } else {
    return true;
  }
}

}  // namespace Quorvane::Stuff
