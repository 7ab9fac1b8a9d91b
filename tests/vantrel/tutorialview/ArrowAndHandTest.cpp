/*
 * Checks where the tutorial's arrows and its pointing hand stand on the stage, how they move and
 * what is left of them once hidden. PointerTest puts a tutorial view on the root with the dialog
 * pack loaded, and HandTest adds the library that holds the hand's clip. Points are given in a
 * target's own coordinates and compared with stage positions, so the position and scale of each
 * test sprite are part of the expected numbers. Movement is checked by letting time run and
 * reading the position again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TutorialViewFixture.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/tutorial/TutorialArrow.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"

namespace tutorialviewtest {
namespace {

using vantrel::domain::tutorial::TutorialActionArrowData;
using vantrel::tutorial::HelpersHand;
using vantrel::tutorial::TutorialArrow;
using vantrel::tutorial::TutorialView;
using vantrel::tutorial::blockerData::ShowArrowData;
constexpr float PI = std::numbers::pi_v<float>;

std::shared_ptr<TutorialActionArrowData> arrowData(const char* direction, int x, int y, float scale = 1,
                                                   bool cellPivot = false) {
  auto data = std::make_shared<TutorialActionArrowData>();
  // A null direction leaves the field unset instead of storing a text.
  if (direction) data->direction = direction;
  data->pX = x;
  data->pY = y;
  data->scale = scale;
  data->cellPivot = cellPivot;
  return data;
}

struct PointerTest : ViewTest {
  std::shared_ptr<TutorialView> view;
  void SetUp() override {
    ViewTest::SetUp();
    // The pack comes before the view, as the arrows are built from its templates.
    loadDialogPack();
    view = std::make_shared<TutorialView>();
    view->postConstruct();
    scene.root->addChild(view);
  }
  // The arrow picture's bounds on the stage.
  static Rectangle onStage(TutorialArrow& arrow) {
    // Measures the picture inside the arrow, which bobs, not the arrow object, which stays on its
    // point. The picture exists only once the arrow has been shown.
    return arrow._arrow->getBounds(arrow.stage());
  }
};

// The direction names the side of the point the arrow stands on; it points
// back at the point from 164 px away and bobs to 118 px.
TEST_F(PointerTest, ArrowsStandOnTheNamedSideOfTheirPointAndBob) {
  // At (200, 100), so the point (40, 20) used below lies at (240, 120) on the stage.
  auto target = sprite(200, 100);
  struct Case {
    const char* direction;
    float rotation;
    float dx, dy;  // from the point to the arrow's tip
  } cases[] = {
      {"TOP", 0, 0, -164}, {"RIGHT", PI / 2, 164, 0}, {"LEFT", -PI / 2, -164, 0}, {"BOTTOM", -PI, 0, 164}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    view->showArrow({std::make_shared<ShowArrowData>(arrowData(c.direction, 40, 20), target)});
    TutorialArrow* arrow = view->getArrow(0);
    ASSERT_TRUE(arrow->showed());
    ASSERT_NE(arrow->_arrow, nullptr) << "built from its template";
    EXPECT_EQ(arrow->parent(), view->arrowContainer());
    EXPECT_NEAR(arrow->rotation(), c.rotation, 1e-5);
    EXPECT_FLOAT_EQ(arrow->x(), 240);
    EXPECT_FLOAT_EQ(arrow->y(), 120);
    // The tip of the picture is the point of the bounds nearest the target point.
    const Rectangle b = onStage(*arrow);
    // The tip is on the side facing the point: the left edge for an arrow on the right, the right
    // edge for one on the left, the middle for one above or below. For TOP the lower edge is
    // expected at 120 - 164 = -44.
    const float tipX = c.dx > 0 ? b.x : c.dx < 0 ? b.x + b.width : b.x + b.width / 2;
    const float tipY = c.dy > 0 ? b.y : c.dy < 0 ? b.y + b.height : b.y + b.height / 2;
    EXPECT_NEAR(tipX, 240 + c.dx, 1.5);
    EXPECT_NEAR(tipY, 120 + c.dy, 1.5);
    // Half a bob takes 1.15 seconds. The picture moves along its own y inside the rotated arrow,
    // so the same check on y holds for all four directions.
    run(1.15);
    EXPECT_NEAR(arrow->_arrow->y(), TutorialArrow::TO_Y, 0.5) << "towards the point";
    run(1.15);
    EXPECT_NEAR(arrow->_arrow->y(), TutorialArrow::FROM_Y, 0.5) << "and back";
    // Takes the picture off and ends the bob, but the view keeps the arrow itself, so the pointer
    // may still be read afterwards.
    view->hideArrow();
    EXPECT_FALSE(arrow->showed());
    EXPECT_EQ(arrow->_arrow->parent(), nullptr);
    EXPECT_EQ(arrow->bobbing(), nullptr);
  }
  // Taken just before the call, so that only its own log lines are searched.
  const auto mark = scene.logMark();
  view->showArrow({std::make_shared<ShowArrowData>(arrowData("TOP_LEFT", 0, 0), target)});
  EXPECT_FALSE(view->getArrow(0)->showed()) << "straight directions only";
  EXPECT_TRUE(scene.logged(mark, "Arrow 0 needs a straight direction, not TOP_LEFT"));
}

// Where the point is: in a target's coordinates (following its scale), a
// board cell, or the screen.
TEST_F(PointerTest, ArrowPointIsATargetsACellsOrTheScreensAndFollowsTheAnchorsScale) {
  auto half = sprite(300, 200, 0.5f);
  view->showArrow({std::make_shared<ShowArrowData>(arrowData("TOP", 100, 40, 2), half)});
  TutorialArrow* arrow = view->getArrow(0);
  // The target's scale applies to the point as well: 300 + 100 * 0.5 = 350, and 200 + 40 * 0.5 =
  // 220 for y.
  EXPECT_FLOAT_EQ(arrow->x(), 350);
  EXPECT_FLOAT_EQ(arrow->y(), 220);
  EXPECT_NEAR(arrow->uiScale(), 1.0, 1e-5) << "half of the data's 2";

  auto cells = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  cells->x(100);
  cells->y(50);
  cells->scaleX(0.5f);
  cells->scaleY(0.5f);
  scene.root->addChild(cells);
  TutorialArrow* second = view->getArrow(1);
  // Shown directly rather than through the view's list, because here the anchor is the cells layer
  // and there is no target. The last argument of arrowData makes (3, 1) a cell instead of a pixel
  // position.
  second->show(0, arrowData("TOP", 3, 1, 1, true), Point(3, 1), nullptr, cells.get());
  second->updatePosition();
  // 3 * 64 + 32 = 224 and 1 * 64 + 32 = 96 in the layer's pixels, which its half scale and its
  // position turn into (212, 98).
  EXPECT_FLOAT_EQ(second->x(), 100 + 224 * 0.5f) << "the centre of cell (3, 1)";
  EXPECT_FLOAT_EQ(second->y(), 50 + 96 * 0.5f);
  EXPECT_NEAR(second->uiScale(), 0.5, 1e-5);

  TutorialArrow* third = view->getArrow(2);
  // With neither a target nor a layer the point is taken as a stage position, and the data's scale
  // is used unchanged.
  third->show(0, arrowData("TOP", 640, 300, 1.5f), Point(640, 300), nullptr, nullptr);
  third->updatePosition();
  EXPECT_FLOAT_EQ(third->x(), 640);
  EXPECT_FLOAT_EQ(third->y(), 300);
  EXPECT_NEAR(third->uiScale(), 1.5, 1e-5);

  // A resize places every shown arrow again.
  half->x(500);
  view->resize();
  // 500 + 100 * 0.5: the place is worked out again from the target, not kept from the first
  // showing.
  EXPECT_FLOAT_EQ(arrow->x(), 550);
}

TEST_F(PointerTest, AShorterListReshowsTheFirstArrowsAndLeavesTheRestUntilHidden) {
  auto target = sprite(0, 0);
  view->showArrow({std::make_shared<ShowArrowData>(arrowData("TOP", 10, 10), target),
                   std::make_shared<ShowArrowData>(arrowData("LEFT", 500, 300), target)});
  ASSERT_EQ(view->arrows().size(), 2u);
  EXPECT_TRUE(view->arrows()[0]->showed());
  EXPECT_TRUE(view->arrows()[1]->showed());
  // Arrows are matched by their place in the list, so a list of one touches only the first; the
  // second keeps its old point until hideArrow.
  view->showArrow({std::make_shared<ShowArrowData>(arrowData("BOTTOM", 20, 20), target)});
  EXPECT_EQ(view->arrows().size(), 2u) << "reused by index";
  EXPECT_NEAR(view->arrows()[0]->rotation(), -PI, 1e-5);
  EXPECT_FLOAT_EQ(view->arrows()[0]->x(), 20);
  EXPECT_TRUE(view->arrows()[1]->showed());
  EXPECT_FLOAT_EQ(view->arrows()[1]->x(), 500);
  view->hideArrow();
  for (const auto& arrow : view->arrows()) EXPECT_FALSE(arrow->showed());
  // Hiding empties the arrows without removing them from the container, so the next list can use
  // them again.
  EXPECT_EQ(view->arrowContainer()->numChildren(), 2) << "hidden arrows are kept";
}

struct HandTest : PointerTest {
  void SetUp() override {
    PointerTest::SetUp();
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(testsupport::packFile(M3_TEST_CONTENT_DIR, "lumenLibs/common.zip")), "COMMON");
    // The library is not ready as soon as decode returns; up to 20 frames give it time to finish.
    for (int i = 0; i < 20; ++i) {
      auto library = vantrel::loader::AssetManager::getByName("COMMON");
      if (library && library->isReady()) break;
      scene.frame();
    }
  }
};

TEST_F(HandTest, TheCommonHandPlaysEveryAnimationItsCallersName) {
  auto library = vantrel::loader::AssetManager::getByName("COMMON");
  ASSERT_TRUE(library);
  auto clip = library->createRigAnimationClip(HelpersHand::CLIP);
  ASSERT_NE(clip, nullptr);
  // Animations are looked up by name at run time, so a clip lacking one is caught here, with the
  // missing name in the message.
  for (const char* name :
       {HelpersHand::SWIPE_UP, HelpersHand::SWIPE_DOWN, HelpersHand::SWIPE_RIGHT, HelpersHand::SWIPE_LEFT,
        HelpersHand::SWIPE_START, HelpersHand::SWIPE_SLIDE, HelpersHand::TAP, HelpersHand::TAP_SWAPED,
        HelpersHand::ARROW, HelpersHand::LONG_ARROW_DOWN, HelpersHand::STEP_COMPLETE, HelpersHand::SWIPE_UP_BOSS,
        HelpersHand::SWIPE_DOWN_BOSS, HelpersHand::SWIPE_RIGHT_BOSS, HelpersHand::SWIPE_LEFT_BOSS})
    EXPECT_TRUE(clip->armature() && clip->armature()->animation()->hasAnimation(name)) << name;
}

TEST_F(HandTest, StatesPlaceTheHandOverItsTargetAndOnlyADisplayObjectTakesIt) {
  HelpersHand hand;
  // The container the hand is drawn in. The object given to setState is a different one: its
  // coordinates decide where the hand stands.
  hand.target(view.get());
  auto target = sprite(100, 50, 2);
  foundation::Object plain;
  hand.setState(HelpersHand::TAP, &plain, Point(1, 1));
  EXPECT_EQ(hand.clip(), nullptr) << "not a display object: untouched";

  hand.setState({}, target.get(), Point(10, 10));
  ASSERT_NE(hand.clip(), nullptr) << "made without showing";
  EXPECT_FALSE(hand.shown());
  EXPECT_FALSE(hand.clip()->touchable);
  // Kept to show that later states reuse this clip instead of making another.
  auto* made = hand.clip().get();

  // The fractions are dropped before the target's scale applies: 10.7 becomes 10 and lands at 100
  // + 10 * 2 = 120, where rounding would give 122.
  hand.setState(HelpersHand::TAP, target.get(), Point(10.7f, 20.2f));
  EXPECT_EQ(hand.clip().get(), made) << "made once";
  EXPECT_EQ(hand.clip()->parent(), view.get());
  EXPECT_EQ(view->getChildIndex(hand.clip().get()), view->numChildren() - 1) << "on top";
  EXPECT_EQ(hand.animation(), "tap");
  EXPECT_FLOAT_EQ(hand.clip()->x(), 100 + 10 * 2) << "whole numbers in the target's space";
  EXPECT_FLOAT_EQ(hand.clip()->y(), 50 + 20 * 2);
  target->x(200);
  // The hand does not follow its target by itself; after a move it has to be placed again: 200 +
  // 10 * 2 = 220.
  hand.updatePosition();
  EXPECT_FLOAT_EQ(hand.clip()->x(), 220);

  // Another drawing container takes the shown hand along.
  auto other = sprite(50, 0);
  hand.target(other.get());
  EXPECT_EQ(hand.clip()->parent(), other.get());
  // The new container starts at x 50, so 170 inside it is the same stage position of 220 as
  // before.
  EXPECT_FLOAT_EQ(hand.clip()->x(), 170);

  hand.stop();
  EXPECT_FALSE(hand.shown());
  target->x(0);
  hand.updatePosition();
  // The clip survives stop and stays where it was, although its old target has moved to 0.
  EXPECT_FLOAT_EQ(hand.clip()->x(), 170) << "no target after stop";
  hand.destroy();
  EXPECT_EQ(hand.clip(), nullptr);
  // The hand can be used again after destroy: the next state makes a new clip.
  hand.setState(HelpersHand::TAP, target.get(), Point());
  EXPECT_NE(hand.clip().get(), nullptr);
  // A diagonal has no swipe, which is answered with an empty name instead of a nearby direction.
  EXPECT_EQ(HelpersHand::getAnimationByDirection(vantrel::game::Direction::TOP_LEFT), "");
  EXPECT_EQ(HelpersHand::getAnimationByDirection(vantrel::game::Direction::BOTTOM), "swipe_down");
}

TEST_F(HandTest, ARescaleDuringASlideRunsItAgainFromWhereTheHandIsOverTheFullTime) {
  auto hand = std::make_shared<HelpersHand>();
  hand->target(view.get());
  auto from = sprite(0, 0);
  auto to = sprite(400, 0);
  hand->setState(HelpersHand::SWIPE_SLIDE, from.get(), Point());
  // One second from (0, 0) to the point (0, 100) of a sprite at x 400, so the slide ends at (400,
  // 100).
  hand->slideTo(1, to.get(), Point(0, 100));
  ASSERT_TRUE(hand->slideSave());
  run(0.5);
  // The exact place depends on the easing, so the test only requires it to lie between the ends
  // and uses it as the lower bound later.
  const float halfway = hand->clip()->x();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 400);
  hand->updateScale(0.5f);
  EXPECT_FLOAT_EQ(hand->clip()->scaleX(), 0.5f);
  // By now 1.4 seconds have passed since the first start. A slide that kept its original timing
  // would have arrived, so a hand short of 400 proves the full second began again at the rescale.
  run(0.9);
  EXPECT_GT(hand->clip()->x(), halfway);
  EXPECT_LT(hand->clip()->x(), 400) << "the replay takes the whole second again";
  ASSERT_TRUE(hand->slideSave());
  // 0.9 + 0.2 is past the replay's one second, so the hand must be exactly at the end.
  run(0.2);
  EXPECT_FLOAT_EQ(hand->clip()->x(), 400);
  EXPECT_FLOAT_EQ(hand->clip()->y(), 100);
  EXPECT_FALSE(hand->slideSave()) << "forgotten once done";

  // Without a recorded slide a rescale only sizes the hand; stop forgets a slide.
  hand->updateScale(1);
  EXPECT_FLOAT_EQ(hand->clip()->x(), 400);
  hand->slideTo(1, from.get(), Point());
  // Stopped in mid-slide: the record has to go as well, or a later rescale would set a stopped
  // hand moving again.
  hand->stop();
  EXPECT_FALSE(hand->slideSave());
}

// The view's resize: the board's scale on a tutorial level, 1 elsewhere.
TEST_F(HandTest, TheViewRescalesItsHandToOneAwayFromATutorialLevel) {
  // Any value other than 1 would do; it shows that the resize sets the scale and does not just
  // leave it alone.
  view->helpersHand()->updateScale(0.4f);
  view->resize();
  EXPECT_FLOAT_EQ(view->helpersHand()->scale(), 1);
}

}  // namespace
}  // namespace tutorialviewtest
