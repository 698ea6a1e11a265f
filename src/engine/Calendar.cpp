#include "platform/Calendar.h"

#include <ctime>

#include "platform/WorldOwned.h"

namespace Calendar {
namespace {
// Each World's own date, so two games in one process may play different days.
WorldOwned<int> fixedYmd;
}

int TodayYmd() {
  if (fixedYmd) return fixedYmd;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void SetToday(int ymd) { fixedYmd = ymd; }
}  // namespace Calendar
