// The Daily Run over consecutive dates: each date proven as the game proves it (app/DailyProof.h), printed as the
// README's table: date, weekday's difficulty and band, seeds tried, the expert's winning time and the newcomers'
// first tries. Exits 1 when a date finds no seed.
// `bench_DailyBench [--from YYYYMMDD] [--days N]` (default 60 days from 2027-01-04, a Monday).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/DailyProof.h"
#include "platform/Calendar.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  int from = 20270104, days = 60;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--from" && Calendar::ValidDate(value)) from = value;
    else if (flag == "--days" && value > 0) days = value;
    else {
      std::fprintf(stderr, "usage: %s [--from YYYYMMDD] [--days N]\n", argv[0]);
      return 2;
    }
  }
  Log::SetQuiet(true);
  const auto start = std::chrono::steady_clock::now();
  std::printf("| date | difficulty | band | seed tries | expert | newcomers' first tries | par |\n"
              "|---|---|---|---|---|---|---|\n");
  int failed = 0;
  for (int d = 0; d < days; ++d) {
    const int date = Calendar::FromDayNumber(Calendar::DayNumber(from) + d);
    const content::DailyPlan plan = content::PlanDay(date);
    std::ostringstream trace;
    const auto proof = app::ProveDay(date, trace);
    if (!proof) {
      ++failed;
      std::printf("| %s | %d | %d-%d | none of %d | - | - | - |\n", Calendar::DateText(date).c_str(), plan.difficulty,
                  plan.bandLow, plan.bandHigh, content::kDailySeedTries);
      continue;
    }
    std::printf("| %s | %d | %d-%d | %d | %.1f s | %d/%d | %d s |\n", Calendar::DateText(date).c_str(),
                proof->difficulty, plan.bandLow, plan.bandHigh, proof->tries, proof->expertMs / 1000.0,
                proof->newcomerWins, proof->newcomers, proof->parSeconds);
    std::fflush(stdout);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n%d dates in %.1f s, %d without a track\n", days, wall, failed);
  return failed == 0 ? 0 : 1;
}
