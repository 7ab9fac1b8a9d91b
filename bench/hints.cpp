// The move analysis on the 9x9 demo levels: one trial move on the headless
// board copy (align, play at 30 times speed on the display clock, restore),
// and one whole analysis of at most 25 candidates with its pauses on the
// level's timeline and the tween clock stepped over (display frames of
// 0.06 s). Boards come from many seeds; heap allocations are counted per
// warm trial move.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "pollek/support/PlayedLevel.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace {

using namespace playtest;
using vantrel::game::unitTest::CloneGameBuilder;
using vantrel::game::unitTest::behaviorPatterns::CombinationData;
using vantrel::game::unitTest::behaviorPatterns::HintsManager;

// One played level with a clock of its own. The current juggler and the tween engine are shared by
// all boards, and building a board takes both over, so code that holds several must make a board's
// juggler current before driving it.
struct Board {
  Board(const vantrel::DataSources& level, int number, int seed) {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    game = std::make_unique<PlayedLevel>(level, number, seed);
    hints = game->injector->getInstance<HintsManager>().get();
    // The analysis is stopped before the board settles, and the moves are read only afterwards,
    // when the stones lie where the trials will find them.
    hints->stopAnalyzeCombinations();
    game->settle();
    builder = hints->getCloneGameBulder();
    moves = game->possibleMoves();
  }
  // The game goes while its juggler still exists, then the current pointer is cleared so that it
  // does not outlive the juggler. This leaves no current juggler, even if another board's had been
  // set.
  ~Board() {
    game.reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // Declared before the game, so it is destroyed after it.
  lumen::animation::Juggler juggler;
  std::unique_ptr<PlayedLevel> game;
  HintsManager* hints = nullptr;
  CloneGameBuilder* builder = nullptr;
  PlayedLevel::CombinationList moves;
};

// Seeds tried, not boards kept.
constexpr int BOARDS = 40;

void BM_TrialMove(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  auto level = demoLevel(number);
  std::vector<std::unique_ptr<Board>> boards;
  for (int seed = 1; seed <= BOARDS; ++seed) {
    auto board = std::make_unique<Board>(*level, number, seed);
    // Boards without a move or a builder are dropped; the timed loop divides by the number of
    // moves and uses the builder unchecked.
    if (!board->moves.empty() && board->builder) boards.push_back(std::move(board));
  }
  int done = 0;
  auto onDone = CloneGameBuilder::CompleteCallback::lambda([&done](std::shared_ptr<CombinationData>) { ++done; });
  // Warm every board's copy with each of its moves once.
  for (auto& board : boards) {
    lumen::animation::Juggler::setCurrent(&board->juggler);
    board->builder->setCallback(onDone);
    board->builder->activate();
    for (const auto& move : board->moves) {
      // Noted before the start, so a trial that completes at once is seen too. The wait ends when
      // the callback raises done, or after 600 frames, ten seconds of display time.
      const int before = done;
      board->builder->startCreateCombinationData(move);
      for (int n = 0; n < 600 && done == before; ++n) board->juggler.advanceTime(1.0f / 60.0f);
    }
  }
  std::size_t next = 0;
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    Board& board = *boards[next % boards.size()];
    // Walks all boards before going on to the next move. With 40 boards, next 39 is board 39 with
    // move 0, and next 40 is board 0 with its second move, if it has one.
    const auto& move = board.moves[(next / boards.size()) % board.moves.size()];
    ++next;
    lumen::animation::Juggler::setCurrent(&board.juggler);
    const long heap = testsupport::allocations.load();
    const int before = done;
    board.builder->startCreateCombinationData(move);
    for (int n = 0; n < 600 && done == before; ++n) {
      board.juggler.advanceTime(1.0f / 60.0f);
      ++frames;
    }
    allocations += testsupport::allocations.load() - heap;
  }
  state.counters["allocs/move"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["frames/move"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["boards"] = static_cast<double>(boards.size());
  // The boards go while done still exists, because their callbacks refer to it. Left to scope
  // exit, they would outlive it.
  boards.clear();
}
// The fixed count avoids repeating the costly set-up to find one. With at most 40 boards, each
// gets at least 75 trials.
BENCHMARK(BM_TrialMove)->Arg(4)->Arg(8)->Arg(12)->Arg(41)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_WholeAnalysis(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  auto level = demoLevel(number);
  std::vector<std::unique_ptr<Board>> boards;
  for (int seed = 1; seed <= BOARDS; ++seed) {
    auto board = std::make_unique<Board>(*level, number, seed);
    if (!board->moves.empty() && board->builder) boards.push_back(std::move(board));
  }
  std::size_t next = 0;
  long candidates = 0;
  for (auto _ : state) {
    Board& board = *boards[next++ % boards.size()];
    lumen::animation::Juggler::setCurrent(&board.juggler);
    board.hints->startAnalyzeCombinations();
    // Stops when the analysis ends, or after 10000 frames, which is 600 seconds of display time.
    for (int n = 0; n < 10000 && board.hints->analyzing(); ++n) board.juggler.advanceTime(0.06f);
    candidates += static_cast<long>(board.hints->getCombinations()->size());
  }
  state.counters["candidates"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
  boards.clear();
}
// At least five analyses a board; the first on each is timed as well, with no warm-up.
BENCHMARK(BM_WholeAnalysis)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
