/*
 * Drives TutorialView on a test stage: shapes are drawn, time is advanced, and the blocker's
 * alpha, quad count and hit answers are read back. Drawing saves the shape, which a resize uses to
 * draw it again and which hiding clears. hitBlocker weighs that drawing against the isTutorial
 * flag, the hole and the skip container, and the board's touch layer relies on the answer before
 * it selects a cell. The cases get their view from makeView, except the injector case, which sets
 * the injector before postConstruct.
 */
#include <gtest/gtest.h>

#include "TutorialViewFixture.h"
#include "inject/Injector.h"
#include "vantrel/components/LogCapture.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/input/TouchFixture.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/blockerData/CircleBlockerData.h"
#include "vantrel/tutorial/drowers/DrowerBase.h"

namespace tutorialviewtest {
namespace {

using vantrel::tutorial::TutorialView;

// No injector creates the view here, so postConstruct is called by hand, and before addChild, so
// that the view is set up when it joins the tree.
std::shared_ptr<TutorialView> makeView(lumen::display::DisplayObjectContainer& parent) {
  auto view = std::make_shared<TutorialView>();
  view->postConstruct();
  parent.addChild(view);
  return view;
}

TEST_F(ViewTest, HitBlockerAnswersOnlyWhileATutorialRunsAndFollowsHolesAndSkip) {
  auto view = makeView(*scene.root);
  auto button = sprite(100, 100);
  // The rectangle is local to the button at (100, 100), so the hole covers x 100 to 150 and y 100
  // to 130. (120, 110) falls inside it and the other two points outside, yet none is blocked while
  // isTutorial is off.
  view->drawBlockerForButton(button, Rectangle(0, 0, 50, 30), {}, std::nullopt, std::nullopt, true);
  for (Point p : {Point(5, 5), Point(120, 110), Point(700, 400)}) EXPECT_FALSE(view->hitBlocker(p)) << p.x;

  view->isTutorial(true);
  EXPECT_TRUE(view->hitBlocker(Point(5, 5)));
  EXPECT_TRUE(view->hitBlocker(Point(700, 400)));
  EXPECT_FALSE(view->hitBlocker(Point(120, 110)));
  // The skip container passes touches even on the dimmed area.
  view->skipParent()->addChild(std::make_shared<lumen::display::Quad>(40, 40, 0xffffff));
  // The 40 x 40 quad now covers x 600 to 640 and y 380 to 420: (610, 390) is on it, while (650,
  // 390) misses it by ten pixels and stays blocked.
  view->skipParent()->x(600);
  view->skipParent()->y(380);
  view->viewBlocker()->addSkip(view->skipParent());
  EXPECT_FALSE(view->hitBlocker(Point(610, 390)));
  EXPECT_TRUE(view->hitBlocker(Point(650, 390)));

  view->hideBlocker(nullptr, false);
  EXPECT_FALSE(view->hitBlocker(Point(5, 5))) << "nothing drawn";
}

TEST_F(ViewTest, BlockerFadesInAndHidingRunsTheCallbackAtOnceOrAfterTheFade) {
  auto view = makeView(*scene.root);
  auto* blocker = view->viewBlocker();
  view->drawBlocker();
  EXPECT_FLOAT_EQ(blocker->alpha(), 0);
  // The first step has to land inside the fade and the second, at 0.55 s in total, past its end. A
  // different fade length needs different steps.
  run(0.25);
  EXPECT_GT(blocker->alpha(), 0);
  EXPECT_LT(blocker->alpha(), 1);
  run(0.3);
  EXPECT_FLOAT_EQ(blocker->alpha(), 1);

  int calls = 0;
  view->hideBlocker([&] { ++calls; });
  run(0.25);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(view->saved(), nullptr);
  run(0.3);
  EXPECT_EQ(calls, 1);
  // The saved shape goes at the end of the fade, not at its start. Alpha returns to 1 once the
  // quads are gone, so nothing flashes up.
  EXPECT_EQ(view->saved(), nullptr);
  EXPECT_EQ(blocker->quadCount(), 0);
  EXPECT_FLOAT_EQ(blocker->alpha(), 1);

  view->drawBlocker();
  view->hideBlocker([&] { ++calls; }, false);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(blocker->quadCount(), 0);
  EXPECT_FLOAT_EQ(blocker->alpha(), 1);

  // A new drawing during a fade-out kills it: its clean-up never comes.
  view->drawBlocker();
  run(0.6);
  view->hideBlocker([&] { ++calls; });
  run(0.2);
  view->drawBlocker();
  run(0.6);
  // Still 2, one call from the finished fade and one from the immediate hide: the third callback
  // is lost with its fade.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(blocker->quadCount(), 1);
  EXPECT_FLOAT_EQ(blocker->alpha(), 1);
}

TEST_F(ViewTest, ResizeDrawsTheSavedShapeAgainForTheNewScreen) {
  auto view = makeView(*scene.root);
  view->drawBlocker();
  scene.frame();
  auto* batch = view->viewBlocker()->quadBatch();
  ASSERT_NE(batch, nullptr);
  EXPECT_FLOAT_EQ(batch->getBounds(view->viewBlocker()).width, 1280);
  stage(800, 1200);
  view->resize();
  scene.frame();
  // The batch pointer was taken before the resize, so this holds only if the redraw refills the
  // same batch. The single quad checked below shows that the old drawing was replaced, not added
  // to.
  const auto bounds = batch->getBounds(view->viewBlocker());
  EXPECT_FLOAT_EQ(bounds.width, 800);
  EXPECT_FLOAT_EQ(bounds.height, 1200);
  EXPECT_EQ(view->viewBlocker()->quadCount(), 1);
}

// The board's own touch layer asks the view: a tap on the dimmed area never
// reaches the board, a tap in the hole does.
TEST(TutorialViewOnTheBoard, TouchesOnTheDimmedAreaNeverReachTheBoard) {
  inputtest::TouchBoard board({"RGBY", "GBYR", "RGBY", "GBYR"});
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // This is a plain TEST without the ViewTest fixture, so the stage size is set by hand before the
  // blocker is drawn.
  repository->stageWidth(1280);
  repository->stageHeight(720);
  auto view = makeView(*board.root);
  board.touch->setTutorialView(view.get());
  view->isTutorial(true);
  // The hole runs from 64 to 128 on both axes and lets the tap on cell (1, 1) through, while
  // columns 3 and 0 of row 2 lie outside it.
  view->drawBlockerForButton(board.root, Rectangle(64, 64, 64, 64), {}, std::nullopt, std::nullopt, true);

  for (int c : {3, 0}) {
    board.tap(c, 2);
    EXPECT_EQ(board.touch->selected(), nullptr) << c;
  }
  board.tap(1, 1);
  EXPECT_EQ(board.touch->selected(), board.level.field->getCell(1, 1));

  // The blocker is still drawn at this point; clearing the flag alone opens the board.
  view->isTutorial(false);
  board.tap(3, 3);
  EXPECT_EQ(board.touch->selected(), board.level.field->getCell(3, 3));
  board.touch->setTutorialView(nullptr);
}

// A leaderboard lesson holds the screen with a nearly clear blocker: the fade
// ends at the asked alpha, and the blocker still takes the touches.
TEST_F(ViewTest, TheFullScreenBlockerFadesInToTheAlphaItIsAskedFor) {
  auto view = makeView(*scene.root);
  view->isTutorial(true);
  auto* blocker = view->viewBlocker();
  view->drawBlocker(0.05f);
  EXPECT_FLOAT_EQ(blocker->alpha(), 0);
  run(0.6);
  EXPECT_FLOAT_EQ(blocker->alpha(), 0.05f);
  EXPECT_TRUE(view->hitBlocker(Point(640, 360)));
  // Hidden and drawn again without one: the full blocker.
  view->hideBlocker(nullptr, false);
  view->drawBlocker();
  run(0.6);
  EXPECT_FLOAT_EQ(blocker->alpha(), 1);
}

// Every shape the view draws goes through its injector without complaint.
TEST_F(ViewTest, EveryDrawerTakesTheViewsInjector) {
  inject::Injector injector;
  auto view = std::make_shared<TutorialView>();
  view->injector(&injector);
  view->postConstruct();
  scene.root->addChild(view);
  // Capturing starts after the view is set up, so only messages from the drawing calls are
  // counted.
  LogCapture log;
  auto button = sprite(100, 100);
  view->drawBlocker();
  view->drawBlockerForButton(button, Rectangle(0, 0, 50, 30));
  view->drawCircleBlocker(button, 20, 20, 30);
  auto hole = std::make_shared<vantrel::tutorial::blockerData::CircleBlockerData>();
  hole->sprite = button;
  hole->radius = 20;
  view->drawMultiCircleBlocker({hole, hole});
  EXPECT_EQ(log.count("Blocker drawer not injected"), 0) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_NE(view->saved(), nullptr);
}

}  // namespace
}  // namespace tutorialviewtest
