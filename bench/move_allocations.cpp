// The heap allocations of one whole move on each 9x9 demo level, the same
// seeded moves as the whole-move benchmark plays: a warm move should make
// none. Apart from that benchmark, as counting every allocation costs time.
#include <benchmark/benchmark.h>

#include "WholeMove.h"
#include "pollek/support/PlayedLevel.h"
#include "support/CountingAllocator.h"

static void BM_WholeMoveAllocations(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  benchsupport::wholeMoves(state, *playtest::demoLevel(number), number);
}

int main(int argc, char** argv) {
  benchsupport::countedAllocations = &testsupport::allocations;
  benchsupport::registerNineByNine("BM_WholeMoveAllocations", BM_WholeMoveAllocations);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
