// The board's frame: one render while the camera glides (what every frame
// of a camera move pays), and one whole analysis (what a board refresh
// pays). Inputs: 256 tall boards of 9 x 15 cells (an active area of 9 x 9)
// drawn by a seeded generator, with holes, platform cells and cells of
// border type 1, framed by the title's pieces from the demo pack's board
// atlas. Each render takes the next board and a camera position between the
// top and the bottom of the board, off the cell grid. Counter: heap
// allocations per warm render (the target is none).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "foundation/events/EventDispatcher.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/border/BorderRenderer.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace {

using pollek::graphics::layers::PollekkFieldBorder;
using vantrel::graphics::layers::CellsLayer;

constexpr int WIDTH = 9, HEIGHT = 15, ACTIVE = 9, BOARDS = 256;

struct Board {
  std::shared_ptr<vantrel::game::FieldTable> table = std::make_shared<vantrel::game::FieldTable>();
  std::shared_ptr<CellsLayer> cells = std::make_shared<CellsLayer>();
  std::shared_ptr<PollekkFieldBorder> border = std::make_shared<PollekkFieldBorder>();

  Board(std::mt19937& random, foundation::events::EventDispatcher& ed) {
    std::uniform_real_distribution<float> roll(0, 1);
    table->resize(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x) {
        vantrel::game::GameCell& cell = *table->getCell(x, y);
        const float r = roll(random);
        cell.isNull = r < 0.08f;
        cell.platformUnion = r >= 0.08f && r < 0.12f;
        cell.borderType = r >= 0.12f && r < 0.17f ? 1 : 0;
      }
    table->setActiveSize(WIDTH, ACTIVE);
    cells->_table = table.get();
    cells->initialise();
    cells->create();
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x) cells->updateCellGraphics(table->getCell(x, y));
    border->_table = table.get();
    border->_cells = cells.get();
    border->_ed = &ed;
    border->init();
    border->populate();
  }
  ~Board() { border->dispose(); }
};

struct Scene {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen::animation::Juggler juggler;
  foundation::events::EventDispatcher ed;
  std::vector<std::unique_ptr<Board>> boards;

  Scene() {
    lumen::animation::Juggler::setCurrent(&juggler);
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    factory->loadSkeletonFiles(std::string(M3_BENCH_CONTENT_DIR) + "/skeletons", "Explosions");
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    vantrel::graphics::GraphicsFactory::init(library);
    std::mt19937 random(20261228);
    for (int i = 0; i < BOARDS; ++i) boards.push_back(std::make_unique<Board>(random, ed));
  }
  ~Scene() {
    boards.clear();
    vantrel::graphics::GraphicsFactory::reset();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
};

// Camera positions from the top of the board to its bottom, off the grid.
std::vector<float> glide() {
  std::vector<float> out;
  for (float y = 0; y <= (HEIGHT - ACTIVE) * 64; y += 7.3f) out.push_back(-y);
  return out;
}

void BM_BorderRenderDuringCameraMove(benchmark::State& state) {
  Scene scene;
  const std::vector<float> path = glide();
  std::size_t next = 0;
  auto renderNext = [&] {
    Board& board = *scene.boards[next % BOARDS];
    board.border->layerFront->y(path[next % path.size()]);
    board.border->renderer().render();
    ++next;
  };
  for (std::size_t warm = 0; warm < BOARDS * path.size(); ++warm) renderNext();
  long allocations = 0, renders = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    renderNext();
    allocations += testsupport::allocations.load() - before;
    ++renders;
  }
  state.counters["allocs_per_render"] = renders ? static_cast<double>(allocations) / renders : 0;
}

void BM_BorderAnalysis(benchmark::State& state) {
  Scene scene;
  std::size_t next = 0;
  for (auto _ : state) scene.boards[next++ % BOARDS]->border->populate();
}

BENCHMARK(BM_BorderRenderDuringCameraMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BorderAnalysis)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
