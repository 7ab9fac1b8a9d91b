/*
 * Runs the title's load views through their stages and checks what is on screen, when the
 * callbacks come and what is left after an early end. A switch goes through startView,
 * updateProgress, preStateView and endView, with killView able to break in at any point. The
 * clouds and vehicle views share one static curtain, whose state outlives a single view, while the
 * slide moves the two state containers itself. Time moves only when a test steps it, and curtain
 * clips end only when a test finishes them, so each callback can be tied to its cause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StatesFixture.h"
#include "display/display/BaseLayer.h"
#include "display/display/Scale9Image.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekCloudsLoadView.h"
#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"
#include "pollek/states/loadViews/PollekTranslationAnimation.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/lumen/location/LocationContainer.h"

namespace {

using namespace statestest;
using pollek::states::loadViews::PollekCloudsAnimation;
using pollek::states::loadViews::PollekCloudsLoadView;
using pollek::states::loadViews::PollekCloudsTransitionLoadView;
using pollek::states::loadViews::PollekMap2LevelLoadView;
using Done = vantrel::state::loadViews::ILoadView::Done;

// The title's curtain on a clip the test finishes.
class TestClouds : public PollekCloudsAnimation {
 public:
  // Puts a fake clip where the curtain's picture belongs. clip() casts _back without checking,
  // which holds because this is where _back is set.
  void initView() override {
    _back = std::make_shared<FakeClip>();
    if (_loaderContainer) _loaderContainer->addChild(_back);
  }
  FakeClip* clip() const { return static_cast<FakeClip*>(_back.get()); }
};

// A level that takes no time to build, with the bounds of a board.
class SlideLevel : public pollek::states::PollekLevelState {
 public:
  // Sets the flag and counts, without calling the base, so no board is built. The count shows
  // which stage of the slide initializes the level.
  void initialize() override {
    _initialized = true;
    ++initializations;
  }
  // The height has a fraction on purpose: the slide tests expect a distance of exactly 900, so the
  // fraction must be cut off and not rounded up to 901.
  foundation::geom::Rectangle stateBounds() const override { return {0, 0, 720, 900.6f}; }
  int initializations = 0;
};

// Holds the recording dialog manager and one callback counter. The counter is shared by all
// callbacks made through counted(), so a test reads a running total: a rise of one shows that a
// stage has reported exactly once.
struct LoadViewsTest : StatesTest {
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  int calls = 0;
  Done counted() {
    return Done::lambda([this] { ++calls; });
  }
  // Creates the curtain on first use and returns the existing one afterwards. The cast is valid
  // because the tests create the curtain here before a view can ask for the title's own.
  TestClouds* clouds() {
    if (!PollekCloudsAnimation::instance()) PollekCloudsAnimation::create<TestClouds>();
    return static_cast<TestClouds*>(PollekCloudsAnimation::instance());
  }
  // Prepares a clouds or vehicle view as the engine would before starting it: the dialog manager
  // is assigned by hand, then the states are set, then the view is initialized. The states may be
  // left null for views that do not use them.
  template <class View>
  std::shared_ptr<View> view(std::shared_ptr<View> made, std::shared_ptr<vantrel::state::GameState> from = nullptr,
                             std::shared_ptr<vantrel::state::GameState> to = nullptr) {
    clouds();  // the test's curtain before the view asks for one
    made->_dialogManager = dialogs;
    made->setStates(from, to);
    made->initialize();
    return made;
  }
  // The slide has its own bar and moves the screens itself, so it is prepared without the curtain
  // and without a dialog manager.
  std::shared_ptr<PollekMap2LevelLoadView> slide(std::shared_ptr<vantrel::state::GameState> from,
                                                 std::shared_ptr<vantrel::state::GameState> to) {
    auto made = std::make_shared<PollekMap2LevelLoadView>();
    made->setStates(std::move(from), std::move(to));
    made->initialize();
    return made;
  }
};

TEST_F(LoadViewsTest, TheCurtainCoversThePortraitAndTheLandscapeScreenAndTheBarSitsNearTheBottom) {
  struct Case {
    int w, h;
    float rotation, scale, x, y, bar;
  };
  // In portrait the curtain is turned a quarter, so the -6.875 that is its x in landscape becomes
  // its y. The bar's scale is the width over 750 in portrait and over 1132 in landscape: 720 / 750
  // = 0.96, which puts the bar at 1280 - 87 * 0.96 = 1196.48.
  const Case cases[] = {
      {720, 1280, static_cast<float>(M_PI / 2), 1.125f, 718.875f, -6.875f, 720.f / 750},
      {1280, 720, 0, 1.125f, -6.875f, 0, 1280.f / 1132},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto* curtain = clouds();
    auto map2level = slide(map(1), std::make_shared<SlideLevel>());
    resize(c.w, c.h);
    map2level->resize();
    auto* back = curtain->back();
    EXPECT_FLOAT_EQ(back->rotation(), c.rotation);
    EXPECT_FLOAT_EQ(back->scaleX(), c.scale);
    EXPECT_FLOAT_EQ(back->scaleY(), c.scale);
    EXPECT_NEAR(back->x(), c.x, 1e-3);
    EXPECT_NEAR(back->y(), c.y, 1e-3);
    // The curtain's bar and the slide's bar must follow the same layout. The casts give the list
    // one element type.
    for (lumen::display::DisplayObject* bar : {static_cast<lumen::display::DisplayObject*>(curtain->progressBar()),
                                               static_cast<lumen::display::DisplayObject*>(map2level->progressBar())}) {
      EXPECT_FLOAT_EQ(bar->scaleX(), c.bar);
      EXPECT_FLOAT_EQ(bar->scaleY(), c.bar);
      EXPECT_NEAR(bar->y(), c.h - 87 * c.bar, 1e-3);
      EXPECT_NEAR(bar->x(), (c.w - bar->width()) * 0.5, 1e-3);
      // Centring would also hold for a bar of width 0, so the bar must have a real width for the
      // check above to mean something.
      EXPECT_GT(bar->width(), 0);
    }
    EXPECT_EQ(map2level->progressBar()->name(), "_progressBar");
  }
}

TEST_F(LoadViewsTest, ACloudsSwitchClosesWithTheQueueOffAndOpensOntoTheNewState) {
  auto first = view(std::make_shared<PollekCloudsLoadView>());
  auto* curtain = clouds();
  EXPECT_TRUE(curtain->back()->visible());
  EXPECT_FALSE(curtain->progressBar()->visible());  // not before the curtain has closed
  first->startView(counted());
  // The queue is off from the moment the curtain starts to close, so a dialog cannot open over the
  // switch.
  EXPECT_FALSE(dialogs->showEnabled());
  EXPECT_EQ(curtain->clip()->played, std::vector<std::string>{"curtainsAppear"});
  // The callback waits for the clip: the old screen may only be replaced once the curtain hides
  // it.
  EXPECT_EQ(calls, 0);
  curtain->clip()->finish();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(curtain->progressBar()->visible());
  first->updateProgress(40);
  // Progress arrives in percent and the bar works from 0 to 1, so 40 becomes a target of 0.4.
  EXPECT_DOUBLE_EQ(curtain->progressBar()->target(), 0.4);
  // The clouds have nothing to do between the stages, so this calls back without waiting for a
  // clip.
  first->preStateView(counted());
  EXPECT_EQ(calls, 2);

  first->endView(counted());
  EXPECT_EQ(curtain->clip()->played.back(), "curtainsDisappear");
  // Still off while the curtain opens; it comes back together with the last callback.
  EXPECT_FALSE(dialogs->showEnabled());
  curtain->clip()->finish();
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(dialogs->showEnabled());
  EXPECT_FALSE(curtain->back()->visible());
  EXPECT_FALSE(curtain->appeared());
  EXPECT_FALSE(first->checkNeedHelp(nullptr));
}

TEST_F(LoadViewsTest, ASecondSwitchBeforeTheOpeningFindsTheCurtainClosedAndKeepsTheBarHidden) {
  auto first = view(std::make_shared<PollekCloudsLoadView>());
  auto* curtain = clouds();
  first->startView(counted());
  curtain->clip()->finish();
  ASSERT_EQ(calls, 1);
  // The engine's end of a replaced view.
  first->updateProgress(0);
  // Killing the view after the curtain has closed leaves it closed, so the screen stays covered
  // until the next view takes over.
  first->killView();
  EXPECT_TRUE(curtain->appeared());

  auto second = view(std::make_shared<PollekCloudsLoadView>());
  EXPECT_FALSE(curtain->progressBar()->visible());
  second->startView(counted());
  // The curtain is closed already, so the callback comes without a clip, and the list below still
  // holds the single closing one.
  EXPECT_EQ(calls, 2);  // at once
  EXPECT_EQ(curtain->clip()->played, std::vector<std::string>{"curtainsAppear"});
  // Progress alone must not bring the bar back in the second view.
  second->updateProgress(70);
  EXPECT_FALSE(curtain->progressBar()->visible());
}

TEST_F(LoadViewsTest, AKilledViewCallsNothingBack) {
  auto* curtain = clouds();
  {
    auto closing = view(std::make_shared<PollekCloudsLoadView>());
    closing->startView(counted());
    // Killed while closing: the clip still runs to its end and leaves the curtain closed, but the
    // callback is dropped. That is why the next view can start at once and brings the total to 1.
    closing->killView();
    curtain->clip()->finish();
    auto opening = view(std::make_shared<PollekCloudsLoadView>());
    opening->startView(counted());  // closed already: at once
    opening->endView(counted());
    opening->killView();
    curtain->clip()->finish();
    EXPECT_EQ(calls, 1);
  }
  {
    auto to = map(2, "car");
    auto vehicle = view(std::make_shared<PollekCloudsTransitionLoadView>(vantrel::domain::Transition::CAR), map(1), to);
    vehicle->startView(counted());
    curtain->clip()->finish();
    // The total goes from 1 to 2 for the start alone; the callback given to endView must not
    // follow after the kill.
    EXPECT_EQ(calls, 2);
    vehicle->endView(counted());
    vehicle->killView();
    curtain->clip()->finish();
    EXPECT_EQ(calls, 2);
    // The map's interface is shown by the end of the opening, which a killed view never reaches.
    EXPECT_EQ(to->uiShown, 0);
    EXPECT_FALSE(curtain->back()->visible());  // the vehicle view hides the curtain
  }
  {
    auto from = map(1);
    auto to = std::make_shared<SlideLevel>();
    auto sliding = slide(from, to);
    sliding->startView(counted());
    // The slide has no curtain to wait for, so its start reports at once and the total becomes 3.
    EXPECT_EQ(calls, 3);
    sliding->preStateView(counted());
    step(0.5f);
    sliding->killView();
    EXPECT_EQ(sliding->progressBar(), nullptr);
    // Three seconds are more than a whole slide takes, and a resize ends a running slide with its
    // callback. Neither may raise the total once the view is killed.
    step(0.1f, 30);
    resize(900, 600);
    EXPECT_EQ(calls, 3);
    // A view that was never started must also accept a kill without calling anything.
    auto given = slide(map(1), std::make_shared<SlideLevel>());
    given->killView();
    EXPECT_EQ(calls, 3);
  }
}

TEST_F(LoadViewsTest, TheVehicleViewOpensInTwoHalvesForTheScreenShapeAroundTheZoomedMap) {
  struct Case {
    int w, h;
    const char *start, *end;
  };
  // The first two screens have sides in the ratio 4 to 3, one lying and one standing, and use the
  // same clips. 1920 by 1080 is 16 to 9 and uses the pair ending in 169.
  const Case cases[] = {{1024, 768, "curtainsTransitionStart", "curtainsTransitionEnd"},
                        {768, 1024, "curtainsTransitionStart", "curtainsTransitionEnd"},
                        {1920, 1080, "curtainsTransitionStart169", "curtainsTransitionEnd169"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The fixture lives through all rows, so the counter is reset here, and the clip's list is
    // cleared below for the same reason.
    calls = 0;
    resize(c.w, c.h);
    auto to = map(2, "train");
    auto vehicle = view(std::make_shared<PollekCloudsTransitionLoadView>(vantrel::domain::Transition::TRAIN), map(1), to);
    auto* curtain = clouds();
    curtain->clip()->played.clear();
    vehicle->startView(counted());
    curtain->clip()->finish();
    // The opening begins with the map already zoomed to 1.5, so the map is large when the first
    // half uncovers it.
    vehicle->endView(counted());
    // The zoom shows as the scale of the map's scroll layer.
    EXPECT_FLOAT_EQ(to->locationContainer()->scrollContainer()->scaleX(), 1.5f);
    ASSERT_EQ(curtain->clip()->played.back(), c.start);
    EXPECT_TRUE(curtain->appeared());  // the halves leave the flag alone
    curtain->clip()->finish();
    // No vehicle library here: the second half follows at once, while the
    // map zooms back in.
    ASSERT_EQ(curtain->clip()->played.back(), c.end);
    // Thirty frames are half a second, somewhere in the middle of the zoom. The bounds exclude
    // both a zoom that has not started and one that has jumped to its end.
    step(1 / 60.f, 30);
    const float halfWay = to->locationContainer()->scrollContainer()->scaleX();
    EXPECT_GT(halfWay, 1.1f) << "the zoom eases back, it does not jump";
    EXPECT_LT(halfWay, 1.4f);
    step(1 / 60.f, 40);
    EXPECT_FLOAT_EQ(to->locationContainer()->scrollContainer()->scaleX(), 1.0f);
    // Only the start has reported so far. The end waits for the second half's clip, even though
    // the zoom is already back at 1.
    EXPECT_EQ(calls, 1);
    curtain->clip()->finish();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(to->uiShown, 1);
    EXPECT_TRUE(dialogs->showEnabled());
    EXPECT_FALSE(curtain->appeared());
    EXPECT_FALSE(curtain->back()->visible());
  }
  // A switch that kills the view while the map zooms back leaves the map at
  // its own zoom.
  auto to = map(2, "car");
  auto vehicle = view(std::make_shared<PollekCloudsTransitionLoadView>(vantrel::domain::Transition::CAR), map(1), to);
  // The callbacks are null here, so the views must cope with having no one to report to.
  vehicle->startView(nullptr);
  clouds()->clip()->finish();
  vehicle->endView(nullptr);
  clouds()->clip()->finish();
  // Ten frames are about 0.17 seconds, so the kill comes while the zoom is still under way.
  step(1 / 60.f, 10);
  vehicle->killView();
  EXPECT_FLOAT_EQ(to->locationContainer()->scrollContainer()->scaleX(), 1.0f);
  // Another second passes to show that no animation left behind changes the scale after the kill.
  step(1 / 60.f, 60);
  EXPECT_FLOAT_EQ(to->locationContainer()->scrollContainer()->scaleX(), 1.0f);
}

TEST_F(LoadViewsTest, TheSlideMovesBothScreensTheWayOfTheSwitch) {
  struct Case {
    const char* what;
    bool fromMap;
    float newStart;  // the new screen's y when the slide starts; the old one ends at minus that
  };
  // The level's height of 900.6 gives a distance of 900. The new screen starts at newStart and
  // ends at 0, while the old one goes from 0 to minus newStart: from map to level, the level moves
  // from -900 to 0 and the map from 0 to 900.
  const Case cases[] = {{"map to level: the level drops in from above", true, -900},
                        {"level to map: the map rises from below", false, 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls = 0;
    auto mapState = map(1);
    auto level = std::make_shared<SlideLevel>();
    std::shared_ptr<vantrel::state::GameState> from = mapState, to = level;
    if (!c.fromMap) std::swap(from, to);
    auto sliding = slide(from, to);
    sliding->startView(counted());
    EXPECT_FALSE(to->container()->visible());
    // Moves the old screen after the start, as a scroll would. preStateView has to bring it back
    // to 0, or the two screens would not meet edge to edge.
    from->container()->y(120);
    sliding->preStateView(counted());
    // The slide builds the new state itself, before it moves. When the level is the old state, it
    // must not be built again.
    EXPECT_EQ(level->initializations, c.fromMap ? 1 : 0);
    EXPECT_TRUE(to->container()->visible());
    EXPECT_FALSE(sliding->progressBar()->visible());
    EXPECT_FLOAT_EQ(to->container()->y(), c.newStart);
    EXPECT_FLOAT_EQ(from->container()->y(), 0);
    // 45 frames are 0.75 seconds, about half the way: near -450 for a level coming in and near 450
    // for the map going out. The tolerance of 20 leaves room for the frame steps.
    step(1 / 60.f, 45);
    EXPECT_NEAR(to->container()->y(), c.newStart / 2, 20);
    EXPECT_NEAR(from->container()->y(), -c.newStart / 2, 20);
    EXPECT_EQ(calls, 1);
    // 95 frames in total, about 1.58 seconds, are enough for the slide to end, and only then does
    // preStateView's callback come.
    step(1 / 60.f, 50);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(to->container()->y(), 0);
    EXPECT_FLOAT_EQ(from->container()->y(), -c.newStart);
    sliding->endView(counted());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sliding->progressBar(), nullptr);
  }
}

// The map's layer lies above the level's; while both screens move the level
// is drawn above the map, either way, and the order is back afterwards.
TEST_F(LoadViewsTest, DuringTheSlideTheLevelIsDrawnAboveTheMap) {
  for (const bool fromMap : {true, false}) {
    SCOPED_TRACE(fromMap ? "map to level" : "level to map");
    auto mapState = map(1);
    auto level = std::make_shared<SlideLevel>();
    // Both containers must have the same parent, because their indexes can only be compared within
    // one list of children; a higher index is drawn later and so on top.
    auto* parent = level->container() ? level->container()->parent() : nullptr;
    ASSERT_TRUE(parent);
    ASSERT_EQ(mapState->container()->parent(), parent);
    auto above = [&] { return parent->getChildIndex(level->container()) > parent->getChildIndex(mapState->container()); };
    // The usual order has the map on top. Without this the later checks could pass with no
    // reordering at all.
    ASSERT_FALSE(above());
    std::shared_ptr<vantrel::state::GameState> from = mapState, to = level;
    if (!fromMap) std::swap(from, to);
    auto sliding = slide(from, to);
    sliding->startView(nullptr);
    sliding->preStateView(counted());
    EXPECT_TRUE(above());
    step(1 / 60.f, 100);
    EXPECT_FALSE(sliding->sliding());
    EXPECT_FALSE(above()) << "the layers' own order is back";
    // A view killed mid-slide puts it back too.
    auto killed = slide(from, to);
    killed->startView(nullptr);
    killed->preStateView(counted());
    EXPECT_TRUE(above());
    killed->killView();
    EXPECT_FALSE(above());
  }
}

TEST_F(LoadViewsTest, AResizeDuringTheSlideEndsItAtOnceWithOneCallback) {
  auto level = std::make_shared<SlideLevel>();
  auto sliding = slide(map(1), level);
  sliding->startView(nullptr);
  sliding->preStateView(counted());
  // Half a second in, the slide is still moving, which the assertion below confirms before the
  // resize.
  step(0.5f);
  ASSERT_TRUE(sliding->sliding());
  // The distances were worked out for the old size, so the slide jumps to its end, and the
  // callback comes now so that the switch can go on.
  resize(1280, 720);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(level->container()->y(), 0);
  EXPECT_FALSE(sliding->sliding());
  // Two more seconds and a second resize must not report the same slide again.
  step(0.5f, 4);
  resize(720, 1280);
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadViewsTest, TheBarNeverGoesBackExceptToZero) {
  // Runs the same steps against both bars, reached through their different owners but driven
  // through the common view interface.
  for (bool curtainBar : {false, true}) {
    SCOPED_TRACE(curtainBar ? "the curtain's bar" : "the slide's bar");
    std::shared_ptr<vantrel::state::loadViews::ILoadView> shown;
    vantrel::app::BaseProgressBar* bar = nullptr;
    if (curtainBar) {
      auto clouds = view(std::make_shared<PollekCloudsLoadView>());
      bar = clouds->curtain()->progressBar();
      shown = clouds;
    } else {
      auto sliding = slide(map(1), std::make_shared<SlideLevel>());
      bar = sliding->progressBar();
      shown = sliding;
    }
    auto* fill = static_cast<pollek::preloader::PollekLumenProgressBar*>(bar)->bar();
    shown->updateProgress(50);
    step(0.1f);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
    // Half progress fills 307.5, so a full bar is 615 wide.
    EXPECT_FLOAT_EQ(fill->width(), 307.5f);
    // A lower value is ignored and the bar stays at 0.5, so uneven reports do not make it shrink.
    // Zero is the exception, as it means a new start.
    shown->updateProgress(30);
    step(0.1f);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
    shown->updateProgress(0);
    step(0.1f);
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
    EXPECT_FLOAT_EQ(fill->width(), 0);
  }
}

TEST_F(LoadViewsTest, AComicHidesTheSlidesBarAndTheCloudsIgnoreIt) {
  auto sliding = slide(map(1), std::make_shared<SlideLevel>());
  sliding->progressVisible(false);
  EXPECT_FALSE(sliding->progressBar()->visible());
  sliding->progressVisible(true);
  EXPECT_TRUE(sliding->progressBar()->visible());
  auto first = view(std::make_shared<PollekCloudsLoadView>());
  // The curtain has to finish closing first, because its bar is hidden until then and the check
  // below would have nothing to show.
  first->startView(nullptr);
  clouds()->clip()->finish();
  first->progressVisible(false);
  EXPECT_TRUE(clouds()->progressBar()->visible());
}

}  // namespace
