// Ink, inkwells, sand and the boss's blockers file their actions at cycle
// ends, move after move:
// once warm, making and dropping them allocates nothing. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "support/CountingAllocator.h"
#include "vantrel/domain/InkwellSpawnData.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/InkwellSpawnInkAction.h"
#include "vantrel/game/timeline/actions/SpawnBlockersAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/support/SpreadingLevel.h"

namespace spreadtest {
namespace {

using foundation::memory::makeRecycled;
using testsupport::allocations;
namespace actions = timeline::actions;

TEST(InkAllocation, WarmCycleEndActionsAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  mechtest::Level level({"R?G"});
  GameCell* first = level.field->getCell(0, 0);
  GameCell* last = level.field->getCell(2, 0);
  const std::vector<GameCell*> cells{first, last};
  const std::vector<GameStonePtr> stones{first->getStone(), last->getStone()};
  // What one soak and one splash file; each list holds more than one.
  const auto fileAndDrop = [&] {
    auto one = makeRecycled<actions::view::UpdateCellsAction>(first);
    auto both = makeRecycled<actions::view::UpdateCellsAction>(cells);
    auto create = makeRecycled<actions::view::InkElementCreateAction>(cells);
    auto redraw = makeRecycled<actions::view::UpdateStonesAction>(stones);
    auto boss = makeRecycled<actions::BlockersUpdateBossHealthAction>(controllers::InkController::INK_ELEMENT, stones);
    auto sand = makeRecycled<actions::BlockersUpdateBossHealthAction>(controllers::SandController::DESTROY_SAND,
                                                                      stones.front());
    auto blockers = makeRecycled<actions::SpawnBlockersAction>(nullptr, stones);
    auto flights = makeRecycled<actions::view::ShowEffectToStoneFromBossAction>(stones);
    vantrel::domain::InkwellSpawnData::Cells queue;
    queue.push_back(first);
    queue.push_back(last);
    auto splash = makeRecycled<actions::InkwellSpawnInkAction>(
        makeRecycled<vantrel::domain::InkwellSpawnData>(stones, std::move(queue), 1));
    return one->items().size() + both->items().size() + create->cells().size() + redraw->items().size() +
           splash->inkwellsSpawnData()->inkwells.size() + splash->inkwellsSpawnData()->cells.size() +
           flights->stones().size() + (boss && sand && blockers ? 1 : 0);
  };
  EXPECT_EQ(fileAndDrop(), 14u);
  const long before = allocations.load();
  EXPECT_EQ(fileAndDrop(), 14u);
  EXPECT_EQ(allocations.load() - before, 0);
}

// A board with inkwells gets the splash lists' room at its set-up: the
// first splash takes none, and gives its list back into room kept.
TEST(InkAllocation, ABoardsFirstSplashTakesNoList) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using vantrel::domain::InkwellSpawnData;
  const mechtest::Legend legend = {{'W', R"({"inkwell":1})"}};
  mechtest::Level level({"RWG"}, legend);
  GameCell* cell = level.field->getCell(0, 0);
  const std::vector<GameStonePtr> inkwells{level.field->getCell(1, 0)->getStone()};
  ASSERT_TRUE(inkwells.front());
  // The queue's blocks go round first; a splash without inkwells takes no list.
  { InkwellSpawnData warm({}, InkwellSpawnData::Cells{}, 1); }
  InkwellSpawnData::Cells queue;
  queue.push_back(cell);
  const long before = allocations.load();
  {
    InkwellSpawnData splash(inkwells, std::move(queue), 1);
    EXPECT_EQ(splash.inkwells, inkwells);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

// A cell update takes its list from spares: a list made for a short update
// has room for a longer one, so the spares stop growing once each has been
// round.
TEST(InkAllocation, CellUpdateListsMadeForShortUpdatesServeLongerOnes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using actions::view::UpdateCellsAction;
  using Spares = foundation::memory::SpareVectors<UpdateCellsAction::Item, UpdateCellsAction>;
  // Only lists made here go round.
  while (Spares::spares() > 0) Spares::take();
  mechtest::Level level({"R?G?B?R?G", "?????????"});
  std::vector<GameCell*> cells;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 9; ++x) cells.push_back(level.field->getCell(x, y));
  const std::vector<GameCell*> few(cells.begin(), cells.begin() + 2);
  const std::vector<GameCell*> more(cells.begin(), cells.begin() + 12);
  // Several at once, so that several lists are made.
  std::array<std::shared_ptr<UpdateCellsAction>, 4> held;
  const auto fileAndDrop = [&](const std::vector<GameCell*>& list) {
    std::size_t items = 0;
    for (auto& action : held) action = makeRecycled<UpdateCellsAction>(list);
    for (auto& action : held) items += action->items().size();
    for (auto& action : held) action.reset();
    return items;
  };
  EXPECT_EQ(fileAndDrop(few), 8u);
  const long before = allocations.load();
  EXPECT_EQ(fileAndDrop(more), 48u);
  EXPECT_EQ(allocations.load() - before, 0);
}

// A level's spreading controllers are made with room for a board's stones:
// the first turns of a level, which every new board plays, take none.
TEST(InkAllocation, AFreshLevelsFirstSpreadsTakeNoListRoom) {
  const mechtest::Legend legend = {
      {'S', R"({"red":1,"sandLevel":1})"}, {'1', R"({"water":1})"}, {'W', R"({"inkwell":1})"}};
  mechtest::Level level({"S???????1", "?????????", "????W????", "?????????", "S???????1", "?????????", "????W????",
                         "?????????", "S???????1"},
                        legend, [](vantrel::FieldBuilderDO&) {}, 0,
                        [](inject::Injector& injector) { mapSpreading(injector, false); });
  auto sand = level.get<controllers::SandController>();
  auto water = level.get<controllers::WaterController>();
  auto inkwells = level.get<controllers::InkwellController>();
  // The target groups are the process's, made once.
  ASSERT_FALSE(controllers::InkwellController::INKWELLS_SELECTORS().empty());
  const long before = allocations.load();
  const bool spread = sand->fillSand().has_value();
  water->fillWater();
  inkwells->updateStonesForInkwell();
  const std::size_t splashed = inkwells->updateStonesToSpawnByPriority(4).size();
  EXPECT_EQ(allocations.load() - before, 0);
  // Each turn had stones to choose from.
  EXPECT_TRUE(spread);
  EXPECT_FALSE(water->fillWaterStones().empty());
  EXPECT_GT(inkwells->stonesForInkwell().size(), 64u);
  EXPECT_EQ(splashed, 4u);
}

}  // namespace
}  // namespace spreadtest
