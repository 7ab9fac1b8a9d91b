/*
 * Tests how a moving camera decides which cells to show, hide or fade. The layers here are
 * recorders that keep the last values and the number of calls per cell, so a test can tell a cell
 * that was hidden from one that was left alone. The fixture registers one alpha layer and two
 * visibility layers with the controller, and moveTo feeds it camera steps at 64 units to a cell.
 * The controller's count of visited cells keeps growing, so tests compare differences.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::FieldItemsVisibilityController;

// An alpha of -1 with 0 calls means that no update has reached the cell.
struct Seen {
  bool visible = false;
  float alpha = -1;
  int calls = 0;
};
using Cells = std::map<std::pair<int, int>, Seen>;

struct AlphaLayer : vantrel::graphics::layers::clipping::IAlphaClipLayer {
  void updateAlphaClipping(int x, int y, bool visible, float alpha) override {
    Seen& seen = cells[{x, y}];
    // The right-hand side is built in full before it is assigned, so the old call count survives
    // the overwrite.
    seen = {visible, alpha, seen.calls + 1};
  }
  bool hasAnyClipAlphaItem() override { return any; }
  Cells cells;
  bool any = true;
};

struct VisibleLayer : vantrel::graphics::layers::clipping::IVisibleClipLayer {
  explicit VisibleLayer(bool every) : every(every) {}
  void updateVisibility(int x, int y, bool visible, float alpha) override {
    Seen& seen = cells[{x, y}];
    seen = {visible, alpha, seen.calls + 1};
  }
  bool hasAnyClipVisibleItem() override { return true; }
  bool everyFrameUpdate() override { return every; }
  Cells cells;
  bool every;
};

template <class Layer>
Seen& at(Layer& layer, int x, int y) {
  // Reading a missing cell through operator[] adds a blank entry, so tests that care about the
  // size or emptiness of a map look at cells directly.
  return layer.cells[std::make_pair(x, y)];
}

// Neither interface: skipped.
struct PlainLayer {
  virtual ~PlainLayer() = default;
};

// A board 6 wide and 12 tall whose camera shows 6 x 4 cells.
class CameraClippingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field->resize(6, 12);
    field->setActiveSize(6, 4);
    // A camera at (3, 2) is the middle of a 6 x 4 section, so at offset 0 it covers columns 0..5
    // and rows 0..3.
    field->setCamera(std::make_shared<vantrel::game::camera::CameraItem>(3, 2));
    clip._table = field.get();
    clip.addAlphaClipLayer(&alpha);
    clip.addVisibilityClipLayer(&perFrame);
    clip.addVisibilityClipLayer(&onChange);
  }
  // One camera tween step to (x, y), as the board view drives it.
  void moveTo(float x, float y) {
    // The flags say which coordinates have changed and are set before the values are passed on, so
    // that an unchanged coordinate is not waited for.
    clip.requireX = x != lastX;
    clip.requireY = y != lastY;
    clip.fieldAnimationX(x);
    clip.fieldAnimationY(y);
    lastX = x;
    lastY = y;
  }

  // Declared before clip, which is given a plain pointer to the table, so the table is destroyed
  // after it.
  std::shared_ptr<vantrel::game::FieldTable> field = std::make_shared<vantrel::game::FieldTable>();
  FieldItemsVisibilityController clip;
  AlphaLayer alpha;
  VisibleLayer perFrame{true};
  VisibleLayer onChange{false};
  float lastX = 0, lastY = 0;
};

TEST_F(CameraClippingTest, TheFirstCheckVisitsTheWholeBoardThenOnlyTheUnionOfTheSections) {
  EXPECT_FALSE(clip.visiblePosition(0, 0)) << "nothing is in the section before the first check";
  clip.fieldAnimationX(0);
  EXPECT_EQ(clip.visitedCells(), 0) << "y must arrive too";
  clip.fieldAnimationY(0);
  EXPECT_EQ(clip.visitedCells(), 6 * 12);
  EXPECT_TRUE(at(alpha, 5, 3).visible);
  EXPECT_FLOAT_EQ(at(alpha, 5, 3).alpha, 1);
  EXPECT_FALSE(at(alpha, 5, 4).visible);
  EXPECT_FALSE(at(onChange, 0, 11).visible);
  EXPECT_TRUE(clip.visiblePosition(0, 3));
  EXPECT_FALSE(clip.visiblePosition(0, 4)) << "half-open";

  // Half a cell down: the section covers one row more, its first and last
  // rows fade to 0.5 cubed, and only rows 0..4 are visited.
  const long before = clip.visitedCells();
  moveTo(0, -32);
  EXPECT_EQ(clip.visitedCells() - before, 6 * 5);
  EXPECT_FLOAT_EQ(at(alpha, 2, 0).alpha, 0.125f);
  EXPECT_FLOAT_EQ(at(alpha, 2, 4).alpha, 0.125f);
  EXPECT_FLOAT_EQ(at(alpha, 2, 2).alpha, 1);
  EXPECT_TRUE(at(alpha, 2, 4).visible);
  EXPECT_EQ(at(alpha, 2, 8).calls, 1) << "far rows are left alone";

  // A whole cell further: row 0 leaves and is hidden with the union.
  moveTo(0, -64);
  // Row 0 belonged to the previous section, so it gets one last update. Left out of the pass, it
  // would stay visible at alpha 0.125.
  EXPECT_FALSE(at(alpha, 0, 0).visible);
  EXPECT_TRUE(at(alpha, 0, 4).visible);
  EXPECT_FLOAT_EQ(at(alpha, 0, 4).alpha, 1);

  // A corner takes the smaller of its row's and column's alpha.
  moveTo(-16, -64 - 32);
  // At x = -16 a quarter of column 0 is gone, and 0.75 cubed is about 0.42. At y = -96 row 1 is
  // half gone, which gives 0.125. The smaller one wins; multiplying them would give about 0.05.
  const auto& corner = at(alpha, 0, 1);
  EXPECT_NEAR(corner.alpha, 0.125f, 1e-6) << "0.75 cubed for the column, 0.5 cubed for the row";

  const long beforeGlobal = clip.visitedCells();
  clip.globalValidate();
  EXPECT_EQ(clip.visitedCells() - beforeGlobal, 6 * 12);
}

// A platform move's end asks whether the helpers' showing already covered
// the whole board with every layer, as the global pass would.
TEST_F(CameraClippingTest, OnlyAWholeBoardPassForEveryLayerCountsAsCoveringTheBoard) {
  EXPECT_FALSE(clip.lastCoveredBoard()) << "nothing validated yet";
  clip.fieldAnimationX(0);
  clip.fieldAnimationY(0);
  EXPECT_TRUE(clip.lastCoveredBoard()) << "the first check covers the board";
  moveTo(0, -32);
  EXPECT_FALSE(clip.lastCoveredBoard()) << "a section of the board";
  clip.globalValidate();
  EXPECT_TRUE(clip.lastCoveredBoard());
  // This call and the next break one condition each: first the whole 6 x 12 board but alphas only,
  // then the other layers too but 11 rows instead of 12.
  clip.validateCurrentArea(0, 0, 6, 12, true);
  EXPECT_FALSE(clip.lastCoveredBoard()) << "alphas only";
  clip.validateCurrentArea(0, 0, 6, 11, false);
  EXPECT_FALSE(clip.lastCoveredBoard()) << "a row short";
}

TEST_F(CameraClippingTest, WhileHelpersAreHiddenFramesInTheSameCellsOnlyRefreshAlphas) {
  moveTo(0, 0);
  clip.fieldAnimationX(0);  // lastX unchanged: the first check
  const long same = clip.visitedCells();
  clip.toogleVisibility(true);
  EXPECT_EQ(clip.visitedCells(), same) << "the same value changes nothing";
  clip.toogleVisibility(false);  // a camera move starts
  moveTo(0, -16);
  moveTo(0, -24);  // still rows 0..4
  // The offsets -16, -24 and -30 all lie within the first cell of 64, so the section keeps
  // covering rows 0..4. Counting starts after the second move, when the covered rows have stopped
  // changing.
  const int perFrameCalls = at(perFrame, 1, 1).calls;
  const int onChangeCalls = at(onChange, 1, 1).calls;
  const int alphaCalls = at(alpha, 1, 1).calls;
  moveTo(0, -30);
  EXPECT_EQ(at(perFrame, 1, 1).calls, perFrameCalls + 1);
  EXPECT_EQ(at(onChange, 1, 1).calls, onChangeCalls) << "only layers that ask for every frame";
  EXPECT_EQ(at(alpha, 1, 1).calls, alphaCalls + 1);
  // Showing the helpers again serves every layer.
  clip.toogleVisibility(true);
  EXPECT_EQ(at(onChange, 1, 1).calls, onChangeCalls + 1);
}

TEST_F(CameraClippingTest, LayersAreFiledByTheirInterfacesAndOnlyThoseWithItemsAreServed) {
  FieldItemsVisibilityController other;
  other._table = field.get();
  AlphaLayer empty;
  empty.any = false;
  PlainLayer plain;
  VisibleLayer visible(false);
  // This layer is passed in as an AlphaLayer pointer, so its visibility side can be found just
  // from the object's real type. Both bases bring their own cells, so a plain both.cells would be
  // ambiguous.
  struct Both : AlphaLayer, VisibleLayer {
    Both() : VisibleLayer(false) {}
  } both;
  other.addLayersFromList(std::initializer_list<PlainLayer*>{&plain});
  other.addLayersFromList(std::initializer_list<AlphaLayer*>{&empty, nullptr, &both});
  other.addLayersFromList(std::initializer_list<VisibleLayer*>{&visible});
  EXPECT_EQ(other.clipAlphaLayers().size(), 2u);
  EXPECT_EQ(other.clipVisibleLayers().size(), 2u) << "a layer of both kinds is in both lists";
  other.globalValidate();
  EXPECT_TRUE(empty.cells.empty()) << "a layer without clipped items is skipped";
  EXPECT_EQ(visible.cells.size(), 72u);
}

}  // namespace
}  // namespace boardviewtest
