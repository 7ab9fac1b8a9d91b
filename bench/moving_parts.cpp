// Platforms and conveyors at the end of a move, on a 9x9 level with a
// platform going back and forth, one going round and a 16-cell belt: their
// cycle-end steps alone (both due at every run), and a whole move of play on
// that level. Boards come from many seeds and the moves from a seeded
// player; a board is built afresh (untimed) when it has ended or has no move.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WholeMove.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"

namespace {

using namespace playtest;
using core::controllers::conveyor::ConveyorController;
using core::controllers::platform::PlatformController;

std::string positions(const std::vector<std::pair<int, int>>& list) {
  std::string out = "[";
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) inside
  // std::string's insert for a literal + a temporary string.
  for (const auto& [x, y] : list) {
    if (out.size() > 1) out += ",";
    out += "{\"x\":";
    out += std::to_string(x);
    out += ",\"y\":";
    out += std::to_string(y);
    out += "}";
  }
  return out + "]";
}

// Two platforms on rows 1 to 4 and a belt round the 6 x 4 rectangle at (2,5).
std::shared_ptr<vantrel::DataSources> movingLevel() {
  const std::set<std::pair<int, int>> holes{{2, 4}, {3, 4}, {4, 4}, {7, 1}, {7, 2}, {6, 2}};
  std::vector<std::pair<int, int>> belt;
  for (int x = 2; x <= 7; ++x) belt.emplace_back(x, 5);
  for (int y = 6; y <= 8; ++y) belt.emplace_back(7, y);
  for (int x = 6; x >= 2; --x) belt.emplace_back(x, 8);
  for (int y = 7; y >= 6; --y) belt.emplace_back(2, y);
  std::string cells;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      std::string cfg = holes.count({x, y}) ? "\"isNull\":1" : "\"random_type\":1";
      if (x == 0 && y == 4)
        cfg += ",\"platformData\":{\"id\":1,\"typeActivation\":1,\"typeMove\":2,\"speed\":1,\"period\":1,\"path\":" +
               positions({{1, 4}, {2, 4}, {3, 4}}) + ",\"union\":" + positions({{1, 4}}) + "}";
      if (x == 6 && y == 1)
        cfg += ",\"platformData\":{\"id\":2,\"typeActivation\":1,\"typeMove\":3,\"speed\":1,\"period\":1,\"path\":" +
               positions({{7, 1}, {7, 2}, {6, 2}}) + "}";
      if (x == 2 && y == 5)
        cfg += ",\"conveyorData\":{\"id\":1,\"typeActivation\":1,\"speed\":1,\"period\":1,\"path\":" +
               positions(std::vector<std::pair<int, int>>(belt.begin() + 1, belt.end())) + "}";
      if (!cells.empty()) cells += ",";
      cells += "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"cfg\":{" + cfg + "}}";
    }
  const std::string text =
      "{\"schema\":{\"width\":9,\"height\":9,\"activeWidth\":9,\"activeHeight\":9,\"cells\":[" + cells +
      "]},\"balance\":{\"stones\":{\"stones\":[{\"type\":\"red\",\"percent\":25,\"level\":1},"
      "{\"type\":\"blue\",\"percent\":25,\"level\":1},{\"type\":\"green\",\"percent\":25,\"level\":1},"
      "{\"type\":\"yellow\",\"percent\":25,\"level\":1}]}},"
      "\"requirements\":[{\"type\":\"moves\",\"count\":25},{\"type\":\"scores\",\"count\":1000000}],"
      "\"stars\":{\"bronze\":1000,\"silver\":2000,\"gold\":3000},\"saveColor\":true}";
  auto level = std::make_shared<vantrel::DataSources>();
  level->parseData(text);
  m3::HeadlessGame::prepare(*level);
  return level;
}

constexpr int LEVEL_NUMBER = 61;

void BM_PlatformsAndConveyorCycleEnd(benchmark::State& state) {
  auto level = movingLevel();
  std::vector<std::unique_ptr<PlayedLevel>> boards;
  for (int seed = 1; seed <= 64; ++seed) {
    boards.push_back(std::make_unique<PlayedLevel>(*level, LEVEL_NUMBER, seed));
    boards.back()->settle();
  }
  std::size_t next = 0;
  long runs = 0;
  for (auto _ : state) {
    PlayedLevel& board = *boards[next];
    // Both due: one more move since each last moved.
    board.counter->addCounterValue("move_count", 1);
    const std::string platforms = board.factory->platformController->executeCycleEndMechanic();
    const std::string conveyors = board.factory->conveyorController->executeCycleEndMechanic();
    benchmark::DoNotOptimize(platforms.data());
    benchmark::DoNotOptimize(conveyors.data());
    next = (next + 1) % boards.size();
    if (++runs % 256 == 0) {
      // The move actions they filed are played out of the timing.
      state.PauseTiming();
      for (auto& played : boards) played->settle();
      state.ResumeTiming();
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_PlatformsAndConveyorCycleEnd)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_WholeMoveWithMovingParts(benchmark::State& state) {
  benchsupport::wholeMoves(state, *movingLevel(), LEVEL_NUMBER);
}
BENCHMARK(BM_WholeMoveWithMovingParts)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
