#pragma once
// The local calendar date, for the play day. Runs can fix the date (--today) to move through days; the
// fixed date is the World's in scope (engine/World.h), so two games in one process may play different days.

namespace Calendar {
// Today's local date as YYYYMMDD (e.g. 20261223), or the fixed date when one is set.
int TodayYmd();
// Fixes the date for this World's run; 0 goes back to the local clock.
void SetToday(int ymd);
}  // namespace Calendar
