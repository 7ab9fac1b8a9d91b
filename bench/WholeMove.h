#pragma once
// One whole move per iteration on a level: the seeded player's swap, its
// explosions, falls and cascades, until the board has settled. A level is
// built afresh (untimed, from the next seed) when it has ended or has no move
// left, so boards come from many seeds.
#include <benchmark/benchmark.h>

#include <memory>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"

namespace benchsupport {

inline void wholeMoves(benchmark::State& state, const vantrel::DataSources& level, int number) {
  using namespace playtest;
  using namespace vantrel::game;
  generators::RandomGenerator choice;
  choice.initSeed(number);
  std::unique_ptr<PlayedLevel> played;
  int seed = 1;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayedLevel::CombinationList moves;
    while (!played || played->status() != 0 || played->movesLeft() <= 0 ||
           (moves = played->field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance)).empty()) {
      played.reset();
      played = std::make_unique<PlayedLevel>(level, number, seed++);
      played->settle();
    }
    const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
    GameStonePtr stone = move->stone()->sharedFromThis<GameStone>();
    const Direction* direction = move->direction();
    moves.clear();
    const int before = played->timeline->currentFrame();
    state.ResumeTiming();
    played->drag(stone, direction);
    played->settle();
    benchmark::DoNotOptimize(played->field.get());
    frames += played->timeline->currentFrame() - before;
  }
  state.counters["frames/move"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["boards"] = seed - 1;
}

}  // namespace benchsupport
