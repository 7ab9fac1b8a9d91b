/*
 * Covers posters from their named sizes to their life on a board. A poster is a rectangle between
 * two corner cells; updateHealthAreas reads the ice under it, and hit and addHealth then change
 * that count cell by cell. Moving the corners does not recount, so the tests treat position and
 * health as separate state. The event test checks what is carried along with a poster.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vantrel/support/BoardFixture.h"
#include "vantrel/game/PosterType.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/events/PosterEvent.h"

using fixture::TestTable;
using vantrel::game::PosterType;
using vantrel::game::data::Position;
using vantrel::game::data::Poster;
using vantrel::game::data::Size;

TEST(PosterType, LooksUpByNameAndFillsSizes) {
  EXPECT_EQ(PosterType::getPosterType("poster2x3"), PosterType::POSTER2x3);
  EXPECT_EQ(PosterType::POSTER6x3->size().width, 6);
  EXPECT_EQ(PosterType::POSTER6x3->size().height, 3);
  // The lookup is case-sensitive.
  EXPECT_EQ(PosterType::getPosterType("Poster2x3"), nullptr);
  EXPECT_EQ(PosterType::getPosterType("ice"), nullptr);

  // Starts at neither a real result nor -1, so both calls can be seen to write. An unknown name
  // overwrites the size with -1 x -1 rather than keeping the last one.
  Size size(7, 7);
  PosterType::setSizeByItemName("poster5x3", size);
  EXPECT_EQ(size.width, 5);
  EXPECT_EQ(size.height, 3);
  PosterType::setSizeByItemName("poster9x9", size);
  EXPECT_EQ(size.width, -1);
  EXPECT_EQ(size.height, -1);
}

TEST(Poster, SizeIndexAndScaleInEitherOrientation) {
  struct Case {
    int w, h, index;
    double scale;
  };
  // Width and height may be swapped: 2 x 3 and 3 x 2 share index 2 and scale 0.5. Sizes such as 4
  // x 4 and 1 x 1 fall back to index 0 and scale 1.0.
  for (const Case& c : {Case{2, 3, 2, 0.5}, Case{3, 2, 2, 0.5}, Case{1, 2, 1, 0.33}, Case{6, 3, 5, 1.0},
                        Case{4, 4, 0, 1.0}, Case{1, 1, 0, 1.0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(Poster::calculationIndexSize(Size(c.w, c.h)), c.index);
    EXPECT_DOUBLE_EQ(Poster::getScaleBySize(Size(c.w, c.h)), c.scale);
  }

  TestTable table(9, 9);
  // Both corners are part of the poster: columns 2 to 3 make width 2, rows 3 to 5 make height 3.
  // Health and cells stay empty until the first updateHealthAreas.
  Poster poster(table.getCell(2, 3), table.getCell(3, 5));
  EXPECT_EQ(poster.size().width, 2);
  EXPECT_EQ(poster.size().height, 3);
  EXPECT_EQ(poster.indexSize(), 2);
  EXPECT_EQ(poster.health(), 0);
  EXPECT_TRUE(poster.cells().empty());
}

class PosterOnBoard : public ::testing::Test {
 protected:
  TestTable table{9, 9};
  // Columns 2..3, rows 3..5: six cells.
  Poster poster{table.getCell(2, 3), table.getCell(3, 5)};
};

TEST_F(PosterOnBoard, HealthFollowsTheIcedCells) {
  table.getCell(2, 3)->iceLevel = 1;
  // Ice of level 2 still adds one to health, which counts cells and not layers.
  table.getCell(3, 4)->iceLevel = 2;
  table.getCell(2, 5)->iceLevel = 1;
  table.getCell(3, 5)->iceLevel = 1;
  table.getCell(3, 5)->isNull = true;  // a null cell never counts
  table.getCell(4, 4)->iceLevel = 1;   // outside the poster

  poster.updateHealthAreas(table);
  EXPECT_EQ(poster.health(), 3);
  // The null cell is listed although it adds no health, so the list has six entries against a
  // health of 3.
  EXPECT_EQ(poster.cells().size(), 6u);
  EXPECT_TRUE(poster.hasOpenedCell());
  // Walks the whole board, so a mark set outside the poster, such as on the iced cell (4, 4),
  // would show.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      bool iced = (x == 2 && y == 3) || (x == 3 && y == 4) || (x == 2 && y == 5);
      EXPECT_EQ(table.getCell(x, y)->activePoster, iced) << x << "," << y;
    }
  }

  // All iced: nothing opened; a recount clears the old marks first.
  for (int x = 2; x <= 3; ++x) {
    for (int y = 3; y <= 5; ++y) {
      table.getCell(x, y)->iceLevel = 1;
      table.getCell(x, y)->isNull = false;
    }
  }
  poster.updateHealthAreas(table);
  EXPECT_EQ(poster.health(), 6);
  EXPECT_FALSE(poster.hasOpenedCell());

  // Takes the marks off the board cells but keeps the poster's own list.
  poster.clearCellsFromPoster();
  EXPECT_FALSE(table.getCell(2, 3)->activePoster);
  EXPECT_EQ(poster.cells().size(), 6u);
}

TEST_F(PosterOnBoard, HitAndAddHealthChangeOnlyCoveredCells) {
  table.getCell(2, 3)->iceLevel = 1;
  poster.updateHealthAreas(table);
  ASSERT_EQ(poster.health(), 1);

  EXPECT_TRUE(poster.hit(table.getCell(2, 3)));
  // The first hit turned the cell's value to false, so a second one is refused and health stays at
  // 0 instead of going below it.
  EXPECT_FALSE(poster.hit(table.getCell(2, 3)));
  EXPECT_EQ(poster.health(), 0);
  EXPECT_EQ(poster.cellValue(table.getCell(2, 3)), false);
  EXPECT_FALSE(poster.hit(table.getCell(0, 0)));

  poster.addHealth(table.getCell(0, 0));
  EXPECT_EQ(poster.health(), 0);
  // No value at all means the cell is not part of the poster, unlike the false of an opened cell
  // above.
  EXPECT_FALSE(poster.cellValue(table.getCell(0, 0)).has_value());
  poster.addHealth(table.getCell(2, 3));
  // Repeated on purpose: a cell already covered is not counted twice, so health ends at 1.
  poster.addHealth(table.getCell(2, 3));
  EXPECT_EQ(poster.health(), 1);
}

TEST_F(PosterOnBoard, ReachingOutsideTheTableSkipsThosePositions) {
  TestTable small(3, 4);
  Poster wide(small.getCell(1, 2), small.getCell(2, 3));
  // The poster now spans columns 1 to 4 and rows 2 to 5, but the 3 x 4 table has only columns 1 to
  // 2 and rows 2 to 3 of that. Four cells remain, and the two in row 3 are iced.
  wide.setPosition(small.getCell(1, 2), table.getCell(4, 5));  // corner from a larger board
  for (int x = 0; x < 3; ++x) small.getCell(x, 3)->iceLevel = 1;
  wide.updateHealthAreas(small);
  EXPECT_EQ(wide.cells().size(), 4u);
  EXPECT_EQ(wide.health(), 2);
}

TEST_F(PosterOnBoard, HitTests) {
  EXPECT_TRUE(poster.hitTestInPosition(Position(2, 3)));
  EXPECT_TRUE(poster.hitTestInPosition(Position(3, 5)));
  EXPECT_TRUE(poster.hitTestInPosition(Position(2, 5)));
  EXPECT_FALSE(poster.hitTestInPosition(Position(4, 5)));
  EXPECT_FALSE(poster.hitTestInPosition(Position(2, 2)));

  // Shares just the cell (3, 5) with the poster, which is enough for a hit. The next two start one
  // column right and one row below its edge, so touching does not count.
  Poster corner(table.getCell(3, 5), table.getCell(4, 6));
  Poster beside(table.getCell(4, 3), table.getCell(5, 5));
  Poster below(table.getCell(2, 6), table.getCell(3, 7));
  EXPECT_TRUE(poster.hitTestPoster(corner));
  EXPECT_TRUE(corner.hitTestPoster(poster));
  EXPECT_FALSE(poster.hitTestPoster(beside));
  EXPECT_FALSE(poster.hitTestPoster(below));
  EXPECT_TRUE(poster.hitTestPoster(poster));
}

TEST_F(PosterOnBoard, SetPositionMovesOnlyTheCorners) {
  table.getCell(2, 3)->iceLevel = 1;
  poster.updateHealthAreas(table);
  poster.setPosition(table.getCell(5, 5), table.getCell(6, 7));
  EXPECT_EQ(poster.cellTopLeft(), table.getCell(5, 5));
  // Health and cells still describe the old place, while the hit test below already uses the new
  // corners. Another updateHealthAreas is needed to bring them together.
  EXPECT_EQ(poster.health(), 1);
  EXPECT_EQ(poster.cells().front().first, table.getCell(2, 3));
  EXPECT_TRUE(poster.hitTestInPosition(Position(6, 7)));
}

TEST(PosterEvent, CarriesPosterAndOptionalStones) {
  TestTable table(2, 2);
  auto poster = std::make_shared<Poster>(table.getCell(0, 0), table.getCell(0, 1));
  vantrel::game::events::PosterEvent event(vantrel::game::events::PosterEvent::REMOVE_POSTER, poster);
  EXPECT_EQ(event.type(), "remove_poster");
  EXPECT_EQ(event.poster(), poster);
  // Stones left out of the constructor read as null, not as an empty list.
  EXPECT_EQ(event.stones(), nullptr);
}
