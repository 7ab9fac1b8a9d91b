// The score layer and the hints layer on the demo pack's level 7 (8 x 8)
// through m3's board view, on the headless back-end. Cases: a display frame
// while a cascade shows 30 explosion scores (a new seeded cascade every 0.9 s,
// its scores shown in the frame it starts), the same frames with no scores
// (baseline), and a move hint with its outline over seeded combinations.
// Counters: score text fields made after the warm-up, heap allocations per
// frame, particle systems made per hint.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/LevelScene.h"
#include "display/text/BitmapFont.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/Score.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/layers/HintsLayerParticled.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "tests/support/DemoFonts.h"

namespace {

using vantrel::graphics::ScoreTextPool;
namespace layers = vantrel::graphics::layers;

using testsupport::MiniFonts;

const std::vector<std::string> VALUES = {"60", "120", "180", "240", "360", "500", "1000", "1500"};

struct Scene : bench::LevelScene {
  Scene()
      : LevelScene(7, [] {
          vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<MiniFonts>());
          ScoreTextPool::reset();
          ScoreTextPool::Config warm;
          for (const auto& value : VALUES) warm.emplace_back(value, 30);
          ScoreTextPool::warmUp(warm);
        }) {
    field = get<vantrel::game::GameField>();
    scores = get<layers::ScoreLayer>();
    hints = std::dynamic_pointer_cast<layers::HintsLayerParticled>(get<layers::HintsLayer>());
    get<vantrel::graphics::FieldWrapper>()->setState("playState");
    field->replay = false;
    if (hints) hints->stopTimer();
    for (int i = 0; i < 5; ++i) frame();
  }
  ~Scene() {
    // The level's score texts go back to the pool before the pool goes.
    hints.reset();
    scores.reset();
    field.reset();
    scene.reset();
    game.reset();
    tween::Tween::destroy();
    ScoreTextPool::reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  }
  // 30 scores: ten explosions of three, on seeded stones.
  void cascade(std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, 7), value(0, static_cast<int>(VALUES.size()) - 1);
    for (int e = 0; e < 10; ++e) {
      auto explosion = std::make_shared<vantrel::game::Explosion>(field->getStone(cell(random), cell(random)));
      for (int s = 0; s < 3; ++s)
        explosion->addScore(std::make_shared<vantrel::game::Score>(std::stoi(VALUES[value(random)]), nullptr));
      scores->showScores(explosion);
    }
  }

  std::shared_ptr<vantrel::game::GameField> field;
  std::shared_ptr<layers::ScoreLayer> scores;
  std::shared_ptr<layers::HintsLayerParticled> hints;
};

// 0.9 s of frames at 60 a second, plus the one that ends them.
constexpr int CASCADE_FRAMES = 55;

void scoreFrames(benchmark::State& state, bool withScores) {
  Scene scene;
  std::mt19937 random(42);
  // Warm-up: a few cascades to settle the pool and the tween engine.
  for (int c = 0; c < 4; ++c) {
    scene.cascade(random);
    for (int i = 0; i < CASCADE_FRAMES; ++i) scene.frame();
  }
  const std::size_t made = ScoreTextPool::createdCount();
  const long before = testsupport::allocations;
  long frame = 0;
  long cascades = 0;
  for (auto _ : state) {
    if (withScores && frame % CASCADE_FRAMES == 0) {
      scene.cascade(random);
      ++cascades;
    }
    scene.frame();
    ++frame;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
  state.counters["fields_made_after_warmup"] = static_cast<double>(ScoreTextPool::createdCount() - made);
  state.counters["cascades"] = static_cast<double>(cascades);
}

void BM_FrameWhileThirtyScoresFloat(benchmark::State& state) { scoreFrames(state, true); }
BENCHMARK(BM_FrameWhileThirtyScoresFloat)->Unit(benchmark::kMicrosecond)->Iterations(55000);

void BM_FrameWithoutScores(benchmark::State& state) { scoreFrames(state, false); }
BENCHMARK(BM_FrameWithoutScores)->Unit(benchmark::kMicrosecond)->Iterations(55000);

// One move hint with its outline on a seeded combination, shown, drawn once
// and cleared.
void BM_MoveHintWithOutline(benchmark::State& state) {
  Scene scene;
  if (!scene.hints) {
    state.SkipWithError("the game's hints layer is missing");
    return;
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cell(1, 5), way(0, 3);
  const auto systemH = scene.hints->systemH();
  const auto systemV = scene.hints->systemV();
  long changed = 0;
  vantrel::game::Combination::StoneList partners(2);
  for (auto _ : state) {
    const int x = cell(random);
    const int y = cell(random);
    partners[0] = scene.field->getStone(x + 1, y + 1).get();
    partners[1] = scene.field->getStone(x + 2, y + 1).get();
    auto combination = std::make_shared<vantrel::game::Combination>(
        scene.field->getStone(x, y).get(), vantrel::game::Direction::NORMAL[way(random)], &partners, nullptr);
    scene.hints->show(combination, 0);
    scene.frame();
    scene.hints->clear();
    if (scene.hints->systemH() != systemH || scene.hints->systemV() != systemV) ++changed;
  }
  state.counters["systems_made_per_hint"] = static_cast<double>(changed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveHintWithOutline)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
