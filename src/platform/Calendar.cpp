/*
 * Maps dates packed as YYYYMMDD integers to a running day count and back, and takes weekdays from
 * that count; only ValidDate checks its input.
 */
#include "platform/Calendar.h"

#include <cstdio>

namespace Calendar {

bool ValidDate(int ymd) {
  const int y = ymd / 10000, m = ymd / 100 % 100, d = ymd % 100;
  // The month must pass here before it indexes kDays.
  if (y < 1970 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap);
}

// Days since 1970-01-01 (Howard Hinnant's days_from_civil).
int64_t DayNumber(int ymd) {
  int64_t y = ymd / 10000;
  const int64_t m = ymd / 100 % 100, d = ymd % 100;
  // Years start in March here, so a leap day comes last and moves no other date.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days since 1 March: January has month index 10, so 1 January gives (1530 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int FromDayNumber(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  // Takes out leap days first: the era's last day, 146096, becomes 145999 and gives year 399, not
  // 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return static_cast<int>(y * 10000 + m * 100 + d);
}

// 1970-01-01 was a Thursday.
int Weekday(int ymd) { return static_cast<int>(((DayNumber(ymd) + 3) % 7 + 7) % 7) + 1; }

std::string DateText(int ymd) {
  char text[16];
  // The remainders bound each field, so the text fits the buffer for any int.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd / 10000 % 10000, ymd / 100 % 100, ymd % 100);
  return text;
}

}  // namespace Calendar
