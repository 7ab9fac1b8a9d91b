/*
 * Checks the layers that draw climb-out exits, rune exits and teleports: where a cell's view
 * stands, how it is turned, and when it goes back to its pool. The tests mark cells of a small
 * shared board, build the layers they need and ask them to redraw, since changing a cell alone
 * draws nothing. Cells are 64 units wide and a view stands at the centre, so column 2 gives x =
 * 160. For a platform move the order is duplicateCells(), then new positions on the cells, then
 * updateTable(), after which the same view must be found at its new place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/graphics/effects/EffectTeleportBase.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoArtFixture.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::graphics::effects::EffectTeleportBase;
using vantrel::graphics::layers::ClimbOutLayer;
using vantrel::graphics::layers::RuneEscapeLayer;
using vantrel::graphics::layers::TeleportsLayer;
using vantrel::graphics::pools::EffectAnimation;
using vantrel::graphics::pools::EffectsPool;

// The layers hold a bare pointer to the table, so the fixture owns both and decides the order in
// which they go.
class ExitLayersTest : public graphicstest::DemoArtTest {
 protected:
  void SetUp() override {
    DemoArtTest::SetUp();
    // Four columns and three rows: x runs from 0 to 3 and y from 0 to 2.
    table = fixture::board({"RGBY", "GBYR", "BYRG"});
  }
  // A test builds only some of the layers, hence the null checks. They are released before the
  // table they point to, and the base class is torn down last.
  void TearDown() override {
    if (climbOut) climbOut->dispose();
    if (runes) runes->dispose();
    climbOut.reset();
    runes.reset();
    teleports.reset();
    table.reset();
    DemoArtTest::TearDown();
  }
  // The table is set before initialize(), and the other two makers keep the same order.
  void makeClimbOut() {
    climbOut = std::make_shared<ClimbOutLayer>();
    climbOut->_table = table.get();
    climbOut->initialize();
  }
  void makeRunes() {
    runes = std::make_shared<RuneEscapeLayer>();
    runes->_table = table.get();
    runes->initialise();
  }
  void makeTeleports() {
    teleports = std::make_shared<TeleportsLayer>();
    teleports->_table = table.get();
    teleports->initialize();
  }
  // Changes only the model: the fall direction and a visible climb end. The view appears when the
  // caller passes the returned cell to updateCellGraphics().
  GameCell* exitAt(int x, int y, const Direction* fall = Direction::BOTTOM) {
    GameCell* cell = table->getCell(x, y);
    cell->setDirection(fall);
    cell->climb = std::make_shared<vantrel::game::stonesComponents::ClimbData>();
    cell->climb->type = vantrel::game::stonesComponents::ClimbData::TYPE_END;
    cell->climb->visible = true;
    return cell;
  }
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<ClimbOutLayer> climbOut;
  std::shared_ptr<RuneEscapeLayer> runes;
  std::shared_ptr<TeleportsLayer> teleports;
};

TEST_F(ExitLayersTest, AClimbOutExitRestsOnItsCellAndGoesWhenItStopsQualifying) {
  makeClimbOut();
  GameCell* cell = exitAt(2, 0, Direction::TOP);
  // Taken before the layer borrows a clip, so that the same count after the exit is hidden shows
  // that the clip came back.
  const std::size_t idle = EffectsPool::idleCount(ClimbOutLayer::CLIP_ID);
  climbOut->updateCellGraphics(cell);
  // The second redraw must find the view of the first; the single child below shows that no other
  // was added.
  climbOut->updateCellGraphics(cell);
  auto* clip = dynamic_cast<EffectAnimation*>(climbOut->getView(2, 0));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(climbOut->numChildren(), 1);
  EXPECT_EQ(clip->x(), 2 * 64 + 32);
  EXPECT_EQ(clip->y(), 32);
  EXPECT_NEAR(clip->rotation(), -M_PI, 1e-5);
  EXPECT_TRUE(clip->loop);
  // Stopped at the start of its clip: time does not move it.
  auto* state = clip->armature()->armature()->animation()->lastAnimationState();
  ASSERT_NE(state, nullptr);
  // Only the time is kept. The state is fetched again for each later reading, so the test does not
  // depend on play() keeping the same state object.
  const float rest = state->currentTime();
  step(0.1f, 3);
  EXPECT_EQ(clip->armature()->armature()->animation()->lastAnimationState()->currentTime(), rest);
  // A climber going out plays it; playing where there is no exit does nothing.
  climbOut->play(2, 0);
  climbOut->play(1, 1);
  step(0.1f, 3);
  EXPECT_GT(clip->armature()->armature()->animation()->lastAnimationState()->currentTime(), rest);

  // The hide flag wins although visible is still true. The view leaves both the layer and its
  // table, and clearing the flag brings a view back on the next redraw.
  cell->climb->hide = true;
  climbOut->updateCellGraphics(cell);
  EXPECT_EQ(climbOut->getView(2, 0), nullptr);
  EXPECT_EQ(climbOut->numChildren(), 0);
  EXPECT_EQ(EffectsPool::idleCount(ClimbOutLayer::CLIP_ID), idle);
  // The layer still counts as having had content.
  EXPECT_TRUE(climbOut->hasAnyClipAlphaItem());
  cell->climb->hide = false;
  climbOut->updateCellGraphics(cell);
  ASSERT_NE(climbOut->getView(2, 0), nullptr);
}

TEST_F(ExitLayersTest, ExitsFadeAtTheCameraEdgeAndHideOutsideIt) {
  makeClimbOut();
  makeRunes();
  climbOut->updateCellGraphics(exitAt(1, 0));
  table->getCell(3, 2)->isRuneEscape = true;
  runes->updateCellGraphics(table->getCell(3, 2));
  for (auto [layer, x, y] : {std::tuple<vantrel::graphics::layers::clipping::IAlphaClipLayer*, int, int>{climbOut.get(), 1, 0},
                             {runes.get(), 3, 2}}) {
    // getView() belongs to BaseCellLayer and not to the clipping interface, so the pointer is cast
    // across from one base to the other.
    auto* view = dynamic_cast<vantrel::graphics::layers::BaseCellLayer*>(layer)->getView(x, y);
    ASSERT_NE(view, nullptr);
    layer->updateAlphaClipping(x, y, true, 0.25f);
    EXPECT_TRUE(view->visible());
    EXPECT_FLOAT_EQ(view->alpha(), 0.25f);
    // The 0.5 passed here must not be taken over: a view outside the camera is only hidden and
    // keeps the 0.25 it had.
    layer->updateAlphaClipping(x, y, false, 0.5f);
    EXPECT_FALSE(view->visible());
    EXPECT_FLOAT_EQ(view->alpha(), 0.25f);
    EXPECT_TRUE(layer->hasAnyClipAlphaItem());
  }
}

// A platform carries the exit from (1,0) to (2,1) and leaves the one at
// (3,0) in place for the cell that arrives there.
TEST_F(ExitLayersTest, ClimbOutExitsFollowPlatformMoves) {
  makeClimbOut();
  GameCell* carried = exitAt(1, 0);
  GameCell* staying = exitAt(3, 0);
  GameCell* arriving = table->getCell(3, 1);
  climbOut->updateCellGraphics(carried);
  climbOut->updateCellGraphics(staying);
  auto* carriedView = climbOut->getView(1, 0);
  auto* stayingView = climbOut->getView(3, 0);
  EXPECT_FALSE(climbOut->getRevert());
  // Called while the cells still report their old places; the moves follow, and updateTable() then
  // files the views by the new ones.
  climbOut->duplicateCells();
  carried->setPosition(2, 1);
  // The cell of (3,1) moved to (3,0), the one of (3,0) to (3,1).
  staying->setPosition(3, 1);
  arriving->setPosition(3, 0);
  // Hands the view of the exit at (3,0) from the cell that leaves to the cell that arrives.
  // Without this the view would belong to the departing cell, while the exit is meant to stay in
  // place.
  climbOut->swap(arriving, staying);
  climbOut->updateTable();
  EXPECT_EQ(climbOut->getView(2, 1), carriedView);
  EXPECT_EQ(climbOut->getView(1, 0), nullptr);
  EXPECT_EQ(climbOut->getView(3, 0), stayingView);
  // Asked by cell as well as by place: the picture has not moved, but its owner is now the
  // arriving cell.
  EXPECT_EQ(climbOut->viewOf(arriving).get(), stayingView);
  EXPECT_EQ(climbOut->viewOf(staying), nullptr);
}

TEST_F(ExitLayersTest, ARuneExitIsMadeOnceTurnedToItsFallAndRemovedWhenTheRuneGoes) {
  makeRunes();
  runes->updateCellView(2, 1, true, Direction::LEFT);
  // A second call for the same cell makes nothing new and does not turn the view: the angle
  // checked below is still the quarter turn for LEFT.
  runes->updateCellView(2, 1, true, Direction::TOP);
  EXPECT_EQ(runes->count(), 1);
  EXPECT_EQ(runes->numChildren(), 1);
  auto* image = runes->getView(2, 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->x(), 2 * 64 + 32);
  EXPECT_EQ(image->y(), 64 + 32);
  // Turned when made only.
  EXPECT_NEAR(image->rotation(), M_PI / 2, 1e-5);
  EXPECT_FALSE(runes->touchable);
  runes->updateCellView(2, 1, false, Direction::LEFT);
  EXPECT_EQ(runes->getView(2, 1), nullptr);
  EXPECT_EQ(runes->count(), 0);
  // Here the answer goes back to false with the last view, whereas the climb-out layer goes on
  // answering true after its exit is hidden.
  EXPECT_FALSE(runes->hasAnyClipAlphaItem());
  // Outside the board nothing happens.
  runes->updateCellView(9, 9, true, Direction::BOTTOM);
  EXPECT_EQ(runes->count(), 0);
}

TEST_F(ExitLayersTest, BothEndsOfATeleportHaveABackAndAFrontPart) {
  table->getCell(1, 0)->setTeleportIn(1);
  table->getCell(2, 2)->setTeleportOut(1);
  // One cell is the entrance of one teleport and the exit of another, so it needs two views in
  // each layer.
  table->getCell(3, 1)->setTeleportIn(2);
  table->getCell(3, 1)->setTeleportOut(3);
  table->getCell(2, 2)->setDirection(Direction::RIGHT);
  makeTeleports();
  teleports->createTeleportViews();
  auto* bottom = teleports->bottomLayer();
  auto* top = teleports->topLayer();
  struct Expect {
    int x, y;
    const char* back;
    const char* front;
  };
  for (const Expect& e : {Expect{1, 0, "teleportDownBack", "teleportDownFront"}, Expect{2, 2, "teleportUpBack", "teleportUpFront"}}) {
    // The part behind the stones is in the bottom layer and the one in front in the top layer,
    // both under the same cell.
    auto* back = dynamic_cast<vantrel::graphics::effects::EffectTeleportBackBase*>(bottom->getView(e.x, e.y));
    auto* front = dynamic_cast<EffectTeleportBase*>(top->getView(e.x, e.y));
    ASSERT_NE(back, nullptr) << e.back;
    ASSERT_NE(front, nullptr) << e.front;
    // Behind the stones a pooled armature, in front a looping effect clip.
    ASSERT_TRUE(back->armatureObject());
    EXPECT_EQ(back->armatureObject()->key, e.back);
    EXPECT_FALSE(back->effect());
    ASSERT_TRUE(front->effect());
    EXPECT_EQ(front->effect()->id(), e.front);
    EXPECT_TRUE(front->effect()->loop);
    EXPECT_EQ(back->x(), e.x * 64 + 32);
    EXPECT_EQ(front->y(), e.y * 64 + 32);
    EXPECT_EQ(back->posX, e.x);
    EXPECT_EQ(back->posY, e.y);
  }
  // The exit at (2,2) falls to the RIGHT, which turns its view a quarter the other way from LEFT.
  EXPECT_NEAR(bottom->getView(2, 2)->rotation(), -M_PI / 2, 1e-5);
  // A cell that is both gets all four parts: two in each layer.
  EXPECT_EQ(bottom->numChildren(), 4);
  // One view for (1,0), one for (2,2) and two for (3,1) make four in each layer.
  EXPECT_EQ(top->numChildren(), 4);
  EXPECT_TRUE(bottom->hasAnyClipAlphaItem());
}

TEST_F(ExitLayersTest, DisposedTeleportHalvesGiveTheirPicturesBack) {
  using vantrel::graphics::pools::ArmaturePool;
  // The counts are taken before the halves are made, and each constructor must take one item out.
  // Both pools have to hold at least one by now, as the counts are unsigned and 0 - 1 would wrap
  // round.
  const std::size_t armatures = ArmaturePool::getConcretePool("teleportUpBack").size();
  const std::size_t clips = EffectsPool::idleCount("teleportUpFront");
  auto back = std::make_shared<vantrel::graphics::effects::EffectTeleportOutBack>();
  auto front = std::make_shared<vantrel::graphics::effects::EffectTeleportOutFront>();
  EXPECT_FALSE(back->touchable);
  EXPECT_EQ(ArmaturePool::getConcretePool("teleportUpBack").size(), armatures - 1);
  EXPECT_EQ(EffectsPool::idleCount("teleportUpFront"), clips - 1);
  // Disposing empties the half and puts the clip back, so the pool is at its first count again;
  // the back half does the same with its armature.
  front->dispose();
  EXPECT_FALSE(front->effect());
  EXPECT_EQ(front->numChildren(), 0);
  EXPECT_EQ(EffectsPool::idleCount("teleportUpFront"), clips);
  back->dispose();
  EXPECT_FALSE(back->armatureObject());
  EXPECT_EQ(back->numChildren(), 0);
  EXPECT_EQ(ArmaturePool::getConcretePool("teleportUpBack").size(), armatures);
}

TEST_F(ExitLayersTest, ATeleportMovedByAPlatformIsFoundAtItsNewPlace) {
  GameCell* entrance = table->getCell(1, 0);
  entrance->setTeleportIn(1);
  makeTeleports();
  teleports->createTeleportViews();
  auto* back = teleports->bottomLayer()->getView(1, 0);
  auto* front = teleports->topLayer()->getView(1, 0);
  teleports->duplicateCells();
  entrance->setPosition(1, 2);
  teleports->updateTable();
  // The redraw comes after the table pass. It must keep the moved views and not make new ones,
  // which the pointer comparisons below check.
  for (auto* layer : {teleports->bottomLayer(), teleports->topLayer()}) layer->updateCellGraphics(entrance);
  EXPECT_EQ(teleports->bottomLayer()->getView(1, 2), back);
  EXPECT_EQ(teleports->topLayer()->getView(1, 2), front);
  EXPECT_EQ(teleports->bottomLayer()->getView(1, 0), nullptr);
  EXPECT_EQ(dynamic_cast<EffectTeleportBase*>(back)->posY, 2);
  // Even a redraw alone (no table pass) re-tables a moved view.
  entrance->setPosition(0, 2);
  // The cell now reports (0,2) while the layer still files the view under (1,2); the redraw alone
  // has to move the entry and clear the old one.
  teleports->bottomLayer()->updateCellGraphics(entrance);
  EXPECT_EQ(teleports->bottomLayer()->getView(0, 2), back);
  EXPECT_EQ(teleports->bottomLayer()->getView(1, 2), nullptr);
  // A removed view leaves the layer, not disposed, but the layer has had content.
  auto kept = back->sharedFromThis<lumen::display::DisplayObject>();
  teleports->bottomLayer()->removeView(entrance);
  EXPECT_EQ(teleports->bottomLayer()->getView(0, 2), nullptr);
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_NE(dynamic_cast<vantrel::graphics::effects::EffectTeleportBackBase*>(kept.get())->armatureObject(), nullptr);
  // removeView() left the armature with the view, so the test disposes the view itself to give it
  // back.
  kept->dispose();
  EXPECT_TRUE(teleports->bottomLayer()->hasAnyClipAlphaItem());
}

}  // namespace
