#pragma once
// The local calendar date, for the play day. Runs can fix the date (--today) to move through days; the
// fixed date is the World's in scope (engine/World.h), so two games in one process may play different days.
// Dates are YYYYMMDD integers; their arithmetic (proleptic Gregorian) is whole numbers, the same on every device.

#include <cstdint>
#include <string>

namespace Calendar {
// Today's local date as YYYYMMDD (e.g. 20261223), or the fixed date when one is set.
int TodayYmd();
// Fixes the date for this World's run; 0 goes back to the local clock.
void SetToday(int ymd);

// Whether `ymd` is a real date from 1970 to 9999.
bool ValidDate(int ymd);
// Days since 1970-01-01, and back.
int64_t DayNumber(int ymd);
int FromDayNumber(int64_t days);
// 1 for Monday to 7 for Sunday.
int Weekday(int ymd);
// "2027-01-05".
std::string DateText(int ymd);
}  // namespace Calendar
