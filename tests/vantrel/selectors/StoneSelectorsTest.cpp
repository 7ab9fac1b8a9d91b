/*
 * Checks four stone selectors against one table of board situations, then covers a missing stone
 * or cell and the count limit on their own. For each row the loop builds a fresh cell and, when
 * the row names a type, puts a stone there and lets the row's setup change the stone or the cell.
 * All four selectors are then asked about that same pair, so a row shows where their sets differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/BLOCKERS.h"
#include "vantrel/game/selector/BLOCKERS_CELLS.h"
#include "vantrel/game/selector/MOVABLE.h"

namespace {

using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
namespace sel = vantrel::game::selector;

// Rows are filled in by position, so the four flags must stay in the order all, movable, blockers,
// blockersCells. The setup function runs only when type is set.
struct Case {
  const char* name;
  const StoneType* type;  // null: the cell holds no stone
  std::function<void(GameCell&, GameStone&)> setup;
  bool all, movable, blockers, blockersCells;
};

void none(GameCell&, GameStone&) {}

TEST(StoneSelectors, AcceptTheirSets) {
  // A level on the stone (net, amber, sand, ink element) puts it in both blocker sets. A level on
  // the cell (ice, puddle, ink) puts it only in BLOCKERS_CELLS and leaves the stone movable. The
  // chest is the odd one: not movable, yet in neither blocker set.
  const Case cases[] = {
      {"plain red", StoneType::RED, none, true, true, false, false},
      {"empty placeholder", StoneType::EMPTY, none, false, false, false, false},
      {"super stone", StoneType::RED, [](GameCell&, GameStone& s) { s.effect(StoneEffect::SUPER); }, true, true, false,
       false},
      {"not allowed to move", StoneType::RED, [](GameCell&, GameStone& s) { s.allowedMove = false; }, true, false,
       false, false},
      {"under a net", StoneType::RED, [](GameCell&, GameStone& s) { s.netLevel = 1; }, true, false, true, true},
      {"in amber", StoneType::BLUE, [](GameCell&, GameStone& s) { s.amberLevel = 2; }, true, false, true, true},
      {"in sand", StoneType::BLUE, [](GameCell&, GameStone& s) { s.sandLevel = 1; }, true, false, true, true},
      {"ink element", StoneType::BLUE, [](GameCell&, GameStone& s) { s.inkElementLevel = 1; }, true, false, true,
       true},
      {"empty net", StoneType::EMPTY_NET, none, true, false, true, true},
      {"lock", StoneType::LOCK, none, true, false, true, true},
      {"water", StoneType::WATER, none, true, false, true, true},
      {"ghost", StoneType::GHOST, none, true, false, true, true},
      {"chest", StoneType::CHEST, none, true, false, false, false},
      {"red on ice", StoneType::RED, [](GameCell& c, GameStone&) { c.iceLevel = 1; }, true, true, false, true},
      {"red on a puddle", StoneType::RED, [](GameCell& c, GameStone&) { c.puddleLevel = 1; }, true, true, false, true},
      {"red on ink", StoneType::RED, [](GameCell& c, GameStone&) { c.inkLevel = 1; }, true, true, false, true},
      {"no stone", nullptr, none, false, false, false, false},
  };
  sel::ALL all;
  sel::BLOCKERS blockers;
  sel::BLOCKERS_CELLS blockersCells;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCell cell(2, 3);
    std::shared_ptr<GameStone> stone;
    // Setup takes the stone by reference, so it can run only once there is one. Otherwise the
    // pointer stays empty and the selectors receive null.
    if (c.type) {
      stone = std::make_shared<GameStone>(c.type, 2, 3);
      cell.putStone(stone);
      c.setup(cell, *stone);
    }
    EXPECT_EQ(all.check(&cell, stone.get()), c.all);
    EXPECT_EQ(sel::MOVABLE::instance->check(&cell, stone.get()), c.movable && c.type);
    EXPECT_EQ(blockers.check(&cell, stone.get()), c.blockers);
    EXPECT_EQ(blockersCells.check(&cell, stone.get()), c.blockersCells);
    cell.dispose();
  }
}

TEST(StoneSelectors, BlockersCellsAnswersFromTheCellWithoutAStone) {
  sel::BLOCKERS_CELLS blockersCells;
  GameCell iced(0, 0);
  // With no stone passed, the ice level alone must give the answer. A null cell has to yield false
  // too, so the selector cannot read the cell before testing it.
  iced.iceLevel = 2;
  EXPECT_TRUE(blockersCells.check(&iced, nullptr));
  GameCell plain(0, 0);
  EXPECT_FALSE(blockersCells.check(&plain, nullptr));
  EXPECT_FALSE(blockersCells.check(nullptr, nullptr));
}

TEST(StoneSelectors, NoLimitAndOneSharedMovable) {
  sel::ALL all;
  sel::BLOCKERS_CELLS blockersCells;
  // Zero means no limit here, whereas a positive maximum ends a walk early.
  EXPECT_EQ(all.getMaximumCountToSelect(), 0);
  EXPECT_EQ(blockersCells.getMaximumCountToSelect(), 0);
  EXPECT_EQ(sel::MOVABLE::instance->getMaximumCountToSelect(), 0);
  EXPECT_EQ(sel::MOVABLE::instance, sel::MOVABLE::instance);
}

}  // namespace
