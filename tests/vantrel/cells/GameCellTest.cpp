/*
 * Checks the rules of a board cell on its own, with no field, level or view around it. Each test
 * builds a cell directly, sets its public layer fields or places a stone, then calls one of the
 * cell's operations and reads the fields back. Those operations change the cell in place, so the
 * order of calls within a test matters: a hit removes what the next hit would meet, and a pop
 * consumes a stashed entry. The last test leaves the cell and pins the counter keys and a name of
 * the effects that hits report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vantrel/game/CellSnapshot.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

using namespace vantrel::game;

namespace {
// Makes a fresh stone per call, so tests can compare pointers to tell which one a cell holds.
std::shared_ptr<GameStone> stone(const StoneType* type = StoneType::RED) {
  return std::make_shared<GameStone>(type, 0, 0);
}
}  // namespace

// An empty stash is a normal state: popping it returns false rather than failing.
TEST(GameCell, NewCellFallsDownAndHoldsNothing) {
  GameCell cell(3, 4);
  EXPECT_EQ(cell.posX(), 3);
  EXPECT_EQ(cell.posY(), 4);
  EXPECT_EQ(cell.getDirection(), Direction::BOTTOM);
  EXPECT_EQ(cell.getStone(), nullptr);
  EXPECT_FALSE(cell.isSnapshotStashExist());
  EXPECT_FALSE(cell.snapshotStashPop());
}

// The cell hands back the stone it gives up, so a caller can keep it. Putting null is a valid way
// to take the stone out, and it also returns the one removed.
TEST(GameCell, PutStoneReturnsPreviousAndDisposeEmpties) {
  GameCell cell(0, 0);
  auto first = stone();
  auto second = stone(StoneType::BLUE);
  EXPECT_EQ(cell.putStone(first), nullptr);
  EXPECT_EQ(cell.putStone(second), first);
  EXPECT_EQ(cell.getStone(), second);
  EXPECT_EQ(cell.putStone(nullptr), second);
  cell.putStone(first);
  cell.dispose();
  EXPECT_EQ(cell.getStone(), nullptr);
}

// One hit removes one level of one layer, and the returned effect names the layer it met. Ink goes
// first, then puddle, then ice, then the motion key.
TEST(GameCell, HitsPeelLayersInFixedOrder) {
  GameCell cell(0, 0);
  cell.inkLevel = 1;
  cell.inkCounter = 5;
  cell.puddleLevel = 1;
  cell.iceLevel = 2;
  cell.motionData = std::make_shared<stonesComponents::MotionData>();
  cell.motionData->keyCount = 1;
  cell.putStone(stone());

  // 1 ink + 1 puddle + 2 ice = 4. The motion key is hit by explode() too, but it is not counted
  // here.
  EXPECT_EQ(cell.getBlokersLevel(), 4);
  EXPECT_EQ(cell.explode(), ConcreteEffect::INK);
  // The single ink level is gone, so its counter drops from 5 to 0 with it.
  EXPECT_EQ(cell.inkCounter, 0);
  // Ice at level 2 reports ICE when it falls to 1 and ICE_DESTROYED when it falls to 0. Once the
  // key is taken, further hits return null, even with a stone in the cell.
  const ConcreteEffect* rest[] = {ConcreteEffect::PUDDLE, ConcreteEffect::ICE, ConcreteEffect::ICE_DESTROYED,
                                  ConcreteEffect::PORTAL_IN, nullptr, nullptr};
  for (const ConcreteEffect* expected : rest) EXPECT_EQ(cell.explode(), expected);
  EXPECT_EQ(cell.motionData->keyCount, 0);
  EXPECT_EQ(cell.getStone()->level(), 1);  // the stone takes its own hits
}

// The counter is cleared only with the last ink level: here 2 falls to 1 and the counter stays 3.
TEST(GameCell, InkCounterSurvivesWhileInkRemains) {
  GameCell cell(0, 0);
  cell.inkLevel = 2;
  cell.inkCounter = 3;
  EXPECT_EQ(cell.explode(), ConcreteEffect::INK);
  EXPECT_EQ(cell.inkCounter, 3);
  cell.puddleLevel = -1;  // only positive layers count as blockers
  // One ink level is left, and the puddle's -1 adds nothing; a plain sum would give 0.
  EXPECT_EQ(cell.getBlokersLevel(), 1);
}

// The stash holds ice 1 and 2 under "cathand" and 3 under "other". A pop with a reason takes the
// newest entry of that reason, even from beneath newer ones; a pop without one takes the newest of
// all. The levels therefore come back as 2, 3, 1.
TEST(GameCell, SnapshotStashByReason) {
  GameCell cell(0, 0);
  cell.iceLevel = 1;
  cell.snapshotStashPush("cathand");
  cell.iceLevel = 2;
  cell.snapshotStashPush("cathand");
  cell.iceLevel = 3;
  cell.snapshotStashPush("other");
  cell.iceLevel = 0;

  EXPECT_TRUE(cell.isSnapshotStashExist(std::string("cathand")));
  EXPECT_FALSE(cell.isSnapshotStashExist(std::string("missing")));
  // A pop that finds no entry must leave the cell untouched, so the ice stays at 0.
  EXPECT_FALSE(cell.snapshotStashPop(std::string("missing")));
  EXPECT_EQ(cell.iceLevel, 0);

  EXPECT_TRUE(cell.snapshotStashPop(std::string("cathand")));
  EXPECT_EQ(cell.iceLevel, 2);  // the newer cathand entry
  EXPECT_TRUE(cell.snapshotStashPop());
  EXPECT_EQ(cell.iceLevel, 3);  // the newest entry, whatever its reason
  EXPECT_TRUE(cell.snapshotStashPop());
  EXPECT_EQ(cell.iceLevel, 1);
  EXPECT_FALSE(cell.snapshotStashPop());
}

TEST(GameCell, SnapshotRestoresLayersAndStoneOnReplacedStone) {
  GameCell cell(0, 0);
  cell.inkLevel = 2;
  cell.clinchId = 5;
  cell.puddleLevel = 1;
  auto saved = stone(StoneType::GREEN);
  saved->effect(StoneEffect::BOMB);
  saved->netLevel = 1;
  cell.putStone(saved);
  auto snapshot = cell.snapshotStashPush("cathand");
  EXPECT_EQ(snapshot->iceLevel(), 0);
  EXPECT_EQ(snapshot->inkLevel(), 2);

  cell.inkLevel = 0;
  cell.clinchId = 0;
  cell.puddleLevel = 0;
  // The saved stone is not put back. Its state is written into whatever stone the cell holds at
  // the time of the pop, which is why the red stone turns green below.
  auto replaced = stone(StoneType::RED);
  cell.putStone(replaced);
  ASSERT_TRUE(cell.snapshotStashPop(std::string("cathand")));
  EXPECT_EQ(cell.inkLevel, 2);
  EXPECT_EQ(cell.clinchId, 5);
  EXPECT_EQ(cell.puddleLevel, 0);  // not part of the snapshot
  EXPECT_EQ(replaced->getStoneType(), StoneType::GREEN);
  EXPECT_EQ(replaced->effect(), StoneEffect::BOMB);
  EXPECT_EQ(replaced->level(), 2);
  EXPECT_EQ(replaced->netLevel, 1);

  // Layers only, and a cell without a stone now.
  auto other = stone(StoneType::BLUE);
  // The snapshot stays usable after its stash entry was popped. Passing false restores the cell's
  // layers and leaves the stone alone.
  snapshot->applyToCell(&cell, false);
  cell.putStone(other);
  snapshot->applyToCell(&cell, false);
  EXPECT_EQ(other->getStoneType(), StoneType::BLUE);
  cell.putStone(nullptr);
  // Neither a cell without a stone nor a null cell may crash the restore.
  snapshot->applyToCell(&cell);
  snapshot->applyToCell(nullptr);
}

// A missing container and an empty one mean the same: nothing is blocked. A block then stops only
// the directions its conformation lists.
TEST(GameCell, SwapBlocks) {
  GameCell cell(0, 0);
  EXPECT_FALSE(cell.hasSwapblocks());
  EXPECT_FALSE(cell.swapBlocked(Direction::LEFT));
  cell.swapblocks = std::make_shared<stonesComponents::SwapblockDataContainer>();
  EXPECT_FALSE(cell.hasSwapblocks());
  EXPECT_FALSE(cell.swapBlocked(Direction::LEFT));
  auto block = std::make_shared<stonesComponents::SwapblockData>();
  block->conformation.push_back({Direction::LEFT, true});
  cell.swapblocks->swapblocks.push_back(block);
  EXPECT_TRUE(cell.hasSwapblocks());
  EXPECT_TRUE(cell.swapBlocked(Direction::LEFT));
  EXPECT_FALSE(cell.swapBlocked(Direction::RIGHT));
}

// A spawn mark is needed first; after that, the stone in the cell decides. A net or amber refuses
// a stone whose type would otherwise do.
TEST(GameCell, GhostPlacement) {
  struct Case { const StoneType* type; int net; int amber; bool accepted; } cases[] = {
      {StoneType::RED, 0, 0, true},      {StoneType::GLASS, 0, 0, true},  {StoneType::RED, 1, 0, false},
      {StoneType::RED, 0, 1, false},     {StoneType::EMPTY, 0, 0, false}, {StoneType::LOCK, 0, 0, false},
      {StoneType::MILK, 0, 0, false},    {StoneType::CHEST, 0, 0, false}, {StoneType::RUNE_BALL, 0, 0, false},
      {StoneType::PLATFORM_BTN, 0, 0, false},
  };
  for (const auto& c : cases) {
    GameCell cell(0, 0);
    cell.ghostSpawn = 1;
    auto s = stone(c.type);
    s->netLevel = c.net;
    s->amberLevel = c.amber;
    cell.putStone(s);
    EXPECT_EQ(cell.isAvailableForGhost(), c.accepted) << c.type->name();
  }

  GameCell spawn(0, 0);
  // Without a spawn mark even an empty cell is refused.
  EXPECT_FALSE(spawn.isAvailableForGhost());
  spawn.ghostSpawn = 2;
  EXPECT_TRUE(spawn.isAvailableForGhost());
  // A red stone that counts as a colour bomb is still accepted.
  spawn.putStone(std::make_shared<GameStone>(StoneType::RED, 0, 0, StoneEffect::SUPER));
  EXPECT_TRUE(spawn.isAvailableForGhost());
  // A standing column refuses the ghost although mark and stone are fine; setting its destroyed
  // flag opens the cell again, with the column data still attached.
  spawn.columnData = std::make_shared<stonesComponents::ColumnData>();
  EXPECT_TRUE(spawn.workColumn());
  EXPECT_FALSE(spawn.isAvailableForGhost());
  spawn.columnData->desroyed = true;
  EXPECT_FALSE(spawn.workColumn());
  EXPECT_TRUE(spawn.isAvailableForGhost());
}

TEST(GameCell, LockedMotion) {
  GameCell cell(0, 0);
  EXPECT_FALSE(cell.isMotion());
  EXPECT_FALSE(cell.isLockMotion());
  cell.motionData = std::make_shared<stonesComponents::MotionData>();
  EXPECT_TRUE(cell.isMotion());
  EXPECT_FALSE(cell.isLockMotion());
  cell.motionData->locked = true;
  EXPECT_TRUE(cell.isLockMotion());
}

// Ice has a key only on the effect of its last level, so breaking ice of level 2 yields one keyed
// effect, not two.
TEST(ConcreteEffect, CounterKeys) {
  EXPECT_STREQ(ConcreteEffect::ICE_DESTROYED->counterKey(), "ice");
  EXPECT_STREQ(ConcreteEffect::PUDDLE->counterKey(), "puddle");
  EXPECT_STREQ(ConcreteEffect::INK->counterKey(), "ink_element_destroy");
  EXPECT_EQ(ConcreteEffect::ICE->counterKey(), nullptr);
  EXPECT_EQ(ConcreteEffect::COLOR->name(), "color_change");
}
