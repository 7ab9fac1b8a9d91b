// One whole move of play on each 9x9 demo level: the player's swap, its
// explosions, falls and cascades, until the board has settled, driven
// through the level's timeline frame by frame as play drives it. Boards
// come from many seeds and the moves from a seeded player; a level is built
// afresh (untimed) when it has ended or has no move left.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/Cc.h"
#include "WholeMove.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"

static void BM_WholeMove(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  benchsupport::wholeMoves(state, *playtest::demoLevel(number), number);
}

// The largest board a level may describe, every cell a random stone, with
// the largest active area and a camera on each screen of it: a move there
// must stay well under 100 ms.
namespace {
void BM_WholeMove_largestBoard(benchmark::State& state) {
  using vantrel::dataSourcesObjs::LevelSizeDataSource;
  const int width = LevelSizeDataSource::MAX_WIDTH;
  const int height = LevelSizeDataSource::MAX_HEIGHT;
  const int screen = LevelSizeDataSource::MAX_ACTIVE_HEIGHT;
  std::string cells;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      cells += std::string(cells.empty() ? "" : ",") + "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               ",\"cfg\":{\"random_type\":1}}";
  std::string cameras;
  for (int y = 0; y + screen <= height; y += screen)
    cameras += std::string(cameras.empty() ? "" : ",") + "{\"posX\":0,\"posY\":" + std::to_string(y) + "}";
  vantrel::DataSources level;
  level.parseData("{\"schema\":{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                  ",\"activeWidth\":" + std::to_string(LevelSizeDataSource::MAX_ACTIVE_WIDTH) +
                  ",\"activeHeight\":" + std::to_string(screen) + ",\"cells\":[" + cells +
                  "]},\"balance\":{\"stones\":{\"stones\":[{\"type\":\"red\",\"percent\":25,\"level\":1},"
                  "{\"type\":\"blue\",\"percent\":25,\"level\":1},{\"type\":\"green\",\"percent\":25,\"level\":1},"
                  "{\"type\":\"yellow\",\"percent\":25,\"level\":1}]}},"
                  "\"requirements\":[{\"type\":\"moves\",\"count\":50},{\"type\":\"scores\",\"count\":100000000}],"
                  "\"cameras\":{\"mode\":\"default\",\"cameras\":[" + cameras + "]}}");
  if (const std::string problem = level.unplayableReason(1); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  m3::HeadlessGame::prepare(level);
  benchsupport::wholeMoves(state, level, 1);
}
BENCHMARK(BM_WholeMove_largestBoard)->Unit(benchmark::kMillisecond)->Iterations(100);
}  // namespace

// Every 9x9 demo level, found by its size (so a new one is timed too), once
// the libraries' own start-up has run.
int main(int argc, char** argv) {
  benchsupport::registerNineByNine("BM_WholeMove", BM_WholeMove);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
