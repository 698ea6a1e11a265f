/*
 * Pins the stored text of a list, an object whose Items member holds the array, in both
 * directions. Lists of ints and of Task records pass through the same ToJson and FromJson; for
 * records the library finds the two free functions below by argument lookup. FromJson hands back
 * an optional, so an empty list and unusable text stay distinct.
 */
#include <gtest/gtest.h>

#include "core/stuff/JsonHelper.h"

namespace {
using Quorvane::Stuff::JsonHelper;

struct Task {
  int id = 0;
  std::string title;
  bool operator==(const Task&) const = default;
};
void to_json(Json& json, const Task& task) { json = {{"id", task.id}, {"title", task.title}}; }
// A missing member makes at throw, so a record with only an id is refused instead of becoming a
// Task with a blank title.
void from_json(const Json& json, Task& task) {
  json.at("id").get_to(task.id);
  json.at("title").get_to(task.title);
}

TEST(JsonHelper, CompactAndPrettyForms) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{0, 3}), R"({"Items":[0,3]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{0}), R"({"Items":[0]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{0, 3}, true),
            "{\n    \"Items\": [\n        0,\n        3\n    ]\n}");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<Task>{{2, "coins"}}),
            R"({"Items":[{"id":2,"title":"coins"}]})") << "record members keep their written order";
}

TEST(JsonHelper, ReadsBackWhatItWrites) {
  const std::vector<Task> tasks = {{1, "coins"}, {2, "ключ \"quoted\""}};
  // An empty optional never equals a vector, so a failed read fails this comparison too.
  EXPECT_EQ(JsonHelper::FromJson<Task>(JsonHelper::ToJson(tasks, true)), tasks);
  EXPECT_EQ(JsonHelper::FromJson<int>(" { \"Items\" : [ 0 , 3 ] } "), (std::vector<int>{0, 3}));
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[]})"), std::vector<int>{});
}

TEST(JsonHelper, TextThatIsNotAStoredListFails) {
  const char* rejected[] = {
      "",                                   // an absent key reads as empty text
      "not json",
      "[0,3]",                              // a bare array, not the wrapper
      "{}",
      R"({"Items":3})",
      R"({"items":[0]})",                   // member names are case-sensitive
      R"({"Items":[1,"a"]})",
      R"({"Items":[1.5]})",                 // would truncate to 1
      R"({"Items":[9999999999]})",          // does not fit an int
      R"({"Items":[0,3])",                  // cut short
  };
  // Streams the text itself, so a failure names its row.
  for (const char* text : rejected) EXPECT_FALSE(JsonHelper::FromJson<int>(text).has_value()) << text;
  EXPECT_FALSE(JsonHelper::FromJson<Task>(R"({"Items":[{"id":1}]})").has_value()) << "a record missing a member";
}

}  // namespace
