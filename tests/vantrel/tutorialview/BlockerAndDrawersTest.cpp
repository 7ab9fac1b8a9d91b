/*
 * Renders the tutorial's dimming drawers into a blocker on the display list and checks the result
 * as geometry (holes, rectangles, quad counts) and as touches through hitTest. A drawer gets its
 * blocker, and for the field grid also a field wrapper, before render, which fills the blocker
 * with dark quads and records the holes. A touch is caught where something dark is drawn, unless a
 * hole or the skip object lies under the point. The last tests count draw batches and check the
 * pixels of the round hole's mask.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialViewFixture.h"
#include "display/display/QuadBatch.h"
#include "foundation/errors/Error.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/tutorial/drowers/DrawBlockerForUI.h"
#include "vantrel/tutorial/drowers/DrawCircle.h"
#include "vantrel/tutorial/drowers/DrawDialogBlocker.h"
#include "vantrel/tutorial/drowers/DrawFieldGrid.h"
#include "vantrel/tutorial/drowers/DrawMultiCircle.h"

namespace tutorialviewtest {
namespace {

using namespace vantrel::tutorial;
using namespace vantrel::tutorial::drowers;

// hitTest has three answers here: null where nothing is drawn or a hole lies, the quad batch while
// there are no holes, and the blocker itself once a hole exists. Code that asks whether a touch is
// caught should test for non-null, as blocked does, not compare with one object.
TEST_F(ViewTest, BlockerCatchesOnlyWhereDrawnOutsideHolesAndTheSkipArea) {
  auto b = blocker();
  EXPECT_FALSE(blocked(*b, 50, 50));

  lumen::display::Quad dim(200, 200, 0);
  b->addQuad(dim);
  // Before any hole the batch itself is what the touch finds.
  EXPECT_EQ(b->hitTest(Point(50, 50)), b->quadBatch());
  EXPECT_EQ(b->hitTest(Point(300, 50)), nullptr);

  b->addTargetedRect(Rectangle(10, 10, 20, 20));
  EXPECT_EQ(b->hitTest(Point(15, 15)), nullptr);
  EXPECT_EQ(b->hitTest(Point(50, 50)), b.get());

  // The sprite has no extent of its own; its child makes the skip area run from 100 to 120 both
  // ways. So 110 passes, while 130, still on the dim square of 200, is caught.
  auto skip = sprite(100, 100);
  skip->addChild(std::make_shared<lumen::display::Quad>(20, 20, 0xffffff));
  b->addSkip(skip.get());
  EXPECT_FALSE(blocked(*b, 110, 110));
  EXPECT_TRUE(blocked(*b, 130, 110));
  b->removeSkip();
  EXPECT_TRUE(blocked(*b, 110, 110));

  // A second drawing without a reset keeps the first one's holes.
  b->addTargetedRect(Rectangle(60, 60, 10, 10));
  EXPECT_FALSE(blocked(*b, 15, 15));
  EXPECT_FALSE(blocked(*b, 65, 65));

  // Reset drops the drawing along with the holes: (50, 50) was caught before and now lets the
  // touch through.
  b->reset();
  for (Point p : {Point(15, 15), Point(50, 50), Point(110, 110)}) EXPECT_FALSE(blocked(*b, p.x, p.y)) << p.x;
  EXPECT_TRUE(b->touchGroup);
}

// The centre is the sprite's position plus the scaled offset: 200 + 40 * 0.5 = 220 and 100 + 20 *
// 0.5 = 110. Touches pass in the square around the circle, so radius 31 gives the hole (189, 79,
// 62, 62).
TEST_F(ViewTest, RoundHoleFollowsTheSpritesScaleRoundedHalvesUp) {
  struct Case {
    float scale;
    float cx, cy, r;
  } cases[] = {{1, 240, 120, 61}, {0.5f, 220, 110, 31}};  // 30.5 rounds up
  for (const Case& c : cases) {
    auto b = blocker();
    auto s = sprite(200, 100, c.scale);
    DrawCircle drawer(s, 40, 20, 61);
    drawer.viewBlocker(b.get());
    drawer.render();
    ASSERT_EQ(b->targeted().size(), 1u) << c.scale;
    EXPECT_EQ(b->targeted()[0], Rectangle(c.cx - c.r, c.cy - c.r, 2 * c.r, 2 * c.r)) << c.scale;
    EXPECT_EQ(b->quadCount(), 4) << c.scale;
    EXPECT_FALSE(blocked(*b, c.cx - c.r + 1, c.cy - c.r + 1)) << "the square's corner passes";
    EXPECT_TRUE(blocked(*b, c.cx - c.r - 1, c.cy)) << c.scale;
    EXPECT_TRUE(blocked(*b, 5, 5)) << c.scale;
  }
}

// Position and size of the button's rectangle both take the sprite's scale: 100 + 10 * 2 = 120, 50
// + 10 * 2 = 70, and 40 x 20 becomes 80 x 40.
TEST_F(ViewTest, ButtonHoleAndItsFourRectanglesTileTheScreen) {
  auto b = blocker();
  auto s = sprite(100, 50, 2);
  DrawBlockerForUI drawer(s, Rectangle(10, 10, 40, 20));
  drawer.viewBlocker(b.get());
  drawer.render();
  ASSERT_EQ(b->targeted().size(), 1u);
  const Rectangle hole = b->targeted()[0];
  EXPECT_EQ(hole, Rectangle(120, 70, 80, 40));
  ASSERT_EQ(drawer.rects().size(), 4u);
  std::vector<Rectangle> pieces = drawer.rects();
  pieces.push_back(hole);
  float area = 0;
  for (const Rectangle& r : pieces) area += r.width * r.height;
  // The two checks need each other: the area sum notices a gap too thin for the samples below, and
  // the samples notice an overlap that makes up for a gap in the sum.
  EXPECT_FLOAT_EQ(area, W * H);
  // Starting at 0.5 with steps of 9 keeps the samples off whole numbers, so none falls on an edge
  // shared by two pieces, where the count could be ambiguous.
  for (float y = 0.5f; y < H; y += 9)
    for (float x = 0.5f; x < W; x += 9) {
      int in = 0;
      for (const Rectangle& r : pieces) in += r.contains(x, y);
      ASSERT_EQ(in, 1) << x << "," << y;
    }
  EXPECT_FALSE(blocked(*b, 150, 80));
  EXPECT_TRUE(blocked(*b, 150, 69));
  EXPECT_TRUE(blocked(*b, 1279, 719));
}

// A cell is 64 wide, so 48 at scale 0.75. Cell (2, 1) therefore starts at 30 + 2 * 48 = 126 across
// and 45 + 48 = 93 down.
TEST_F(ViewTest, FieldGridOpensExactlyTheListedCellsOnTheBoardsGridAtItsScale) {
  auto b = blocker();
  auto board = sprite(30, 45, 0.75f);
  auto cells = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  board->addChild(cells);
  auto field = std::make_shared<vantrel::graphics::FieldWrapper>();
  field->scaleX(0.75f);
  DrawFieldGrid drawer({std::make_shared<TutorialCellData>(2, 1), std::make_shared<TutorialCellData>(3, 1)},
                       cells.get());
  drawer.viewBlocker(b.get());
  drawer.fieldWrapper(field.get());
  drawer.render();
  EXPECT_EQ(b->targeted(), (std::vector<Rectangle>{Rectangle(30 + 96, 45 + 48, 48, 48), Rectangle(30 + 144, 45 + 48, 48, 48)}));
  // The board's offset is why one more column and row are needed. Aligned to the board, the
  // squares start at x = -18, and 27 columns would end at 1278, short of 1280; 15 rows from y = -3
  // would end at 717. That makes 28 * 16 squares, less the two open cells.
  const int columns = static_cast<int>(std::ceil(W / 48)) + 1, rows = static_cast<int>(std::ceil(H / 48)) + 1;
  EXPECT_EQ(b->quadCount(), columns * rows - 2);
  // Beyond the board too, square by square.
  EXPECT_TRUE(blocked(*b, 2, 2));
  EXPECT_TRUE(blocked(*b, 30 + 96 - 1, 45 + 60));
  EXPECT_FALSE(blocked(*b, 30 + 96 + 1, 45 + 60));
  // The second cell spans 174 to 222 across and 93 to 141 down, so (221, 140) is just inside its
  // far corner and x = 223 is just past it.
  EXPECT_FALSE(blocked(*b, 30 + 191, 45 + 95));
  EXPECT_TRUE(blocked(*b, 30 + 193, 45 + 60));
}

// The first hole leaves four bands: above, below, left and right of it. The second hole lies in
// the left band, 0 to 950 by 250 to 350, which is split into four again, giving seven rectangles
// with no overlap.
TEST_F(ViewTest, TwoCirclesCutTheFirstOnesBandsAroundTheSecondAndOtherCountsAreRefused) {
  auto b = blocker();
  auto s = sprite(0, 0);
  using blockerData::CircleBlockerData;
  auto left = std::make_shared<CircleBlockerData>(s, 200, 300, 40);
  auto right = std::make_shared<CircleBlockerData>(s, 1000, 300, 50);
  DrawMultiCircle drawer({left, right});
  drawer.viewBlocker(b.get());
  drawer.render();
  // The right one (larger x) comes first; the left hole cuts its left band.
  EXPECT_EQ(b->targeted(), (std::vector<Rectangle>{Rectangle(950, 250, 100, 100), Rectangle(160, 260, 80, 80)}));
  EXPECT_EQ(drawer.rects(), (std::vector<Rectangle>{Rectangle(0, 0, W, 250), Rectangle(0, 350, W, 370),
                                                    Rectangle(0, 250, 950, 10), Rectangle(0, 260, 160, 80),
                                                    Rectangle(240, 260, 710, 80), Rectangle(0, 340, 950, 10),
                                                    Rectangle(1050, 250, 230, 100)}));
  EXPECT_FALSE(blocked(*b, 200, 300));
  EXPECT_FALSE(blocked(*b, 1000, 300));
  EXPECT_TRUE(blocked(*b, 600, 300));

  // The blocker still holds the two-circle drawing when the first refused list is rendered, so the
  // empty results show that a refusal also clears what was there before.
  for (std::size_t n : {1u, 3u}) {
    DrawMultiCircle::List list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(std::make_shared<CircleBlockerData>(s, 100 + 300 * i, 300, 40));
    DrawMultiCircle odd(list);
    odd.viewBlocker(b.get());
    const auto mark = scene.logMark();
    odd.render();
    EXPECT_TRUE(scene.logged(mark, "DrawMultiCircle draws two circles, not " + std::to_string(n)));
    EXPECT_TRUE(b->targeted().empty()) << n;
    EXPECT_EQ(b->quadCount(), 0) << n;
  }
}

TEST_F(ViewTest, DialogBlockerDimsTheWholeScreenAndTheBaseRefusesToRender) {
  auto b = blocker();
  DrawDialogBlocker drawer;
  drawer.viewBlocker(b.get());
  drawer.render();
  EXPECT_TRUE(b->targeted().empty());
  EXPECT_EQ(b->quadCount(), 1);
  EXPECT_TRUE(blocked(*b, 1, 1));
  EXPECT_TRUE(blocked(*b, 1279, 719));

  DrowerBase base;
  try {
    base.render();
    // FAIL leaves the test at once, so a base render that returns without throwing cannot pass.
    FAIL() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "render is Abstract method");
  }
}

// The number of squares must not raise the number of draws. At scale 0.25 a cell is 16 wide, so
// the screen takes at least 80 * 45 = 3600 squares, yet they add a single draw.
TEST_F(ViewTest, ManyHundredSquaresAreOneDrawBatchAndTheRoundEdgesOneMore) {
  // The round edges take their texture from the dialog atlas, so the pack has to be loaded before
  // a circle is rendered.
  loadDialogPack();
  ASSERT_NE(CircleSectors::texture(), nullptr);
  scene.frame();
  const std::size_t before = scene.draws().size();
  auto b = blocker();
  auto board = sprite(0, 0, 0.25f);
  auto cells = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  board->addChild(cells);
  auto field = std::make_shared<vantrel::graphics::FieldWrapper>();
  field->scaleX(0.25f);
  DrawFieldGrid grid({std::make_shared<TutorialCellData>(1, 1)}, cells.get());
  grid.viewBlocker(b.get());
  grid.fieldWrapper(field.get());
  grid.render();
  EXPECT_GT(b->quadCount(), 900);
  scene.frame();
  EXPECT_EQ(scene.draws().size() - before, 1u);

  DrawCircle circle(board, 400, 400, 200);
  circle.viewBlocker(b.get());
  circle.render();
  EXPECT_EQ(b->imageCount(), 4);
  scene.frame();
  EXPECT_EQ(scene.draws().size() - before, 2u);
  // One child holds the quads and the other the edge images. Rendering again must refill them;
  // adding new ones would make the child count grow with each tutorial step.
  EXPECT_EQ(b->numChildren(), 2) << "the batches are made once";
  grid.render();
  EXPECT_EQ(b->numChildren(), 2);
}

}  // namespace
}  // namespace tutorialviewtest

// The dialog atlas's quadrant of a round hole: dark outside the quarter disc
// of radius 150 around its corner (150, 150), clear inside.
#include <fstream>
#include <sstream>

#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"

namespace tutorialviewtest {
namespace {

TEST(TutorCircleMask, DarkOutsideTheQuarterDiscAroundItsCorner) {
  std::ifstream file(std::string(M3_SOURCE_DIR) + "/content/bundles/dialogAtlas.rig");
  std::stringstream text;
  text << file.rdbuf();
  const auto source = contenttools::parseRigSource(text.str(), "dialogAtlas.rig");
  const auto layout = contenttools::layoutAtlas(source);
  const contenttools::AtlasPlace* mask = nullptr;
  // The pointer refers into layout.places, so layout must stay alive and unchanged while mask is
  // used.
  for (const auto& place : layout.places)
    if (place.name == "TutorCircleMask") mask = &place;
  ASSERT_NE(mask, nullptr);
  ASSERT_EQ(mask->width, 150);
  ASSERT_EQ(mask->height, 150);
  const auto rgba = contenttools::paintAtlas(layout);
  // Four bytes per pixel, and the row stride is the width of the whole atlas, not of the mask; the
  // mask's own place is added to both coordinates.
  auto pixel = [&](int x, int y) {
    return &rgba[(static_cast<std::size_t>(mask->y + y) * layout.width + (mask->x + x)) * 4];
  };
  // The points sit on both sides of the arc. From (40, 40) the corner is about 155.6 away, so the
  // pixel is opaque; from (60, 60) it is about 127.3, so it is clear. (149, 1) is about 149.003
  // away and only just clear.
  struct Case {
    int x, y;
    int alpha;
  } cases[] = {{0, 0, 255}, {2, 60, 255}, {149, 149, 0}, {60, 60, 0}, {149, 1, 0}, {1, 149, 0}, {40, 40, 255}};
  for (const Case& c : cases) {
    const std::uint8_t* p = pixel(c.x, c.y);
    EXPECT_EQ(p[3], c.alpha) << c.x << "," << c.y;
    if (c.alpha) { EXPECT_EQ(p[0] + p[1] + p[2], 0) << "black " << c.x << "," << c.y; }
  }
}

}  // namespace
}  // namespace tutorialviewtest
