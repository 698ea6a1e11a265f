#pragma once
// The local calendar date, for the play day. Runs can fix the date (--today) to move through days.

namespace Calendar {
// Today's local date as YYYYMMDD (e.g. 20261223), or the fixed date when one is set.
int TodayYmd();
// Fixes the date for this run; 0 goes back to the local clock.
void SetToday(int ymd);
}  // namespace Calendar
