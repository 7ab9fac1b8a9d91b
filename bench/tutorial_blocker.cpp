// One drawing of the tutorial's field grid and the frame that shows it: a
// board at a quarter of its size, so that the 1280 x 720 screen takes some
// 3700 squares, each stamped into the blocker's one quad batch.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/tutorial/TutorialCellData.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/tutorial/drowers/DrawFieldGrid.h"

namespace {

void BM_FieldGridDrawAndFrame(benchmark::State& state) {
  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->stageWidth(1280);
  repository->stageHeight(720);
  auto blocker = std::make_shared<vantrel::tutorial::TutorialViewBlocker>();
  root->addChild(blocker);
  auto board = std::make_shared<lumen::display::Sprite>();
  board->scaleX(0.25f);
  board->scaleY(0.25f);
  root->addChild(board);
  auto cells = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  board->addChild(cells);
  auto field = std::make_shared<vantrel::graphics::FieldWrapper>();
  field->scaleX(0.25f);
  vantrel::tutorial::drowers::DrawFieldGrid grid(
      {std::make_shared<vantrel::tutorial::TutorialCellData>(2, 3), std::make_shared<vantrel::tutorial::TutorialCellData>(3, 3)},
      cells.get());
  grid.viewBlocker(blocker.get());
  grid.fieldWrapper(field.get());
  for (auto _ : state) {
    grid.render();
    engine.step(1.0 / 60);
    benchmark::DoNotOptimize(blocker->quadCount());
  }
  state.counters["squares"] = blocker->quadCount();
  lumen->dispose();
}
BENCHMARK(BM_FieldGridDrawAndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
