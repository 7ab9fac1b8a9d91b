// The conveyor belts' layers: which tile each belt cell shows, the belt's
// run per cell of travel with its lamps, the portals' fading, and the
// stacking of turning tiles over straight ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/core/BaseAnimation.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/support/BoardFixture.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::core::controllers::conveyor::ConveyorDirections;
using vantrel::graphics::layers::conveyor::ConveyorLayer;
using vantrel::graphics::layers::conveyor::ConveyorPortalLayer;
using vantrel::graphics::layers::conveyor::ConveyorTile;
using vantrel::graphics::pools::EffectAnimation;

// getEffectName() picks the tile id from a cell's two sides, and isLayerTop() reads the stacking
// from that id. Turn ids name the vertical side before the horizontal one whatever the direction
// of travel, so LEFT to TOP and TOP to LEFT both end in TOP_LEFT and differ in ANTICLOCKWISE
// against CLOCKWISE.
TEST(ConveyorTiles, ACellShowsTheTileOfItsEntryAndExitSides) {
  struct Case {
    const Direction* entry;
    const Direction* exit;
    const char* id;
    bool top;
  };
  const Case cases[] = {
      {Direction::LEFT, Direction::RIGHT, "conveyor_RIGHT", false},
      {Direction::TOP, Direction::BOTTOM, "conveyor_BOTTOM", false},
      {Direction::LEFT, Direction::TOP, "conveyor_ANTICLOCKWISE_TOP_LEFT", true},
      {Direction::LEFT, Direction::BOTTOM, "conveyor_CLOCKWISE_BOTTOM_LEFT", true},
      {Direction::TOP, Direction::RIGHT, "conveyor_ANTICLOCKWISE_TOP_RIGHT", true},
      {Direction::TOP, Direction::LEFT, "conveyor_CLOCKWISE_TOP_LEFT", true},
      {Direction::RIGHT, Direction::BOTTOM, "conveyor_ANTICLOCKWISE_BOTTOM_RIGHT", true},
      {Direction::RIGHT, Direction::TOP, "conveyor_CLOCKWISE_TOP_RIGHT", true},
      {Direction::BOTTOM, Direction::LEFT, "conveyor_ANTICLOCKWISE_BOTTOM_LEFT", true},
      {Direction::BOTTOM, Direction::RIGHT, "conveyor_CLOCKWISE_BOTTOM_RIGHT", true},
      // Only an exit: straight towards it; only an entry: straight away from it.
      {nullptr, Direction::TOP, "conveyor_TOP", false},
      {Direction::LEFT, nullptr, "conveyor_RIGHT", false},
      {Direction::BOTTOM, nullptr, "conveyor_TOP", false},
      // A gap over two cells is no turn: straight towards the exit.
      {Direction::LEFT, Direction::LEFT, "conveyor_LEFT", false},
  };
  ConveyorLayer layer;
  for (const Case& c : cases) {
    ConveyorDirections sides(c.entry, c.exit);
    const char* id = layer.getEffectName(&sides);
    // Stops the test on a null id, because building a std::string from a null pointer is undefined
    // behaviour.
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(std::string(id), c.id);
    EXPECT_EQ(layer.isLayerTop(id), c.top) << id;
  }
  // Sides with neither entry nor exit, and no sides at all, both give a null id, so a caller has
  // to test the id before using it.
  ConveyorDirections none;
  EXPECT_EQ(layer.getEffectName(&none), nullptr);
  EXPECT_EQ(layer.getEffectName(nullptr), nullptr);
}

// A tile that notes when it runs and whether its lamps light.
struct TileRun {
  // Kept for its address, to tell which tile ran; it does not own the tile.
  const ConveyorTile* tile;
  double at;
  bool lamps;
};

// A run is noted before the base class plays, and the base call stays so that clip and lamps
// behave as in a plain tile. The list and the clock are held by reference and have to outlive the
// tile.
struct NotingTile : ConveyorTile {
  NotingTile(std::string id, bool top, std::vector<TileRun>& runs, lumen::animation::Juggler& clock)
      : ConveyorTile(std::move(id), top), runs(runs), clock(clock) {}
  void play(bool lamps) override {
    runs.push_back({this, clock.totalTime(), lamps});
    ConveyorTile::play(lamps);
  }
  std::vector<TileRun>& runs;
  lumen::animation::Juggler& clock;
};

// The layer gets its tiles from createConveyorTile(), so overriding this one factory method swaps
// in tiles that note their runs while the layer's own timing stays under test.
struct NotingLayer : ConveyorLayer {
  NotingLayer(std::vector<TileRun>& runs, lumen::animation::Juggler& clock) : runs(runs), clock(clock) {}
  TilePtr createConveyorTile(const std::string& id, bool layerTop) override {
    return std::make_shared<NotingTile>(id, layerTop, runs, clock);
  }
  std::vector<TileRun>& runs;
  lumen::animation::Juggler& clock;
};

// Members are destroyed in reverse order of declaration, so the layer goes before the run list and
// the juggler its noting tiles refer to. The layer sees the table through a bare pointer, so the
// table too is declared ahead of it.
class ConveyorLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table = fixture::board({"RGBY", "BYRG"});
    layer = std::make_shared<NotingLayer>(runs, graphics.juggler);
    layer->_table = table.get();
    layer->initialise();
  }
  void TearDown() override { layer->dispose(); }
  GameCell* cell(int x, int y) { return table->getCell(x, y); }
  // A belt along the top row: straight, straight, turning down.
  ConveyorLayer::CellList belt() {
    layer->createCellGraphic(cell(0, 0), "conveyor_RIGHT", false);
    layer->createCellGraphic(cell(1, 0), "conveyor_RIGHT", false);
    layer->createCellGraphic(cell(2, 0), "conveyor_CLOCKWISE_BOTTOM_LEFT", true);
    // Drops whatever was noted while the tiles were made, so that a test counts just the runs it
    // starts itself.
    runs.clear();
    return {cell(0, 0), cell(1, 0), cell(2, 0)};
  }

  demoboard::Graphics graphics;
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::vector<TileRun> runs;
  std::shared_ptr<NotingLayer> layer;
};

// play(cells, 3) runs the whole belt once per cell of travel. Each later round starts 0.05 s
// before the round ahead of it has run its full length: with tiles of 0.5 s the rounds would start
// at 0, 0.45 and 0.9 s. Lamps light in the first round alone.
TEST_F(ConveyorLayerTest, ABeltTravellingThreeCellsRunsItsTilesThreeTimesEachBeforeTheLastEnds) {
  const auto cells = belt();
  const float length = layer->tileOf(cell(2, 0))->totalTime();
  ASSERT_GT(length, 0.1f);
  layer->play(cells, 3);
  // 240 frames of 1/120 s make 2 s. The third round starts at twice the step, so it falls within
  // that time as long as the tile is shorter than 1.05 s.
  graphics.step(1.0f / 120, 240);
  ASSERT_EQ(runs.size(), 9u);
  const double step = length - 0.05;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Runs arrive round by round in belt order: run 4 has 4 / 3 = 1 and 4 % 3 = 1, the second tile
    // in the second round. The time tolerance of 1/60 s is two of the frames stepped above.
    const std::size_t round = i / 3;
    EXPECT_EQ(runs[i].tile, layer->tileOf(cells[i % 3]));
    EXPECT_NEAR(runs[i].at, static_cast<double>(round) * step, 1.0 / 60) << "run " << i;
    EXPECT_EQ(runs[i].lamps, round == 0) << "run " << i;
  }
}

TEST_F(ConveyorLayerTest, AWarmBeltsMoveReusesItsTilesAndAllocatesNothing) {
  // A layer of its own: the noting tiles of the fixture note into a list.
  ConveyorLayer plain;
  plain._table = table.get();
  plain.initialise();
  for (int x = 0; x < 3; ++x) plain.createCellGraphic(cell(x, 0), "conveyor_RIGHT", false);
  plain.createCellGraphic(cell(3, 0), "conveyor_CLOCKWISE_BOTTOM_LEFT", true);
  const ConveyorLayer::CellList cells{cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0)};
  // This first move may allocate and is left out of the count. The cell list is built beforehand
  // too, so the counted stretch holds just the second play() and its 60 frames.
  plain.play(cells, 3);
  graphics.step(1.0f / 60, 60);
  const ConveyorTile* first = plain.tileOf(cell(0, 0));
  const long before = testsupport::allocations.load();
  plain.play(cells, 3);
  graphics.step(1.0f / 60, 60);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  EXPECT_EQ(plain.tileOf(cell(0, 0)), first);
  // TearDown() disposes of the fixture's layer, not of this local one.
  plain.dispose();
}

TEST_F(ConveyorLayerTest, OneCellOfTravelRunsOnceWithLampsAndNoneRunsNothing) {
  const auto cells = belt();
  layer->play(cells, 0);
  layer->play(cells, -2);
  // Time has to pass before the list is checked, since a run put off to a later frame would not
  // show right after play().
  graphics.step(0.1f, 10);
  EXPECT_TRUE(runs.empty());
  layer->play(cells, 1);
  graphics.step(0.1f, 10);
  ASSERT_EQ(runs.size(), 3u);
  for (const TileRun& run : runs) EXPECT_TRUE(run.lamps);
}

TEST_F(ConveyorLayerTest, TurningTilesLieAboveStraightOnesWhateverTheOrderOfThePaths) {
  // With the order turn, straight, straight, turn, neither adding each tile at the end nor adding
  // each at the front would give the expected children: two straight tiles first, then two turns.
  layer->createCellGraphic(cell(0, 0), "conveyor_CLOCKWISE_TOP_RIGHT", true);
  layer->createCellGraphic(cell(1, 0), "conveyor_RIGHT", false);
  layer->createCellGraphic(cell(2, 0), "conveyor_BOTTOM", false);
  layer->createCellGraphic(cell(3, 0), "conveyor_ANTICLOCKWISE_TOP_LEFT", true);
  ASSERT_EQ(layer->numChildren(), 4);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(static_cast<ConveyorTile*>(layer->getChildAt(i))->layerTop()) << i;
  for (int i = 2; i < 4; ++i) EXPECT_TRUE(static_cast<ConveyorTile*>(layer->getChildAt(i))->layerTop()) << i;
  // Tiles stand at their cells' centres and are found by position.
  EXPECT_EQ(layer->getView(3, 0), layer->tileOf(cell(3, 0)));
  EXPECT_FLOAT_EQ(layer->getView(3, 0)->x(), 3 * 64 + 32);
  EXPECT_FLOAT_EQ(layer->getView(3, 0)->y(), 32);
  // (0,1) is a cell of the four by two board without a tile, and (9,9) lies off the board; both
  // give null.
  EXPECT_EQ(layer->getView(0, 1), nullptr);
  EXPECT_EQ(layer->getView(9, 9), nullptr);
}

// Whether a lamp's animation runs now.
bool lit(const ConveyorTile::ClipPtr& lamp) {
  // A lamp without an armature counts as dark.
  auto* armature = vantrel::graphics::layers::fastArmatureOf(lamp.get());
  return armature && armature->animation()->isPlaying();
}

TEST_F(ConveyorLayerTest, LampsRideInTheBonesSlotsAndLightInPairsOnStraightTilesOneByOneOnTurns) {
  belt();
  ConveyorTile* straight = layer->tileOf(cell(0, 0));
  ConveyorTile* turning = layer->tileOf(cell(2, 0));
  // The demo straight tile has the bones "1" to "8", the turning one "1" to "4".
  ASSERT_EQ(straight->lamps().size(), 8u);
  ASSERT_EQ(turning->lamps().size(), 4u);
  auto* skeleton = vantrel::graphics::layers::fastArmatureOf(straight->item().get());
  ASSERT_NE(skeleton, nullptr);
  // Bones are named from 1 and lamps indexed from 0: bone "3" shows lamps()[2].
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(skeleton->getBone(std::to_string(i))->slot()->display(), straight->lamps()[i - 1].get()) << i;
  for (const auto& lamp : straight->lamps()) EXPECT_FALSE(lit(lamp));
  layer->animate({cell(0, 0), cell(2, 0)}, true);
  // Half a lamp delay in: the first pair of the straight tile, the first lamp of the turn.
  graphics.step(0.015f);
  std::vector<bool> straightLit, turningLit;
  for (const auto& lamp : straight->lamps()) straightLit.push_back(lit(lamp));
  for (const auto& lamp : turning->lamps()) turningLit.push_back(lit(lamp));
  EXPECT_EQ(straightLit, (std::vector<bool>{true, true, false, false, false, false, false, false}));
  EXPECT_EQ(turningLit, (std::vector<bool>{true, false, false, false}));
  // Now 0.045 s in, one and a half delays of 0.03 s: the second step has lit the straight tile's
  // lamps at index 2 and 3 and the turn's lamp at index 1, and the third step is still to come.
  graphics.step(0.03f);
  EXPECT_TRUE(lit(straight->lamps()[3]));
  EXPECT_FALSE(lit(straight->lamps()[4]));
  EXPECT_TRUE(lit(turning->lamps()[1]));
  EXPECT_FALSE(lit(turning->lamps()[2]));
}

TEST_F(ConveyorLayerTest, CleaningATileEmptiesItsSlotsAndGivesItsClipAndLampsBack) {
  belt();
  ConveyorTile* tile = layer->tileOf(cell(0, 0));
  // Fetched before clean() takes the clip from the tile. The clip goes back to its pool, so its
  // slots can still be read afterwards.
  auto* skeleton = vantrel::graphics::layers::fastArmatureOf(tile->item().get());
  // Lamps and tiles have no clip class of their own: they share one idle list.
  const std::size_t idle = vantrel::graphics::pools::EffectsPool::idleCount(ConveyorTile::CONVEYOR_LIGHT);
  tile->clean();
  EXPECT_EQ(skeleton->getBone("1")->slot()->display(), nullptr);
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount("conveyor_RIGHT"), idle + 8 + 1);
  EXPECT_TRUE(tile->lamps().empty());
}

TEST_F(ConveyorLayerTest, APortalFadingOutDisappearsAtHalfAlphaOneFadingInShowsAtOnce) {
  struct Case {
    float from;
    bool visible;
    float to;
    bool shown;
  };
  // A portal is hidden when the flag is false, or when its alpha falls and the new value is under
  // half. At 0.4 to 0.4 nothing falls, so it stays shown although it is under half.
  const Case cases[] = {
      {0.8f, true, 0.6f, true},   // fading, still above half
      {0.6f, true, 0.4f, false},  // fading past half
      {0.2f, true, 0.3f, true},   // rising, whatever the value
      {0.4f, true, 0.4f, true},   // unchanged
      {0.8f, false, 0.9f, false},
  };
  ConveyorPortalLayer* portals = layer->portals();
  for (const Case& c : cases) {
    portals->createPortalGraphic(cell(1, 1), "portal_LEFT");
    auto* portal = portals->getView(1, 1);
    ASSERT_NE(portal, nullptr);
    // The new alpha is judged against the one the view has now, so the start value is set on the
    // view first.
    portal->alpha(c.from);
    portal->visible(true);
    portals->updateVisibility(1, 1, c.visible, c.to);
    EXPECT_EQ(portal->visible(), c.shown) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(portal->alpha(), c.to);
  }
  // The last case left the portal hidden, and both answers are still true: they do not hang on
  // that portal being shown.
  EXPECT_TRUE(portals->everyFrameUpdate());
  EXPECT_TRUE(portals->hasAnyClipVisibleItem());
  portals->destroy();
  EXPECT_EQ(portals->getView(1, 1), nullptr);
}

}  // namespace
