/*
 * Pins the stored text of a list, an object whose Items member holds the array, and which texts
 * are accepted when read back. Writing is compared with exact strings. Reading gives an optional,
 * so refused text has no value while an empty list is still a value. Task is a small local record
 * that exercises element conversion both ways, and QuestData does the same for one of the game's
 * own records.
 */
#include <gtest/gtest.h>

#include "core/stuff/JsonHelper.h"
#include "rewards/QuestData.h"

namespace {
using Quorvane::Stuff::JsonHelper;

struct Task {
  int id = 0;
  std::string title;
  bool operator==(const Task&) const = default;
};
// This and from_json must stay in Task's namespace, where the JSON library finds them by
// argument-dependent lookup.
void to_json(Json& json, const Task& task) { json = {{"id", task.id}, {"title", task.title}}; }
void from_json(const Json& json, Task& task) {
  // at() throws on a missing member instead of leaving the default in place; the record without a
  // title further down relies on that to be refused.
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
  // Indentation, non-ASCII letters and escaped quotes must all survive the round trip.
  EXPECT_EQ(JsonHelper::FromJson<Task>(JsonHelper::ToJson(tasks, true)), tasks);
  EXPECT_EQ(JsonHelper::FromJson<int>(" { \"Items\" : [ 0 , 3 ] } "), (std::vector<int>{0, 3}));
  // An optional without a value never equals a vector, so this tells an empty list from a failed
  // read.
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
  // One bad element refuses the whole list: [1,"a"] does not come back as just 1.
  for (const char* text : rejected) EXPECT_FALSE(JsonHelper::FromJson<int>(text).has_value()) << text;
  EXPECT_FALSE(JsonHelper::FromJson<Task>(R"({"Items":[{"id":1}]})").has_value()) << "a record missing a member";
}

// A damaged or hand-made save must not crash the reader: too deep, too large or out of range is no list.
TEST(JsonHelper, StoredTextPastTheReadersLimitsFails) {
  // 1e309 is past the largest double, about 1.8e308. The second text nests 70,000 arrays, and the
  // third holds a string of 307,200 characters.
  const std::string rejected[] = {
      R"({"Items":[1e309]})",
      R"({"Items":)" + std::string(70000, '[') + std::string(70000, ']') + "}",
      R"({"Items":[")" + std::string(300 * 1024, 'x') + R"("]})",
  };
  for (const std::string& text : rejected)
    EXPECT_FALSE(JsonHelper::FromJson<int>(text).has_value()) << text.substr(0, 40);
  // 4294967296 is 2^32, which would become 0 if cut to 32 bits and pass for real progress.
  for (const char* quest : {R"({"Items":[{"index":1,"current":4294967296}]})",
                            R"({"Items":[{"index":1,"current":1e300}]})", R"({"Items":[{"index":-1e12,"current":0}]})"})
    EXPECT_FALSE(JsonHelper::FromJson<QuestData>(quest).has_value()) << quest;
  // Only the range is limited, not the sign: -3 is read back unchanged.
  EXPECT_EQ(JsonHelper::FromJson<QuestData>(R"({"Items":[{"index":2,"current":-3}]})")->at(0).current, -3);
}

}  // namespace
