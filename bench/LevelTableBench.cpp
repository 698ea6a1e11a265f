// Cost of building every shipped level's track, and the README's level table: for each level its length along
// the centre line the builder lays, the piece kinds it is the first to use, the coins on it and, given the log
// of an autopilot run (--autopilot-log=FILE, from `rollway --headless --autoplay --log FILE`), the time the
// autopilot took to win it.

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelBuilder.h"
#include "content/LevelLibrary.h"
#include "content/TrackPath.h"
#include "engine/World.h"

namespace {

std::vector<content::LevelDefinition> ShippedLevels() {
  std::vector<content::LevelDefinition> levels;
  for (int n = content::LevelLibrary::kFirstLevel; n <= content::LevelLibrary::kLastLevel; ++n)
    if (auto parsed = content::LevelLibrary::Load(n); parsed.level) levels.push_back(*parsed.level);
  return levels;
}

// Length of the centre line the builder lays for `level`.
float TrackLength(const content::LevelDefinition& level) {
  engine::World world;
  engine::World::Scope inWorld(world);
  float length = 0;
  world.Build([&] {
    content::TrackBuild build;
    content::BuildTrack(level, build);
    const auto& points = build.path->points;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i].position - points[i - 1].position).Magnitude();
  });
  return length;
}

void BM_BuildEveryLevelTrack(benchmark::State& state) {
  const std::vector<content::LevelDefinition> levels = ShippedLevels();
  for (auto _ : state)
    for (const content::LevelDefinition& level : levels) benchmark::DoNotOptimize(TrackLength(level));
  state.SetLabel(std::to_string(levels.size()) + " levels");
}
BENCHMARK(BM_BuildEveryLevelTrack)->Unit(benchmark::kMillisecond);

// The autopilot's winning time per level, from its "Autopilot level N: won in S s" lines.
std::map<int, int> AutopilotTimes(const std::string& logFile) {
  std::map<int, int> times;
  std::ifstream in(logFile);
  const std::regex won(R"(Autopilot level (\d+): won in (\d+) s)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, won)) times[std::stoi(m[1])] = std::stoi(m[2]);
  return times;
}

// A ramp at least this long counts as a long ramp.
constexpr float kLongRamp = 20;

// Plain pieces (straights, coins, checkpoints, the finish) introduce nothing worth a column.
bool Notable(content::PieceKind kind) {
  using content::PieceKind;
  return kind != PieceKind::Straight && kind != PieceKind::Coins && kind != PieceKind::Checkpoint &&
         kind != PieceKind::Finish && kind != PieceKind::TurnLeft && kind != PieceKind::TurnRight;
}

void PrintTable(const std::string& logFile) {
  const std::map<int, int> times = logFile.empty() ? std::map<int, int>{} : AutopilotTimes(logFile);
  std::set<std::string> seen;
  std::printf("| level | length | pieces introduced | autopilot time | coins available |\n|---|---|---|---|---|\n");
  for (const content::LevelDefinition& level : ShippedLevels()) {
    std::string introduced;
    int coins = 0;
    for (const content::Piece& piece : level.pieces) {
      if (piece.kind == content::PieceKind::Coins) coins += piece.count;
      std::string name = content::PieceKindName(piece.kind);
      if (piece.kind == content::PieceKind::SpikeWall && piece.moving) name = "moving spike_wall";
      const bool ramp = piece.kind == content::PieceKind::RampUp || piece.kind == content::PieceKind::RampDown;
      if (ramp && piece.length >= kLongRamp) name = "long ramp";
      if (piece.kind == content::PieceKind::Booster) {
        std::string booster(Name(piece.booster));
        for (char& c : booster) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name = booster + " booster";
      }
      if (!Notable(piece.kind) || !seen.insert(name).second) continue;
      introduced += (introduced.empty() ? "" : ", ") + name;
    }
    const auto time = times.find(level.number);
    std::printf("| %d | %.0f | %s | %s | %d |\n", level.number, TrackLength(level),
                introduced.empty() ? "-" : introduced.c_str(),
                time == times.end() ? "-" : (std::to_string(time->second) + " s").c_str(), coins);
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kLogFlag = "--autopilot-log=";
  std::string logFile;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(kLogFlag)) logFile = arg.substr(kLogFlag.size());
    else rest.push_back(argv[i]);
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable(logFile);
  return 0;
}
