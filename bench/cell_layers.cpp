// The board's cell layers in a frame on the recording back-end: 9 x 9
// boards of holes, ice of three thicknesses, ink, puddles and coloured cells
// (512 of them drawn by a seeded generator), with the demo pack's board
// atlas and background picture. Cases: a still frame of one board, and a
// frame after every cell changed (each iteration puts the next board's
// items on the cells, redraws every cell layer, the cell back and the masks,
// then draws). Counters: draw calls of the frame and heap allocations per
// warm frame.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/engine/DrawCall.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/CellsBackLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ClipMaskLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/MaskLayer.h"
#include "vantrel/graphics/layers/PlatformsLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace {

using namespace vantrel::graphics;
using namespace vantrel::graphics::layers;
using vantrel::game::GameCell;

constexpr int SIDE = 9;
constexpr int BOARDS = 512;

// What one cell holds in a generated board. The defaults describe a plain cell: no hole, levels of
// 0 and a null colour.
struct Items {
  bool hole = false;
  int ice = 0, ink = 0, puddle = 0;
  const vantrel::game::CellColor* color = nullptr;
};
using Pattern = std::vector<Items>;

// The seed is fixed, so each call returns the same 512 boards and runs stay comparable. A cell
// takes a varying number of rolls, because a hole stops early and a level or colour can need a
// second roll. Adding, removing or reordering a roll therefore changes the cells that follow it
// and shifts the results.
std::vector<Pattern> patterns() {
  std::mt19937 random(20261228);
  std::uniform_real_distribution<float> roll(0, 1);
  std::vector<Pattern> out(BOARDS, Pattern(SIDE * SIDE));
  for (Pattern& p : out)
    for (Items& c : p) {
      c.hole = roll(random) < 0.08f;
      if (c.hole) continue;
      // The cast binds before the %, so a second roll of 0.5 gives 1.5, then 1, then ice 2. The %
      // 3 keeps the result within 1 to 3 even if rounding lets the product reach 3.
      if (roll(random) < 0.15f) c.ice = 1 + static_cast<int>(roll(random) * 3) % 3;
      if (roll(random) < 0.05f) c.ink = 1;
      if (roll(random) < 0.05f) c.puddle = 1;
      if (roll(random) < 0.10f)
        c.color = roll(random) < 0.5f ? vantrel::game::CellColor::LIGHT : vantrel::game::CellColor::DARKNESS;
    }
  return out;
}

// Owns a hand-wired board. The layers are linked through pointers from get(), so these shared_ptrs
// are what keep the linked objects alive. Declaration order matters: lumen is constructed from
// root, which must come first. GraphicsFactory is set and reset statically, so with two Boards
// alive at once, destroying one would reset it for the other.
struct Board {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::shared_ptr<vantrel::game::FieldTable> table = std::make_shared<vantrel::game::FieldTable>();
  std::shared_ptr<FieldWrapper> wrapper = std::make_shared<FieldWrapper>();
  std::shared_ptr<CellsLayer> cells = std::make_shared<CellsLayer>();
  std::shared_ptr<CellsBackLayer> back = std::make_shared<CellsBackLayer>();
  std::shared_ptr<BackgroundLayer> background = std::make_shared<BackgroundLayer>();
  std::shared_ptr<MaskLayer> mask = std::make_shared<MaskLayer>();
  std::shared_ptr<ClipMaskLayer> clip = std::make_shared<ClipMaskLayer>();
  std::shared_ptr<PlatformsLayer> platforms = std::make_shared<PlatformsLayer>();
  std::shared_ptr<IceLayer> ice = std::make_shared<IceLayer>();
  std::shared_ptr<InkLayer> ink = std::make_shared<InkLayer>();
  std::shared_ptr<PuddleLayer> puddle = std::make_shared<PuddleLayer>();

  Board() {
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    factory->loadSkeletonFiles(std::string(M3_BENCH_CONTENT_DIR) + "/skeletons", "Explosions");
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    GraphicsFactory::init(library);
    vantrel::loader::AssetManager::setTextureFolder(M3_BENCH_CONTENT_DIR);
    table->resize(SIDE, SIDE);
    table->setActiveSize(SIDE, SIDE);
    // The casts give the braced list a single element type; without them the differing layer
    // pointers would not deduce.
    for (BaseCellLayer* layer : {static_cast<BaseCellLayer*>(cells.get()), static_cast<BaseCellLayer*>(back.get()),
                                 static_cast<BaseCellLayer*>(platforms.get()), static_cast<BaseCellLayer*>(ice.get()),
                                 static_cast<BaseCellLayer*>(ink.get()), static_cast<BaseCellLayer*>(puddle.get())})
      layer->_table = table.get();
    back->_cells = cells.get();
    background->_wrapper = wrapper.get();
    mask->_fieldTable = clip->_fieldTable = table.get();
    wrapper->_table = table.get();
    wrapper->_backgroundLayer = background.get();
    wrapper->_cellsBackLayer = back.get();
    wrapper->_cellsLayer = cells.get();
    wrapper->_maskLayer = mask.get();
    wrapper->_clipMaskLayer = clip.get();
    wrapper->_platformsLayer = platforms.get();
    wrapper->_iceLayer = ice.get();
    wrapper->_inkLayer = ink.get();
    wrapper->_puddleLayer = puddle.get();
    cells->initialise();
    back->initialise();
    // These four are set up through initialize() of BottomLayerBase, while cells and back above
    // use the differently spelled initialise().
    for (BottomLayerBase* layer : {static_cast<BottomLayerBase*>(platforms.get()), static_cast<BottomLayerBase*>(ice.get()),
                                   static_cast<BottomLayerBase*>(ink.get()), static_cast<BottomLayerBase*>(puddle.get())})
      layer->initialize();
    mask->initialize();
    clip->initialize();
    background->x(-224);
    background->y(-224);
    // Comes after the links above are filled in and the layers have had their own set-up calls.
    wrapper->initialize();
    root->addChild(wrapper);
  }
  ~Board() {
    // The destructor body runs before the members are destroyed, so the table and layers still
    // exist while the wrapper disposes.
    wrapper->dispose();
    GraphicsFactory::reset();
  }

  // Changes the model alone; callers follow it with udateFieldView() and an engine step. It
  // assigns all five values to each cell, so nothing of the previous pattern remains. A field
  // added to Items must be written here too.
  void apply(const Pattern& p) {
    for (int x = 0; x < SIDE; ++x)
      for (int y = 0; y < SIDE; ++y) {
        GameCell* cell = table->getCell(x, y);
        // Patterns are stored row by row: x = 2, y = 3 reads item 2 + 3 * 9 = 29.
        const Items& c = p[static_cast<std::size_t>(x + y * SIDE)];
        cell->isNull = c.hole;
        cell->iceLevel = c.ice;
        cell->inkLevel = c.ink;
        cell->puddleLevel = c.puddle;
        cell->cellColor = c.color;
      }
  }
};

void BM_CellLayersFrameStill(benchmark::State& state) {
  Board board;
  // The temporary vector may die after this line, since apply copies the values out and the colour
  // pointers do not point into it.
  board.apply(patterns()[0]);
  board.wrapper->udateFieldView();
  board.engine.steps(5);
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    // Reading the counter right around the step leaves out allocations made elsewhere in the loop.
    const long before = testsupport::allocations.load();
    board.engine.step();
    allocations += testsupport::allocations.load() - before;
    ++frames;
  }
  // Taken from the last frame, as the board does not change between frames.
  state.counters["draw_calls"] = static_cast<double>(board.engine.drawCalls().size());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
}

void BM_CellLayersFrameAllCellsChanged(benchmark::State& state) {
  Board board;
  const auto inputs = patterns();
  std::size_t next = 0;
  // Warms up on boards 0 to 7, so timing starts at board 8; the index wraps from 511 back to 0.
  for (int warm = 0; warm < 8; ++warm) {
    board.apply(inputs[next++ % inputs.size()]);
    board.wrapper->udateFieldView();
    board.engine.step();
  }
  double draws = 0;
  long frames = 0;
  for (auto _ : state) {
    // Writing the model and refreshing the view are timed along with the draw.
    board.apply(inputs[next++ % inputs.size()]);
    board.wrapper->udateFieldView();
    board.engine.step();
    // Boards differ in their contents, so the draw calls are summed and averaged over the frames.
    draws += static_cast<double>(board.engine.drawCalls().size());
    ++frames;
  }
  state.counters["draw_calls"] = frames ? draws / frames : 0;
}

// Each repetition calls the function anew and so builds a new Board, outside the timed loop.
BENCHMARK(BM_CellLayersFrameStill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CellLayersFrameAllCellsChanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
