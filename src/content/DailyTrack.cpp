#include "content/DailyTrack.h"

#include "platform/Calendar.h"
#include "profile/DailyRecord.h"

namespace content {

namespace {

struct WeekdayRow {
  int difficulty, bandLow, bandHigh;
};
// Monday to Sunday. The bands follow what the newcomer pilots measured on generated tracks of each difficulty
// (about nine first tries in ten up to difficulty 5 and at 7, seven at 6, four at 8): wide enough that most
// dates find a seed in a try or two, narrow enough that Monday is a warm-up and Sunday a challenge. Sunday
// skips 7, which newcomers find no harder than 5.
constexpr WeekdayRow kWeek[] = {
    {1, 8, 10}, {2, 7, 10}, {3, 7, 10}, {4, 6, 10}, {5, 6, 10}, {6, 5, 9}, {8, 3, 6},
};

// SplitMix64: a whole-number mix that spreads neighbouring dates over the whole range.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

DailyPlan PlanDay(int date) {
  const WeekdayRow& row = kWeek[Calendar::Weekday(date) - 1];
  return {date, row.difficulty, row.bandLow, row.bandHigh};
}

uint64_t DailySeed(int date, int attempt) {
  return Mix(Mix(static_cast<uint64_t>(date)) + static_cast<uint64_t>(attempt));
}

}  // namespace content
