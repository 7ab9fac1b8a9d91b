/*
 * Checks small board values and the level source with hand-made input, needing neither a level nor
 * an engine. Positions and stone counts are parsed from maps, and a stone count is also written
 * out and read back. The level source is fed through a stand-alone data description, then asked
 * about single cells built on the spot, each with one property that may make it a target. Stone
 * types are compared by pointer, as shared instances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/Value.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/data/Size.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/events/LevelCounterEvent.h"

using foundation::Value;
using namespace vantrel::game;
using vantrel::game::data::Position;
using vantrel::game::data::Size;
using vantrel::game::data::StoneTypeCount;

TEST(Position, ParseAndText) {
  auto p = Position::parse(Value::map({{"x", 3}, {"y", 5}}));
  EXPECT_EQ(p->x, 3);
  EXPECT_EQ(p->y, 5);
  EXPECT_EQ(p->toString(), "[3,5]");
  // Missing or non-numeric keys read as 0; fractions are dropped.
  auto q = Position::parse(Value::map({{"x", 2.9}, {"y", "abc"}}));
  EXPECT_EQ(q->toString(), "[2,0]");
  // A value that is no map at all reads like one with both keys missing.
  EXPECT_EQ(Position::parse(Value())->toString(), "[0,0]");
}

TEST(Position, ArithmeticAndEquality) {
  EXPECT_FLOAT_EQ(Position::distance(Position(0, 0), Position(3, 4)), 5.0f);
  EXPECT_FLOAT_EQ(Position::distance(Position(7, -2), Position(7, -2)), 0.0f);
  EXPECT_FLOAT_EQ(Position::distance(Position(0, 0), Position(1, 1)), static_cast<float>(std::sqrt(2.0)));

  Position a(5, 2);
  // 5 - 2 = 3 and 2 - 7 = -5; the result is an object of its own, and a.x still being 5 further
  // down shows that the operand was left alone.
  auto diff = a.subtract(Position(2, 7));
  EXPECT_EQ(diff->x, 3);
  EXPECT_EQ(diff->y, -5);
  EXPECT_EQ(diff->toString(), "[3,-5]");

  auto copy = a.clone();
  EXPECT_NE(copy.get(), &a);
  EXPECT_TRUE(a.equalsTo(copy.get()));
  // Changing the copy must not reach the position it was cloned from.
  copy->x = 6;
  EXPECT_EQ(a.x, 5);
  EXPECT_FALSE(a.equalsTo(copy.get()));
  EXPECT_FALSE(a.equalsTo(nullptr));
}

TEST(Size, TextAndEquality) {
  Size s(2, 3);
  EXPECT_EQ(s.toString(), "[2x3]");
  // Both cover six cells, so this tells a comparison of each side from one of the area.
  Size flipped(3, 2), same(2, 3);
  EXPECT_FALSE(s.equalsTo(&flipped));
  EXPECT_TRUE(s.equalsTo(&same));
  EXPECT_FALSE(s.equalsTo(nullptr));
}

TEST(StoneTypeCount, ParseAndJson) {
  // An unknown type name falls back to EMPTY without spoiling the count beside it.
  auto unknown = StoneTypeCount::parse(Value::map({{"stoneType", "lever"}, {"count", 2}}));
  EXPECT_EQ(unknown->stoneType, StoneType::EMPTY);
  EXPECT_EQ(unknown->count, 2);
  // A count given as text is read as its number.
  auto ghost = StoneTypeCount::parse(Value::map({{"stoneType", "ghost"}, {"count", "7"}}));
  EXPECT_EQ(ghost->stoneType, StoneType::GHOST);
  EXPECT_EQ(ghost->count, 7);

  // The type is written by its name, which is what parse looks up again, so the round trip below
  // ends at the same shared instance.
  Value json = StoneTypeCount(StoneType::RED, 4).jsonData();
  EXPECT_EQ(json["stoneType"].asString(), "red");
  EXPECT_EQ(json["count"].asInt(), 4);
  // Round trip.
  auto back = StoneTypeCount::parse(json);
  EXPECT_EQ(back->stoneType, StoneType::RED);
  EXPECT_EQ(back->count, 4);
}

namespace {

// Sets the base's inherited members directly. It adds no fields of its own, so nothing is lost
// where it is handled as a plain DataSources.
class TestDataSources : public vantrel::DataSources {
 public:
  TestDataSources(std::shared_ptr<CellList> cells, std::shared_ptr<vantrel::dataSourcesObjs::LevelSizeDataSource> size) {
    _levelData = std::move(cells);
    _levelSize = std::move(size);
  }
};

}  // namespace

TEST(LevelSource, RecordsAndSizes) {
  using vantrel::dataSourcesObjs::FieldCellDataSource;
  using vantrel::dataSourcesObjs::LevelSizeDataSource;
  auto cells = std::make_shared<vantrel::DataSources::CellList>();
  cells->push_back(std::make_shared<FieldCellDataSource>(1, 2, Value::map({{"stone", "red"}})));
  // The description is a temporary, gone after this line, yet the source must still hand out the
  // very same list, not a copy. Height 12 against active height 9 shows up a mix-up of the two.
  LevelSource source(TestDataSources(cells, std::make_shared<LevelSizeDataSource>(9, 12, 9, 9)));
  EXPECT_EQ(source.src(), cells);
  EXPECT_EQ(source.width(), 9);
  EXPECT_EQ(source.height(), 12);
  EXPECT_EQ(source.activeWidth(), 9);
  EXPECT_EQ(source.activeHeight(), 9);

  // No cell records: an empty list of its own.
  LevelSource empty(TestDataSources(nullptr, std::make_shared<LevelSizeDataSource>(1, 1, 1, 1)));
  ASSERT_NE(empty.src(), nullptr);
  EXPECT_TRUE(empty.src()->empty());
  // A freshly made description has empty records and no sizes yet.
  LevelSource fresh{vantrel::DataSources()};
  EXPECT_TRUE(fresh.src()->empty());
  EXPECT_EQ(fresh.width(), 0);
}

TEST(LevelSource, CatsHandTargets) {
  LevelSource source{vantrel::DataSources()};
  // Builds a new cell and stone on each call, so a change made for one case cannot leak into the
  // next.
  auto plainCell = [](const StoneType* type) {
    auto cell = std::make_shared<GameCell>(0, 0);
    cell->putStone(std::make_shared<GameStone>(type, 0, 0));
    return cell;
  };

  auto cell = plainCell(StoneType::RED);
  GameStone* stone = cell->getStone().get();
  // The baseline: an untouched red stone is no target. With null as the second argument the cell's
  // own stone is judged.
  EXPECT_FALSE(source.checkIfStoneIsCatsHandTarget(cell.get(), nullptr));
  EXPECT_FALSE(source.checkIfStoneIsCatsHandTarget(nullptr, stone));

  struct Change {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Both objects are
    // passed, as some properties sit on the stone and others on the cell.
    void (*apply)(GameCell&, GameStone&);
  };
  // Each row changes one field of an otherwise plain red cell, so each is shown to be enough by
  // itself.
  const Change changes[] = {
      {"marked", [](GameCell&, GameStone& s) { s.mark = true; }},
      {"net", [](GameCell&, GameStone& s) { s.netLevel = 1; }},
      {"amber", [](GameCell&, GameStone& s) { s.amberLevel = 2; }},
      {"sand", [](GameCell&, GameStone& s) { s.sandLevel = 1; }},
      {"ink element", [](GameCell&, GameStone& s) { s.inkElementLevel = 1; }},
      {"ice", [](GameCell& c, GameStone&) { c.iceLevel = 1; }},
      {"clinch", [](GameCell& c, GameStone&) { c.clinchId = 3; }},
      {"ink", [](GameCell& c, GameStone&) { c.inkLevel = 1; }},
  };
  for (const Change& change : changes) {
    auto c = plainCell(StoneType::RED);
    change.apply(*c, *c->getStone());
    EXPECT_TRUE(source.checkIfStoneIsCatsHandTarget(c.get(), nullptr)) << change.what;
  }

  // These types are targets with nothing else set. The temporary cell lives until the call has
  // returned, so the raw pointer stays valid for it.
  for (const StoneType* type : {StoneType::WATER, StoneType::PLATE, StoneType::FISH, StoneType::MILK, StoneType::SWIRL,
                                StoneType::INKWELL})
    EXPECT_TRUE(source.checkIfStoneIsCatsHandTarget(plainCell(type).get(), nullptr)) << type->name();
  for (const StoneType* type : {StoneType::BLUE, StoneType::GHOST, StoneType::CHEST})
    EXPECT_FALSE(source.checkIfStoneIsCatsHandTarget(plainCell(type).get(), nullptr)) << type->name();

  // An iced cell with no stone at all is no target.
  auto iced = std::make_shared<GameCell>(1, 1);
  // The same ice level made a cell with a stone a target above, so it is the lack of a stone that
  // decides here.
  iced->iceLevel = 1;
  EXPECT_FALSE(source.checkIfStoneIsCatsHandTarget(iced.get(), nullptr));
  // A stone handed in explicitly is judged instead of the cell's own.
  auto marked = std::make_shared<GameStone>(StoneType::RED, 1, 1);
  marked->mark = true;
  // The cell's own red stone is unmarked and failed above, so the answer has to come from the one
  // passed in.
  EXPECT_TRUE(source.checkIfStoneIsCatsHandTarget(cell.get(), marked.get()));
}

TEST(BoardEvents, CarryTheirData) {
  using vantrel::game::events::ExploderEvent;
  using vantrel::game::events::LevelCounterEvent;
  auto explosions = std::make_shared<ExploderEvent::ExplosionList>();
  auto combinations = std::make_shared<ExploderEvent::CombinationList>();
  ExploderEvent e(ExploderEvent::EXPLOSION_VIEW, explosions, combinations);
  EXPECT_EQ(e.type(), "explosionView");
  EXPECT_FALSE(e.bubbles());
  EXPECT_FALSE(e.cancelable());
  // Pointer comparison: the event shares the sender's lists, so a later change to them is seen
  // through it as well.
  EXPECT_EQ(e.explosions(), explosions);
  EXPECT_EQ(e.combinations(), combinations);

  // A negative difference must keep its sign.
  LevelCounterEvent c("counterChanged", "stone_count", -3);
  EXPECT_EQ(c.itemName(), "stone_count");
  EXPECT_EQ(c.difference(), -3);
}
