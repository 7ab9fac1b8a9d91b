/*
 * Tests how the layer turns drop sources on a board into views and keeps those views right as
 * cells change, move, fade and go away. A source gets either a single view on its own cell, kept
 * in the container for small views, or a poly view on the cell behind it, kept in the one for big
 * views and shared by the sources around that cell. Tests plant sources, draw the whole board and
 * look views up by the source's position. Tests of moving cells then shift cells and check which
 * cell owns the view. Cells are 64 units wide, so a view's centre lies at 64 times the column or
 * row plus 32.
 */
#include <cmath>

#include "vantrel/droplayers/DropLayersFixture.h"

namespace droptest {
namespace {

using vantrel::graphics::specialDrop::SpecialDropArrowView;

// Four rows of six cells, so columns run from 0 to 5 and rows from 0 to 3. The tests overwrite
// drop data on this board and do not depend on its colours.
const char* const kRows[] = {"RGBYRG", "GBYRGB", "BYRGBY", "YRGBYR"};

class SpecialDropLayerTest : public DropLayersTest {
 protected:
  void make(bool title = true) { board({kRows[0], kRows[1], kRows[2], kRows[3]}, title); }
  static StoneList redBlue() { return {stone(StoneType::RED), stone(StoneType::BLUE)}; }
};

TEST_F(SpecialDropLayerTest, WithoutPolyViewsASourceHasASingleViewOnItsCellTurnedToItsFall) {
  for (const Direction* fall : {Direction::BOTTOM, Direction::TOP}) {
    // The engine's factory makes no poly views, so even a SPECIAL source, which could have one on
    // the cell behind it, stays on its own cell.
    make(false);
    GameCell* cell = source(3, 1, CellDropArrowType::SPECIAL, fall, redBlue());
    drawAll();
    auto* view = dynamic_cast<SpecialDropArrowView*>(layer->getView(3, 1));
    ASSERT_NE(view, nullptr) << fall->name();
    EXPECT_FALSE(view->isPolydropArrow());
    EXPECT_EQ(view->parent(), layer->layerForSmallViews.get());
    // Column 3 gives 3 * 64 + 32 = 224 and row 1 gives 64 + 32 = 96.
    EXPECT_EQ(view->x(), 224);
    EXPECT_EQ(view->y(), 96);
    EXPECT_NEAR(view->rotation(), fall == Direction::TOP ? -M_PI : 0, 1e-5) << fall->name();
    EXPECT_EQ(layer->getSpecialDropArrow(cell).get(), view);
    EXPECT_EQ(layer->layerForBigViews->numChildren(), 0);
    // The next pass replaces the table this layer points to, so the layer is disposed while the
    // table still exists.
    layer->dispose();
  }
}

TEST_F(SpecialDropLayerTest, ThumbnailsStandUprightOnASingleViewFallingUp) {
  make();
  // SPECIAL_SINGLE asks for a single view even with the title's factory, which is what makes this
  // a poly view class used in its single form.
  source(3, 0, CellDropArrowType::SPECIAL_SINGLE, Direction::TOP, redBlue());
  drawAll();
  PolySpecialDropArrowView* view = viewAt(3, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->stonesRotation(), M_PI, 1e-9);
  ASSERT_EQ(view->stoneArmatures().size(), 2u);
  for (const auto& thumbnail : view->stoneArmatures()) {
    // The thumbnail's own turn undoes the view's.
    const double total = view->rotation() + thumbnail->parent()->rotation();
    // The sum is taken modulo a full turn, so the test accepts 0 as well as 2 * pi, for instance
    // when both turns are pi.
    EXPECT_NEAR(std::remainder(total, 2 * M_PI), 0, 1e-5);
  }
}

// A source falling BOTTOM from (3, 1) has (3, 0) behind it, so the view is centred at 224 across
// and 32 down. It is still looked up by the source's position, and the cell it stands on has no
// view registered.
TEST_F(SpecialDropLayerTest, APolyViewStandsOnTheCellBehindItsSourceAndPlaysItsDrops) {
  make();
  GameCell* src = source(3, 1, CellDropArrowType::SPECIAL, Direction::BOTTOM, redBlue());
  // The centre gets drop data with no arrow and no stones, so that the test can read back the
  // SPECIAL_SURROUNDED mark that drawing puts on it.
  GameCell* centre = source(3, 0, CellDropArrowType::NONE, Direction::BOTTOM, {});
  drawAll();
  PolySpecialDropArrowView* view = viewAt(3, 1);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isPolydropArrow());
  EXPECT_EQ(view->parent(), layer->layerForBigViews.get());
  EXPECT_EQ(view->x(), 224);
  EXPECT_EQ(view->y(), 32);
  EXPECT_EQ(view->rotation(), 0);
  EXPECT_EQ(layer->getView(3, 0), nullptr);
  EXPECT_EQ(layer->layerForSmallViews->numChildren(), 0);
  EXPECT_EQ(centre->dropData->getDropArrow(), CellDropArrowType::SPECIAL_SURROUNDED);
  ASSERT_EQ(view->animatedArmatures().size(), 1u);
  EXPECT_EQ(view->animatedArmatures()[0].first, Direction::BOTTOM);
  // Drawing again changes nothing.
  drawAll();
  EXPECT_EQ(layer->layerForBigViews->numChildren(), 1);
  // The same pointer proves that the view was kept; a child count of 1 alone would also fit a view
  // that was destroyed and rebuilt.
  EXPECT_EQ(viewAt(3, 1), view);

  GameStone dropped(StoneType::RED, 3, 1);
  // The layer finds the source through the stone's spawnedCell. That source lies below the view's
  // centre, so the BOTTOM arrow is the one to play.
  dropped.spawnedCell = src;
  layer->nextFallStone(&dropped);
  EXPECT_EQ(playing(view->animatedArmatures()[0].second), "drop_big");
}

TEST_F(SpecialDropLayerTest, ASourceOnTheTopRowHasNoCellBehindAndGetsASingleView) {
  make();
  // The cell behind would be (3, -1), which is off the board, so a SPECIAL source falls back to a
  // single view on its own cell at y = 32.
  source(3, 0, CellDropArrowType::SPECIAL, Direction::BOTTOM, redBlue());
  drawAll();
  PolySpecialDropArrowView* view = viewAt(3, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isPolydropArrow());
  EXPECT_EQ(view->parent(), layer->layerForSmallViews.get());
  EXPECT_EQ(view->y(), 32);
}

// Sources on the left of C (2, 1) falling LEFT and below it falling BOTTOM.
TEST_F(SpecialDropLayerTest, SourcesAroundACellShareOnePolyViewWithMergedThumbnailsInOrder) {
  make();
  // Both sources fall away from (2, 1), which makes it the cell behind each of them. The second
  // RED here and the BLUE of the next source repeat pictures already listed and are left out. The
  // marked RED stays, as its picture is a different one, so six stones give four thumbnails.
  source(1, 1, CellDropArrowType::SPECIAL, Direction::LEFT,
         {stone(StoneType::RED), stone(StoneType::BLUE), stone(StoneType::RED)});
  source(2, 2, CellDropArrowType::SPECIAL, Direction::BOTTOM,
         {stone(StoneType::BLUE), stone(StoneType::RED, nullptr, true), stone(StoneType::GREEN)});
  drawAll();
  PolySpecialDropArrowView* view = viewAt(1, 1);
  ASSERT_NE(view, nullptr);
  // Two source positions lead to one and the same view, so code that walks over sources can meet a
  // view more than once.
  EXPECT_EQ(viewAt(2, 2), view);
  EXPECT_EQ(layer->getView(2, 1), nullptr);
  EXPECT_EQ(view->x(), 2 * 64 + 32);
  EXPECT_EQ(view->y(), 64 + 32);
  std::vector<std::string> names;
  for (const auto& s : view->gameStones()) names.push_back(SpecialDropArrowView::getAnimationName(*s));
  EXPECT_EQ(names, (std::vector<std::string>{"redDrop", "blueDrop", "markInChestDrop", "greenDrop"}));
  ASSERT_EQ(view->animatedArmatures().size(), 2u);
  EXPECT_EQ(view->animatedArmatures()[0].first, Direction::LEFT);
  EXPECT_EQ(view->animatedArmatures()[1].first, Direction::BOTTOM);
  EXPECT_EQ(layer->layerForBigViews->numChildren(), 1);
  EXPECT_EQ(layer->layerForSmallViews->numChildren(), 0);
}

TEST_F(SpecialDropLayerTest, WhatFormsNoPolyView) {
  // One row per layout: arrow is used for both sources, leftFall turns only the source at (1, 1),
  // and centreArrow is set on (2, 1) between them. The source at (2, 2) falls BOTTOM in each row.
  // The last two fields are the expected children of the small and big containers.
  struct Case {
    const char* what;
    const CellDropArrowType* arrow;
    const Direction* leftFall;
    const CellDropArrowType* centreArrow;
    int singles;
    int polys;
  };
  const Case cases[] = {
      {"single sources", CellDropArrowType::SPECIAL_SINGLE, Direction::LEFT, CellDropArrowType::NONE, 2, 0},
      // The left source falls towards C, so C's view has only the source
      // below; the left one has its own poly view on (0, 1), behind it.
      {"a source falling towards the cell", CellDropArrowType::SPECIAL, Direction::RIGHT, CellDropArrowType::NONE, 0, 2},
      // A cell behind with an arrow of its own: neither a poly view nor singles.
      {"a cell behind with an arrow", CellDropArrowType::SPECIAL, Direction::LEFT, CellDropArrowType::REGULAR, 0, 0},
  };
  for (const Case& c : cases) {
    make();
    source(1, 1, c.arrow, c.leftFall, redBlue());
    source(2, 2, c.arrow, Direction::BOTTOM, redBlue());
    source(2, 1, c.centreArrow, Direction::BOTTOM, {});
    drawAll();
    // Names the row in failure messages, which would otherwise look the same for each pass of the
    // loop.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(layer->layerForSmallViews->numChildren(), c.singles);
    EXPECT_EQ(layer->layerForBigViews->numChildren(), c.polys);
    if (c.polys == 2) {
      // A single arrow shows that the left source has not joined the view on (2, 1).
      EXPECT_EQ(viewAt(2, 2)->animatedArmatures().size(), 1u);
    }
    // Needed before the next pass, where make() replaces the board under this layer.
    layer->dispose();
  }
}

TEST_F(SpecialDropLayerTest, ASingleSourceWithoutStonesLosesItsViewAPolyViewStays) {
  make();
  GameCell* single = source(0, 0, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, redBlue());
  GameCell* polySource = source(4, 2, CellDropArrowType::SPECIAL, Direction::BOTTOM, redBlue());
  drawAll();
  ASSERT_NE(viewAt(0, 0), nullptr);
  ASSERT_NE(viewAt(4, 2), nullptr);
  const std::vector<std::size_t> withViews = idleCounts();
  // A null stone list means there is nothing left to drop. The arrow kinds stay as they were, so
  // the loss of stones alone decides what happens to each view.
  single->dropData->update(CellDropArrowType::SPECIAL_SINGLE, nullptr);
  polySource->dropData->update(CellDropArrowType::SPECIAL, nullptr);
  drawAll();
  EXPECT_EQ(layer->getView(0, 0), nullptr);
  EXPECT_EQ(layer->layerForSmallViews->numChildren(), 0);
  EXPECT_NE(viewAt(4, 2), nullptr);
  // The counts must move because the removed single view returns its holders, while the poly view
  // keeps its own.
  EXPECT_NE(idleCounts(), withViews);
  // A source whose arrow turns REGULAR loses its view too.
  single->dropData->update(CellDropArrowType::SPECIAL_SINGLE, std::make_shared<StoneList>(redBlue()));
  drawAll();
  ASSERT_NE(viewAt(0, 0), nullptr);
  single->dropData->setDropArrow(CellDropArrowType::REGULAR);
  drawAll();
  EXPECT_EQ(layer->getView(0, 0), nullptr);
}

// A platform that does not carry drop marks moves the cells (1,2) → (2,2) →
// (1,2): the view stays drawn where it was and belongs to the cell now there.
TEST_F(SpecialDropLayerTest, APlatformThatLeavesDropMarksHandsTheViewToTheArrivingCell) {
  make();
  GameCell* a = source(1, 2, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, redBlue());
  GameCell* b = table->getCell(2, 2);
  drawAll();
  auto* view = layer->getView(1, 2);
  ASSERT_NE(view, nullptr);
  // Called before the cells move, so that the layer can still tell where each cell stood once
  // their positions have changed.
  layer->duplicateCells();
  // Each putCell() result is handed to the next call, so the two cells trade places while a shared
  // pointer keeps each alive. The plain pointers a and b therefore stay valid.
  auto keepA = table->putCell(2, 2, nullptr);
  auto keepB = table->putCell(1, 2, keepA);
  table->putCell(2, 2, keepB);
  a->setPosition(2, 2);
  b->setPosition(1, 2);
  // Each call names the cell a view leaves and the cell that takes it over. Both legs are given,
  // and updateTable() then settles the lookup by position.
  layer->swap(a, b);
  layer->swap(b, a);
  layer->updateTable();
  EXPECT_EQ(layer->getView(1, 2), view);
  EXPECT_EQ(layer->getView(2, 2), nullptr);
  EXPECT_EQ(layer->getSpecialDropArrow(b).get(), view);
  EXPECT_EQ(layer->getSpecialDropArrow(a), nullptr);
  // The drawn position is still that of column 1, 64 + 32 = 96, although the source cell itself
  // now stands in column 2.
  EXPECT_EQ(view->x(), 64 + 32);
}

// A platform that carries its drop marks: the view goes with its cell.
TEST_F(SpecialDropLayerTest, APlatformThatCarriesDropMarksKeepsTheViewOnItsCell) {
  make();
  GameCell* a = source(1, 2, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, redBlue());
  drawAll();
  auto* view = layer->getView(1, 2);
  layer->duplicateCells();
  // No swap() is reported this time. Only the cell's own position changes, and updateTable()
  // refiles its view from (1, 2) to (4, 3).
  a->setPosition(4, 3);
  layer->updateTable();
  EXPECT_EQ(layer->getView(4, 3), view);
  EXPECT_EQ(layer->getView(1, 2), nullptr);
}

// A belt carrying drop marks around a cycle of three cells.
TEST_F(SpecialDropLayerTest, ABeltCarriesTheViewsAroundACycle) {
  make();
  GameCell* c0 = source(0, 3, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, redBlue());
  GameCell* c1 = source(1, 3, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, {stone(StoneType::GREEN)});
  GameCell* c2 = table->getCell(2, 3);
  drawAll();
  auto* v0 = layer->getView(0, 3);
  auto* v1 = layer->getView(1, 3);
  ASSERT_NE(v0, nullptr);
  ASSERT_NE(v1, nullptr);
  // The whole cycle goes in one call because the moves overlap: c1 hands on v1 while it receives
  // v0. Handled one by one without care, v0 would overwrite v1 before it had moved. As c2 starts
  // without a view, c0 ends with none.
  layer->swapCells({{c0, c1}, {c1, c2}, {c2, c0}});
  EXPECT_EQ(layer->getSpecialDropArrow(c1).get(), v0);
  EXPECT_EQ(layer->getSpecialDropArrow(c2).get(), v1);
  EXPECT_EQ(layer->getSpecialDropArrow(c0), nullptr);
  EXPECT_EQ(layer->getView(1, 3), v0);
  EXPECT_EQ(layer->getView(2, 3), v1);
  EXPECT_EQ(layer->getView(0, 3), nullptr);
  auto copy = layer->getClone(v0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(layer->isLayerId(), 2);
  EXPECT_FALSE(layer->getRevert());
  // The clone has holders of its own and is destroyed by the caller; the layer's view is left as
  // it was.
  std::dynamic_pointer_cast<SpecialDropArrowView>(copy)->destroy();
}

TEST_F(SpecialDropLayerTest, APolyViewKeepsFullAlphaWhileAnotherOfItsSourcesIsInView) {
  make();
  // Both sources share the view on (2, 1), so fading one of them must not hide the picture the
  // other still needs.
  source(1, 1, CellDropArrowType::SPECIAL, Direction::LEFT, redBlue());
  source(2, 2, CellDropArrowType::SPECIAL, Direction::BOTTOM, redBlue());
  drawAll();
  auto* view = layer->getView(1, 1);
  ASSERT_NE(view, nullptr);
  // The camera shows columns 2 and up: (1,1) is out, (2,2) is in.
  visibility.processedRect(2, 0, 6, 4);
  // The update for (1, 1) says hidden with an alpha of 0.2, but (2, 2) is still in view, so both
  // values are set aside and the view stays at full alpha.
  layer->updateAlphaClipping(1, 1, false, 0.2f);
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(view->alpha(), 1.0f);
  // Only (2,2) in view: it takes (2,2)'s fade.
  layer->updateAlphaClipping(2, 2, true, 0.3f);
  EXPECT_FLOAT_EQ(view->alpha(), 0.3f);
  // Neither in view.
  visibility.processedRect(5, 0, 6, 4);
  layer->updateAlphaClipping(2, 2, false, 0.0f);
  EXPECT_FALSE(view->visible());
  // Hiding is not removal: the layer still counts the invisible view as an item that can be
  // clipped, until dispose() clears it.
  EXPECT_TRUE(layer->hasAnyClipAlphaItem());
}

TEST_F(SpecialDropLayerTest, DisposeGivesBackEveryHolder) {
  // Taken before make(), so the comparison covers what the layer itself may take from the pools as
  // well as what its views take.
  const std::vector<std::size_t> before = idleCounts();
  make();
  source(1, 1, CellDropArrowType::SPECIAL, Direction::LEFT, redBlue());
  source(2, 2, CellDropArrowType::SPECIAL, Direction::BOTTOM, redBlue());
  source(5, 0, CellDropArrowType::SPECIAL_SINGLE, Direction::BOTTOM, redBlue());
  drawAll();
  EXPECT_NE(idleCounts(), before);
  layer->dispose();
  // Covers a poly view shared by two sources next to a single view. The shared one is reachable
  // from both sources, yet its holders must be returned only once for the counts to match.
  EXPECT_EQ(idleCounts(), before);
  EXPECT_FALSE(layer->hasAnyClipAlphaItem());
}

}  // namespace
}  // namespace droptest
