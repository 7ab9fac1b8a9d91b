// The per-cell views of the cell layers: which picture each shows at which
// level, how a hit steps it down, and the cell's colour and mirror clips and
// picture items; with the demo pack's pools and atlases.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/gfx/IceView.h"
#include "vantrel/graphics/gfx/InkView.h"
#include "vantrel/graphics/gfx/PlatformView.h"
#include "vantrel/graphics/gfx/PuddleView.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
namespace gfx = vantrel::graphics::gfx;
using vantrel::graphics::pools::EffectAnimation;
using vantrel::graphics::pools::EffectsPool;

// Exercises single cell views without a board: each is built for a position, fed from a hand-made
// model cell or through its own setters, and asked for its picture, level, clips or children. The
// ice, ink, puddle and platform views work out their picture in update, and the ice view alone is
// also stepped down through explode. The cell view is driven by setters for colour, mirror and
// picture items. Around dispose, some tests compare the idle count of the effects pool to see
// clips come back.
class CellViews : public ::testing::Test {
 protected:
  demoboard::Graphics graphics;
  GameCell cell{2, 3};
};

// A hit lowers the view only while its own level is above the model's, and by one level however
// far the model is ahead. The result is true on the hit that brings the view to 0.
TEST_F(CellViews, AnIceViewStepsDownOneLevelPerHitOnceTheModelsIceIsBelowIt) {
  auto ice = std::make_shared<gfx::IceView>(2, 3);
  cell.iceLevel = 3;
  ice->update(&cell);
  EXPECT_EQ(ice->currentLevel(), 3);
  EXPECT_EQ(ice->getSkinName(), "ice_3");
  ASSERT_TRUE(ice->skinObject());
  // Not yet lowered in the model: the hit changes nothing.
  EXPECT_FALSE(ice->explode(&cell));
  EXPECT_EQ(ice->currentLevel(), 3);
  // All three gone at once: still one level a hit.
  cell.iceLevel = 0;
  // With the model at 0 the three hits take the view from 3 to 2, 1 and 0 and return false, false
  // and true.
  EXPECT_FALSE(ice->explode(&cell));
  EXPECT_EQ(ice->getSkinName(), "ice_2");
  EXPECT_FALSE(ice->explode(&cell));
  EXPECT_EQ(ice->getSkinName(), "ice_1");
  EXPECT_TRUE(ice->explode(&cell));
  EXPECT_EQ(ice->currentLevel(), 0);
  EXPECT_TRUE(ice->isRepresentingCell(&cell));
  // This cell has the same two coordinates swapped, so a match that mixed up x and y would wrongly
  // accept it.
  GameCell other(3, 2);
  EXPECT_FALSE(ice->isRepresentingCell(&other));
}

TEST_F(CellViews, EachKindNamesItsPictureFromItsLevel) {
  GameCell neighbour(3, 3);
  auto poster = std::make_shared<vantrel::game::data::Poster>(&cell, &neighbour);
  struct Case {
    const char* name;
    std::shared_ptr<gfx::CellViewBase> view;
    std::function<void(GameCell&)> dress;
    std::string picture;
  };
  // A poster changes the ice picture at level 1 but not at level 2. At level 0 the kinds differ:
  // ice has an empty name and so no picture, while a puddle still uses puddle_1. Ink at level 2
  // has a name without a number, and the platform needs nothing set on the cell.
  const Case cases[] = {
      {"ice of level 1 under a poster", std::make_shared<gfx::IceView>(2, 3),
       [&](GameCell& c) {
         c.iceLevel = 1;
         c.poster = poster;
       },
       "ice_poster"},
      {"ice of level 2 under a poster", std::make_shared<gfx::IceView>(2, 3),
       [&](GameCell& c) {
         c.iceLevel = 2;
         c.poster = poster;
       },
       "ice_2"},
      {"ice below level 1", std::make_shared<gfx::IceView>(2, 3), [](GameCell& c) { c.iceLevel = 0; }, ""},
      {"ink", std::make_shared<gfx::InkView>(2, 3), [](GameCell& c) { c.inkLevel = 2; }, "Ink_back"},
      {"a puddle of level 2", std::make_shared<gfx::PuddleView>(2, 3), [](GameCell& c) { c.puddleLevel = 2; },
       "puddle_2"},
      {"a puddle of level 0", std::make_shared<gfx::PuddleView>(2, 3), [](GameCell& c) { c.puddleLevel = 0; },
       "puddle_1"},
      {"a platform", std::make_shared<gfx::PlatformView>(2, 3), [](GameCell&) {}, "platformBack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cell for each case, so ice, ink or a poster from one row cannot affect the next.
    GameCell dressed(2, 3);
    c.dress(dressed);
    c.view->update(&dressed);
    EXPECT_EQ(c.view->getSkinName(), c.picture);
    // Comparing the two truth values checks both directions: a named picture must be found, and an
    // empty name must leave no skin object behind.
    EXPECT_EQ(c.view->skinObject() != nullptr, !c.picture.empty()) << "the picture is in the demo pack";
    c.view->dispose();
  }
}

TEST_F(CellViews, ClipViewsKeepTheirClipWhileTheNameHoldsAndCopiesShowTheSamePicture) {
  auto platform = std::make_shared<gfx::PlatformView>(2, 3);
  platform->update(&cell);
  // Kept to compare identity: an update that took a new clip for an unchanged name would give a
  // different pointer.
  auto* clip = platform->skinObject();
  ASSERT_TRUE(dynamic_cast<EffectAnimation*>(clip));
  cell.iceLevel = 3;  // whatever changes on the cell
  platform->update(&cell);
  EXPECT_EQ(platform->skinObject(), clip);
  // A platform view gives no copy, unlike the puddle view below.
  EXPECT_EQ(platform->clone(), nullptr);

  auto puddle = std::make_shared<gfx::PuddleView>(2, 3);
  cell.puddleLevel = 1;
  puddle->update(&cell);
  auto* first = puddle->skinObject();
  puddle->update(&cell);
  EXPECT_EQ(puddle->skinObject(), first);
  cell.puddleLevel = 2;
  puddle->update(&cell);
  EXPECT_EQ(puddle->getSkinName(), "puddle_2");
  auto copy = puddle->clone();
  ASSERT_TRUE(copy);
  // The copy reports x 0 although its source was built for x 2. It shares the picture name but has
  // a clip of its own, so either view can be disposed without the other losing its picture.
  EXPECT_EQ(copy->posX(), 0);
  EXPECT_EQ(copy->getSkinName(), "puddle_2");
  EXPECT_NE(copy->skinObject(), puddle->skinObject());

  // Disposed, the clips go back to the pool.
  const std::size_t idle = EffectsPool::idleCount("puddle_2");
  copy->dispose();
  puddle->dispose();
  platform->dispose();
  EXPECT_EQ(EffectsPool::idleCount("puddle_2"), idle + 3);
}

TEST_F(CellViews, ACellKeepsReplacesOrDropsItsColourClip) {
  auto view = std::make_shared<gfx::Cell>(2, 3);
  view->setCellColor(std::string("colorCell1"));
  EffectAnimation* first = view->colorClip();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "colorCell1");
  EXPECT_GT(view->playColor(), 0.f);
  // Either setter leaves the clip in place when the name is the one already shown; a new clip here
  // would start the animation again.
  view->setVisibleColor(std::string("colorCell1"));
  EXPECT_EQ(view->colorClip(), first) << "the same colour keeps its clip, playing";
  view->setCellColor(std::string("colorCell2"));
  ASSERT_TRUE(view->colorClip());
  EXPECT_EQ(view->colorClip()->id(), "colorCell2");
  // One child means that the old colour's clip left the display list when the new one came in.
  EXPECT_EQ(view->numChildren(), 1);
  view->setCellColor(std::nullopt);
  EXPECT_EQ(view->colorClip(), nullptr);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_EQ(view->playColor(), 0.f);
}

TEST_F(CellViews, ACellShowsItsMirrorAndCopiesAnotherCellsMirrorInStep) {
  auto source = std::make_shared<gfx::Cell>(0, 0);
  source->setMirrorVisible(true);
  ASSERT_TRUE(source->getMirror());
  EXPECT_EQ(source->getMirror()->name(), "mirrorCell");
  EXPECT_EQ(source->playMirror(), source->getMirror()->totalTime());
  // Moves the source's mirror a quarter of a second into its clip before the copy is made from it.
  graphics.step(0.25f);
  auto copy = std::make_shared<gfx::Cell>(1, 0);
  // Copying from no mirror is allowed and leaves the cell without one.
  copy->copyMirror(nullptr);
  EXPECT_EQ(copy->getMirror(), nullptr);
  copy->copyMirror(source->getMirror());
  ASSERT_TRUE(copy->getMirror());
  source->setMirrorVisible(false);
  EXPECT_EQ(source->getMirror(), nullptr);
  EXPECT_EQ(source->playMirror(), 0.f);
  // Read after the source has given up its mirror, so the one clip gained below is the copy's.
  const std::size_t idle = EffectsPool::idleCount(gfx::Cell::MIRROR_CELL);
  copy->dispose();
  EXPECT_EQ(EffectsPool::idleCount(gfx::Cell::MIRROR_CELL), idle + 1);
}

TEST_F(CellViews, PictureItemsAreAddedOnceAndTurnedOnlyWhenADirectionIsGiven) {
  auto view = std::make_shared<gfx::Cell>(2, 3);
  view->setRuneEscapeVisible(true, nullptr);
  auto* arrow = view->getChildByName(gfx::Cell::RUNE_ESCAPE);
  ASSERT_TRUE(arrow);
  EXPECT_FLOAT_EQ(arrow->rotation(), 0.f);
  // The second call finds the existing child by its name and turns it; adding another would raise
  // the child count to 2. The null direction in the first call left the rotation at 0.
  view->setRuneEscapeVisible(true, Direction::LEFT);
  EXPECT_EQ(view->getChildByName(gfx::Cell::RUNE_ESCAPE), arrow);
  EXPECT_NEAR(arrow->rotation(), Direction::LEFT->rotation(), 1e-5);
  EXPECT_EQ(view->numChildren(), 1);
  view->setRuneEscapeVisible(false, nullptr);
  EXPECT_FALSE(view->runeEscapeVisible());
  // The number becomes part of the child's name, so item 4 is found as clinch_4.
  view->setClinchVisible(4, true);
  EXPECT_TRUE(view->clinchVisible(4));
  EXPECT_TRUE(view->getChildByName("clinch_4"));
  view->setClinchVisible(4, false);
  EXPECT_FALSE(view->clinchVisible(4));
}

}  // namespace
