/*
 * Builds the records a board cell can carry, such as chests, climbs, columns, drops and flower
 * colours, from JSON text or by hand, and compares their fields and answers. Column tests also
 * need real cells, since healths are set and asked by cell pointer; Board supplies them and has to
 * outlive the columns that refer to them. Play is not simulated: a test writes counters such as
 * spawnedCount and cycle straight into the record and then asks it again. No state is shared
 * between tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellLookup.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ClimbSwaps.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"

using namespace vantrel::game;
using namespace vantrel::game::stonesComponents;
using foundation::Value;

namespace {

Value json(const char* text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Joins the keys in stored order. An item with an empty key still leaves its comma, so a default
// item at the front shows as a leading ",".
std::string keyOrder(const ChestData& chest) {
  std::string out;
  for (std::size_t i = 0; i < chest.items.size(); ++i) out += (i ? "," : "") + chest.items[i]->key;
  return out;
}

// A board copy of fixed size with cells made on demand.
class Board : public ICellLookup {
 public:
  // Rows are filled one after another, so cell (x, y) lands at x + y * w, the index getCell
  // computes: on a board 2 wide, (1, 1) is at 3. Swapping the loops would break that match.
  Board(int w, int h) : _w(w), _h(h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) _cells.push_back(std::make_shared<GameCell>(x, y));
  }
  GameCell* getCell(int x, int y) const override {
    // Without the check on x, (2, 0) on a board 2 wide would give index 2, which is cell (0, 1)
    // and not a miss.
    if (x < 0 || y < 0 || x >= _w || y >= _h) return nullptr;
    return _cells[static_cast<std::size_t>(x + y * _w)].get();
  }

 private:
  int _w;
  int _h;
  std::vector<std::shared_ptr<GameCell>> _cells;
};

}  // namespace

// What is owed over the chest's life is count times cycleCount, here 3 × 2 = 6.
TEST(ChestData, LimitedChestOwesItsSureItems) {
  ChestData chest(json(R"({"counts": {"red": 3}, "chance": {"red": 100}, "cycleCount": 2, "levelCount": 4})"));
  ASSERT_EQ(chest.items.size(), 1u);
  ChestDataItem& item = *chest.items[0];
  EXPECT_EQ(std::get<const StoneType*>(item.data), StoneType::RED);
  EXPECT_EQ(item.needCount, 6);
  EXPECT_EQ(chest.levelCount, 4);
  EXPECT_EQ(chest.minSpawn, 0);

  // At chance 100 an opening gives the smaller of the count and what is still owed: after 3
  // spawned, 3 are owed and 3 come; after 4 only 2 are left; after 6 none.
  const int expected[] = {3, 3, 3, 3, 2, 1, 0};
  for (int spawned = 0; spawned <= 6; ++spawned) {
    item.spawnedCount = spawned;
    EXPECT_EQ(item.getCount(), expected[spawned]) << spawned << " spawned";
  }
  // Removal needs both conditions, so each is broken in turn: first 5 of 6 spawned with the cycles
  // used up, then 6 of 6 with one cycle to go.
  item.spawnedCount = 5;
  chest.cycle = 2;
  EXPECT_FALSE(chest.remove());  // one still owed
  item.spawnedCount = 6;
  chest.cycle = 1;
  EXPECT_FALSE(chest.remove());  // an opening left
  chest.cycle = 2;
  EXPECT_TRUE(chest.remove());
}

// A cycleCount of 0 means no limit. The owed amount is then 0 as well, but getCount must not read
// that as "nothing left": it still gives the full 3, and no number of cycles spends the chest.
TEST(ChestData, UnlimitedChestIsNeverSpent) {
  ChestData chest(json(R"({"counts": {"red": 3}, "chance": {"red": 100}, "cycleCount": 0})"));
  ASSERT_EQ(chest.items.size(), 1u);
  EXPECT_EQ(chest.items[0]->needCount, 0);
  EXPECT_EQ(chest.items[0]->getCount(), 3);
  chest.cycle = 50;
  EXPECT_FALSE(chest.remove());
}

TEST(ChestData, ItemsSortOtherKeysThenEffectsThenKinds) {
  ChestData fromMaps(json(R"({"counts": {"red": 1, "effect_bomb": 1, "colorCell1": 1, "blue": 1, "empty": 1},
                               "chance": {"red": 10, "effect_bomb": 20, "colorCell1": 30, "blue": 40},
                               "levels": {"blue": 2}})"));
  // Inside a group the order goes by key: blue comes before red although the map names red first.
  EXPECT_EQ(keyOrder(fromMaps), "colorCell1,empty,effect_bomb,blue,red");
  EXPECT_EQ(fromMaps.items[4]->chance, 10);
  EXPECT_EQ(fromMaps.items[3]->level, 2);
  // "levels" has no entry for red, which reads as level 0.
  EXPECT_EQ(fromMaps.items[4]->level, 0);
  // "empty" names a kind, but EMPTY is not a drop: it stays text.
  EXPECT_EQ(std::get<std::string>(fromMaps.items[1]->data), "empty");
  EXPECT_EQ(std::get<const StoneEffect*>(fromMaps.items[2]->data), StoneEffect::BOMB);

  ChestData fromList(json(R"({"items": [{"key": "red", "chance": 5, "count": 2, "level": 3}, 7,
                                        {"key": "colorCell1", "chance": 100, "count": 1}],
                               "cycleCount": 3, "minSpawn": 2, "flowerRandom": true})"));
  // The 7 still takes a place in the list. Its empty key belongs to the group of other keys and
  // sorts ahead of "colorCell1".
  EXPECT_EQ(keyOrder(fromList), ",colorCell1,red");  // the non-map element gives a default item
  // The list form multiplies by cycleCount too: 1 × 3.
  EXPECT_EQ(fromList.items[1]->needCount, 3);
  EXPECT_EQ(fromList.items[2]->level, 3);
  EXPECT_EQ(fromList.minSpawn, 2);
  EXPECT_TRUE(fromList.flowerRandom);
}

// It is the whole "chance" map that is absent here. A single key without a chance is no obstacle:
// "empty" in the sorting test has a count alone and still becomes an item.
TEST(ChestData, CountsWithoutChanceGiveNoItems) {
  EXPECT_TRUE(ChestData(json(R"({"counts": {"red": 3}})")).items.empty());
  // "counts" wins over "items".
  EXPECT_TRUE(ChestData(json(R"({"counts": {"red": 3}, "items": [{"key": "red"}]})")).items.empty());
  ChestData none;
  EXPECT_TRUE(none.items.empty());
  EXPECT_EQ(none.drop, nullptr);
}

// 2000000000 × 2000000000 is 4 × 10^18, far beyond a 32-bit int. The product stops at the largest
// int, as a wrapped value would make the owed amount meaningless.
TEST(ChestData, HugeCountsSaturateInsteadOfOverflowing) {
  ChestData chest(json(R"({"counts": {"red": 2000000000}, "chance": {"red": 100}, "cycleCount": 2000000000})"));
  ASSERT_EQ(chest.items.size(), 1u);
  EXPECT_EQ(chest.items[0]->needCount, 2147483647);
}

TEST(ClimbData, ReadsTypeVisibilityAndArea) {
  ClimbData climb(json(R"({"type": 2, "visible": true, "area": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]})"));
  EXPECT_EQ(climb.type, ClimbData::TYPE_END);
  EXPECT_TRUE(climb.visible);
  ASSERT_EQ(climb.area.size(), 2u);
  EXPECT_EQ(climb.area[1]->toString(), "[3,4]");
  // The map says nothing of "active"; a climb starts out active.
  EXPECT_TRUE(climb.active);

  ClimbData plain(json(R"({"type": 1})"));
  EXPECT_FALSE(plain.visible);
  EXPECT_TRUE(plain.area.empty());
}

TEST(ClimbSwaps, KeepsPositionsFromWhenItWasMade) {
  auto a = std::make_shared<GameStone>(StoneType::RED, 1, 2);
  auto b = std::make_shared<GameStone>(StoneType::BLUE, 1, 3);
  ClimbSwaps swap(a, b, 4);
  // Both stones now stand on (1, 3). Positions read from the stones at this point would give [1,3]
  // twice and lose where the swap began.
  a->setPosition(1, 3);
  EXPECT_EQ(swap.getPosition1()->toString(), "[1,2]");
  EXPECT_EQ(swap.getPosition2()->toString(), "[1,3]");
  EXPECT_EQ(swap.getStone2(), b);
  EXPECT_EQ(swap.getMotionType(), 4);
  EXPECT_EQ(swap.motionPause, 0);
}

TEST(ColumnData, AvailabilityByType) {
  Board board(2, 3);
  GameCell* top = board.getCell(0, 0);
  GameCell* bottom = board.getCell(0, 1);
  GameCell* other = board.getCell(1, 1);

  ColumnData progress(json(R"({"color": 3, "type": "progress", "area": [{"x": 0, "y": 1}]})"));
  EXPECT_EQ(progress.color, 3);
  ASSERT_EQ(progress.getArea().size(), 1u);
  // In a progress column a cell's own health does not decide. With top at 0 and bottom at 1 the
  // total is 1, and both top and a cell outside the column are available; once bottom drops to 0
  // the total is 0 and bottom is refused.
  progress.setCellHealth(top, 0);
  progress.setCellHealth(bottom, 1);
  EXPECT_EQ(progress.health(), 1);
  EXPECT_TRUE(progress.availableCell(top));
  EXPECT_TRUE(progress.availableCell(other));
  progress.setCellHealth(bottom, 0);
  EXPECT_FALSE(progress.availableCell(bottom));

  ColumnData plain(json(R"({"color": 1})"));
  EXPECT_EQ(plain.type, ColumnData::DEFAUT);
  EXPECT_EQ(plain.defaultLevel, 2);
  // Without the progress type each cell answers for itself: 0 is refused, 2 is available.
  plain.setCellHealth(top, 0);
  plain.setCellHealth(bottom, 2);
  EXPECT_FALSE(plain.availableCell(top));
  EXPECT_TRUE(plain.availableCell(bottom));
  EXPECT_FALSE(plain.availableCell(other));  // not in the column

  ColumnData odd(json(R"({"type": "other"})"));
  // An unknown type follows neither rule: health 2, enough in a plain column, is refused here.
  odd.setCellHealth(top, 2);
  EXPECT_FALSE(odd.availableCell(top));
}

TEST(ColumnData, ApplyMovesHealthsOntoTheCopy) {
  Board source(3, 3);
  Board copy(2, 2);
  ColumnData column;
  column.color = 5;
  column.direction = Direction::TOP;
  column.setCellHealth(source.getCell(1, 1), 2);
  column.setCellHealth(source.getCell(2, 2), 1);  // outside the copy

  ColumnData target;
  // Leftovers that apply has to drop, not merge: an explosion, and a 9 on a cell for which the
  // source has no health.
  target.explosions.emplace_back(nullptr, true);
  target.setCellHealth(copy.getCell(0, 0), 9);
  target.apply(column, &copy);
  EXPECT_EQ(target.color, 5);
  EXPECT_EQ(target.direction, Direction::TOP);
  EXPECT_TRUE(target.explosions.empty());
  // Healths move by position: the source's (1, 1) and the copy's (1, 1) are different cell
  // objects.
  EXPECT_EQ(target.cellHealth(copy.getCell(1, 1)), 2);
  EXPECT_EQ(target.cellHealth(copy.getCell(0, 0)), 0);
  // The total is 2 + 1: it still includes the health from (2, 2), for which the copy has no cell.
  EXPECT_EQ(target.health(), 3);

  // Updating from its own map keeps the healths.
  target.updateCells(target.cells, &copy);
  // Source and destination were the same map in that call, so emptying the destination before
  // reading would have lost this 2.
  EXPECT_EQ(target.cellHealth(copy.getCell(1, 1)), 2);
}

TEST(DropData, EmptyStoneListIsKeptAsNone) {
  auto stones = std::make_shared<DropData::StoneList>();
  DropData drop(CellDropArrowType::SPECIAL, stones);
  EXPECT_EQ(drop.getDropArrow(), CellDropArrowType::SPECIAL);
  EXPECT_EQ(drop.getSpecialDropStones(), nullptr);
  // The drop did not hold on to the empty list, so a stone added now does not reach it; it takes
  // an update with the filled list.
  stones->push_back(std::make_shared<GameStone>(StoneType::RED, 0, 0));
  drop.update(CellDropArrowType::REGULAR, stones);
  EXPECT_EQ(drop.getDropArrow(), CellDropArrowType::REGULAR);
  // The same list object is held, not a copy of it.
  EXPECT_EQ(drop.getSpecialDropStones(), stones);
  drop.update(CellDropArrowType::NONE, nullptr);
  EXPECT_EQ(drop.getSpecialDropStones(), nullptr);
}

TEST(FlowerColorsData, UnknownKindsReadAsEmpty) {
  FlowerColorsData flower(json(R"({"id": 4, "stoneTypes": ["red", "nothing", "blue"]})"));
  EXPECT_EQ(flower.id, 4);
  // An unreadable name keeps its slot as EMPTY, so the kinds after it do not shift.
  ASSERT_EQ(flower.stoneTypes.size(), 3u);
  EXPECT_EQ(flower.stoneTypes[0], StoneType::RED);
  EXPECT_EQ(flower.stoneTypes[1], StoneType::EMPTY);
  EXPECT_EQ(flower.stoneTypes[2], StoneType::BLUE);
  EXPECT_FALSE(flower.created);

  // Each default pairs an effect with a map that the constructor can read; the second one gives
  // two RANDOM kinds.
  const auto defaults = FlowerColorsData::DEFAUULS();
  ASSERT_EQ(defaults.size(), 3u);
  EXPECT_EQ(defaults[2].first, StoneEffect::FLOWER_3);
  EXPECT_EQ(FlowerColorsData(defaults[1].second).stoneTypes,
            (std::vector<const StoneType*>{StoneType::RANDOM, StoneType::RANDOM}));
}
