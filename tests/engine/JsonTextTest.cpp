// The game's JSON reader: the same values, in the same order, as nlohmann's own reader would give, for small
// objects and for ones large enough to be indexed, names given twice included (the save's compact text
// depends on that order).
#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"

namespace {

// An object of `count` members k0, k1, ..., with k1 and the last one named again at the end.
std::string ObjectWithRepeats(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k1\":[1,{\"a\":2,\"a\":3}],\"k" + std::to_string(count - 1) + "\":\"last\"}";
  return text;
}

TEST(JsonText, ReadsAsNlohmannDoesWhateverTheMemberCount) {
  for (const std::string& text : {ObjectWithRepeats(3), ObjectWithRepeats(16), ObjectWithRepeats(17),
                                  ObjectWithRepeats(2000), std::string(R"({"b":1,"a":{"z":0,"y":[]},"b":2})"),
                                  "[" + ObjectWithRepeats(40) + "," + ObjectWithRepeats(5) + "]"}) {
    const JsonText::ReadResult read = JsonText::Read(text, {1 << 20, 8});
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(JsonText::Write(*read.value), Json::parse(text).dump()) << text.substr(0, 60);
  }
}

TEST(JsonText, RefusalInALargeObjectNamesTheMember) {
  std::string text = "{";
  for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":0,";
  text += "\"deep\":[[[1]]]}";
  const JsonText::ReadResult read = JsonText::Read(text, {1 << 20, 3});
  EXPECT_FALSE(read.value);
  EXPECT_EQ(read.error, "nests deeper than 3 levels");
  ASSERT_EQ(read.path.size(), 3u);
  EXPECT_EQ(std::get<std::string>(read.path[0]), "deep");
}

}  // namespace
