// The agent's answers written as text: numbers at four decimals, read back as floats; separators in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/AnswerText.h"
#include "platform/Json.h"

namespace {

TEST(AnswerText, NumbersKeepFourDecimalsAndReadBackAsFloats) {
  // A null `text` skips the exact comparison: 1e300 is only parsed and compared by value. -0.00001
  // rounds to zero at four decimals and must lose its sign, while -2 gains ".0" so that JSON reads
  // a float, not an integer.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0.0"},         {-0.00001, "0.0"},     {1.5, "1.5"},     {-0.0003, "-0.0003"},
               {12.34567, "12.3457"}, {-2, "-2.0"},        {1e13, "10000000000000.0"}, {-7.00005, "-7.0001"},
               {1e300, nullptr}};
  for (const auto& c : cases) {
    app::AnswerText out;
    out.Number(c.value);
    if (c.text) {
      EXPECT_EQ(out.text(), c.text) << c.value;
    }
    const Json read = Json::parse(out.text());
    EXPECT_TRUE(read.is_number_float()) << out.text();
    // Dividing both sides by the larger of 1 and the magnitude makes the tolerance absolute for
    // small values and relative for large ones.
    EXPECT_NEAR(read.get<double>() / std::max(1.0, std::abs(c.value)), c.value / std::max(1.0, std::abs(c.value)),
                1e-4);
  }
}

TEST(AnswerText, MembersAndElementsAreSeparatedAtEveryDepth) {
  app::AnswerText out;
  out.BeginObject().Key("a").Int(1).Key("b").BeginArray().BeginObject().Key("c").Bool(true).EndObject();
  out.BeginObject().EndObject().Vec({1, 2, 3}).EndArray().Key("d").String("say \"hi\"\n").Key("e").Null();
  out.EndObject();
  EXPECT_EQ(out.text(), R"({"a":1,"b":[{"c":true},{},[1.0,2.0,3.0]],"d":"say \"hi\"\u000a","e":null})");
  EXPECT_EQ(Json::parse(out.text())["d"], "say \"hi\"\n");
  // Clearing must also forget the pending separator, or the reused writer would begin with a
  // comma.
  out.Clear();
  out.BeginArray().Int(1).EndArray();
  EXPECT_EQ(out.text(), "[1]");
}

}  // namespace
