// The level's clock with a few hundred scheduled actions: filing them over
// three seconds of frames and playing them out, a steady cascade of
// actions that each schedule their successor, as mechanics' chains do, and
// a replay whose records all share one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayBaseAction.h"

namespace {

using vantrel::game::timeline::BaseAction;
using vantrel::game::timeline::GameTimeline;

class Count : public BaseAction {
 public:
  void execute() override { ++runs; }
  long runs = 0;
};

class Chain : public BaseAction {
 public:
  explicit Chain(GameTimeline& timeline, float delay) : _timeline(timeline), _delay(delay) {}
  void execute() override {
    ++runs;
    _timeline.addAction(_self.lock(), _delay);
  }
  void self(const std::shared_ptr<Chain>& me) { _self = me; }
  long runs = 0;

 private:
  GameTimeline& _timeline;
  float _delay;
  std::weak_ptr<Chain> _self;
};

void BM_FileAndPlay(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<Count>> actions;
  for (int i = 0; i < count; ++i) actions.push_back(std::make_shared<Count>());
  auto timeline = std::make_shared<GameTimeline>();
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) timeline->addAction(actions[static_cast<std::size_t>(i)], 0.01f * static_cast<float>(i % 300 + 1));
    // Three seconds of display frames at 60 per second.
    for (int f = 0; f < 181; ++f) timeline->advanceTime(1.0f / 60);
  }
  benchmark::DoNotOptimize(actions[0]->runs);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FileAndPlay)->Arg(100)->Arg(300)->Arg(1000);

void BM_ChainedCascade(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto timeline = std::make_shared<GameTimeline>();
  std::vector<std::shared_ptr<Chain>> chains;
  for (int i = 0; i < count; ++i) {
    auto chain = std::make_shared<Chain>(*timeline, 0.01f * static_cast<float>(i % 30 + 1));
    chain->self(chain);
    chains.push_back(chain);
    timeline->addAction(chain, 0.01f * static_cast<float>(i % 30 + 1));
  }
  for (auto _ : state) timeline->playNextFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChainedCascade)->Arg(300);

// A record the replay plays back: counted, nothing else.
class Record : public vantrel::game::timeline::ReplayBaseAction {
 public:
  void execute() override { ++runs; }
  long runs = 0;
};

// N records under one frame, one action of the frame's own after every
// fourth: the frame that plays them all.
void BM_RecordsInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto record = std::make_shared<Record>();
  auto own = std::make_shared<Count>();
  for (auto _ : state) {
    state.PauseTiming();
    auto timeline = std::make_shared<GameTimeline>();
    for (int i = 0; i < count; ++i) {
      timeline->addActionToFrame(record, 1);
      if (i % 4 == 3) timeline->addActionToFrame(own, 1);
    }
    timeline->playNextFrame();
    state.ResumeTiming();
    timeline->playNextFrame();
    benchmark::DoNotOptimize(record->runs);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RecordsInOneFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Frames in which nothing has work: between cycles, and inside a cycle
// after a walk that did nothing (a cascade waiting for its views). Played
// one by one (playNextFrame), by the display clock's call (advanceTime, a
// frame of 0.01 s each) and passed in bulk (passIdleFrames, 1/60 s display
// frames): the time per game frame.
enum EmptyWay { ONE_BY_ONE, CLOCK, BULK };

void BM_EmptyFrame(benchmark::State& state) {
  const bool inCycle = state.range(0) != 0;
  const auto way = static_cast<EmptyWay>(state.range(1));
  auto timeline = std::make_shared<GameTimeline>();
  timeline->startGame();
  if (inCycle) {
    timeline->startCycle(0);
    // The walk that finds nothing to do.
    timeline->playNextFrame();
  }
  const int before = timeline->currentFrame();
  for (auto _ : state) {
    switch (way) {
      case ONE_BY_ONE:
        timeline->playNextFrame();
        break;
      case CLOCK:
        timeline->advanceTime(0.01f);
        break;
      case BULK:
        timeline->passIdleFrames(1.0f / 60, 60);
        break;
    }
  }
  const double frames = timeline->currentFrame() - before;
  if (frames > 0) state.counters["ns/frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames/iteration"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame)
    ->ArgsProduct({{0, 1}, {ONE_BY_ONE, CLOCK, BULK}})
    ->ArgNames({"cycle", "way"});

}  // namespace
