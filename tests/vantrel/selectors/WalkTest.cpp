// The contract between selectors and the board's walks: which cells a walk
// over an area offers, in which order, and where it stops.
#include <gtest/gtest.h>

#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using fixture::positions;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::selector::Area;
using vantrel::game::selector::SelectType;

// Takes whatever it is offered, so a result shows the choice of the walk itself.
auto acceptAll = [](GameCell*, GameStone*) { return true; };

// Every cell holds a stone, with columns and rows running from 0 to 8. A position missing from a
// result is therefore due to the area or the limit, not to a gap in the board.
std::shared_ptr<FieldTable> nineByNine() {
  return fixture::board({
      "RGBYOPKRG",
      "GBYOPKRGB",
      "BYOPKRGBY",
      "YOPKRGBYO",
      "OPKRGBYOP",
      "PKRGBYOPK",
      "KRGBYOPKR",
      "RGBYOPKRG",
      "GBYOPKRGB",
  });
}

TEST(Walk, ColumnsLeftToRightRowsTopToBottom) {
  auto table = fixture::board({
      "RG",
      "BY",
      "OP",
  });
  fixture::StoneSelector all(acceptAll);
  // Positions read as column,row. On this board of two columns and three rows the walk goes down
  // column 0 before it starts column 1.
  EXPECT_EQ(positions(table->selectStones(&all, SelectType::ALL_FIELD)), "0,0 0,1 0,2 1,0 1,1 1,2");

  // The non-owning lists walk the same way.
  FieldTable::StoneRefs stones;
  EXPECT_EQ(positions(table->selectStones(&all, SelectType::ALL_FIELD, nullptr, stones)), "0,0 0,1 0,2 1,0 1,1 1,2");
  // A cell marked isNull drops out of a cell walk that has no selector, so 1,1 is missing from the
  // next result.
  table->getCell(1, 1)->isNull = true;
  FieldTable::CellRefs cells;
  EXPECT_EQ(positions(table->selectCells(nullptr, SelectType::ALL_FIELD, nullptr, cells)), "0,0 0,1 0,2 1,0 1,2");
}

TEST(Walk, AreasAndHoles) {
  auto table = nineByNine();
  fixture::StoneSelector all(acceptAll);
  // The end bounds are exclusive: 0,0 to 5,5 covers 25 cells, and the inner 2,2 to 4,4 takes out
  // columns and rows 2 and 3, which leaves 21.
  Area inner(0, 0, 5, 5);
  inner.setInTo(2, 2, 4, 4);
  // A radius counts the centre as 1, so radius 2 about (4, 4) spans 3 to 5, and an inner radius of
  // 1 removes only the centre, leaving 8 cells. Clipping -2,7 to 12,40 keeps columns 0 to 8 of
  // rows 7 and 8.
  struct Case {
    const char* name;
    std::shared_ptr<Area> area;
    const char* expected;
  } cases[] = {
      {"ring about (4, 4)", Area::radial(4, 4, 2, 1), "3,3 3,4 3,5 4,3 4,5 5,3 5,4 5,5"},
      {"radius 1 is the centre alone", Area::radial(6, 2, 1, 0), "6,2"},
      {"hole of four cells", std::make_shared<Area>(inner),
       "0,0 0,1 0,2 0,3 0,4 1,0 1,1 1,2 1,3 1,4 2,0 2,1 2,4 3,0 3,1 3,4 4,0 4,1 4,2 4,3 4,4"},
      {"beyond the board is clipped", std::make_shared<Area>(-2, 7, 12, 40),
       "0,7 0,8 1,7 1,8 2,7 2,8 3,7 3,8 4,7 4,8 5,7 5,8 6,7 6,8 7,7 7,8 8,7 8,8"},
      {"reversed bounds select nothing", std::make_shared<Area>(5, 5, 2, 2), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(positions(table->selectStones(&all, SelectType::ALL_FIELD, c.area.get())), c.expected);
  }
}

TEST(Walk, MaximumCountsEntriesTheListAlreadyHeld) {
  auto table = nineByNine();
  // The limit is compared with the length of the whole list after a stone has been added. The list
  // starts at 2, so the first accepted stone still goes in, the length becomes 3, and the walk
  // stops after one call. A test for exact equality with 2 would miss that stop.
  fixture::StoneSelector two(acceptAll, 2);
  FieldTable::StoneList list{table->getStone(8, 8), table->getStone(8, 7)};
  table->selectStones(&two, SelectType::ALL_FIELD, nullptr, list);
  EXPECT_EQ(positions(list), "8,8 8,7 0,0");
  EXPECT_EQ(two.calls, 1);

  fixture::StoneSelector three(acceptAll, 3);
  FieldTable::StoneList fresh;
  table->selectStones(&three, SelectType::ALL_FIELD, nullptr, fresh);
  EXPECT_EQ(positions(fresh), "0,0 0,1 0,2");
}

TEST(Walk, ActiveFieldNeverOffersStonesOutsideTheActiveArea) {
  auto table = nineByNine();
  // A window 3 wide and 2 high around camera 1,5 covers columns 0 to 2 and rows 4 and 5. The area
  // below starts at column 1, so four cells remain.
  table->setActiveSize(3, 2);
  table->setCamera(std::make_shared<vantrel::game::camera::CameraItem>(1, 5));
  // Records what the selector is offered, not what the walk returns, so filtering done after the
  // selector call would show up here. Each entry adds a space, hence the one at the end of the
  // expected text.
  std::string seen;
  fixture::StoneSelector record([&seen](GameCell* cell, GameStone*) {
    seen += std::to_string(cell->posX()) + "," + std::to_string(cell->posY()) + " ";
    return true;
  });
  Area area(1, 0, 9, 9);
  table->selectStones(&record, SelectType::ACTIVE_FIELD, &area);
  EXPECT_EQ(seen, "1,4 1,5 2,4 2,5 ");
}

TEST(Walk, StoneSelectorsSeeOnlyLiveStonesCellSelectorsSeeEveryCell) {
  auto table = fixture::board({
      "R#",
      "_G",
  });
  table->getStone(1, 1)->setLevel(0);  // destroyed
  int stoneCalls = 0;
  fixture::StoneSelector stones([&stoneCalls](GameCell*, GameStone* stone) {
    ++stoneCalls;
    return stone != nullptr;
  });
  // The '#' cell, the stoneless '_' cell and the destroyed stone are all passed over before the
  // selector is asked, which is why it is called only once.
  EXPECT_EQ(positions(table->selectStones(&stones, SelectType::ALL_FIELD)), "0,0");
  EXPECT_EQ(stoneCalls, 1);

  int cellCalls = 0;
  fixture::CellSelector cells([&cellCalls](GameCell*) {
    ++cellCalls;
    return true;
  });
  FieldTable::CellList list;
  // Here the selector is asked about all four cells, '#' included, so a cell selector must itself
  // reject cells it does not want.
  EXPECT_EQ(positions(table->selectCells(&cells, SelectType::ALL_FIELD, nullptr, list)), "0,0 0,1 1,0 1,1");
  EXPECT_EQ(cellCalls, 4);
}

TEST(Walk, WithoutSelectorEveryLiveStoneAndEveryRealCell) {
  auto table = fixture::board({
      "R#",
      "_G",
  });
  // With no selector the walk applies its own filter. The stone at 1,1 keeps its level in this
  // test and is selected, while the cell walk leaves out '#' at 1,0 but keeps the stoneless 0,1.
  EXPECT_EQ(positions(table->selectStones(nullptr, SelectType::ALL_FIELD)), "0,0 1,1");
  FieldTable::CellList list;
  EXPECT_EQ(positions(table->selectCells(nullptr, SelectType::ALL_FIELD, nullptr, list)), "0,0 0,1 1,1");
}

}  // namespace
