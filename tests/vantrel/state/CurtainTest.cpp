/*
 * Drives the curtain load view, first alone and then inside whole state switches. The fake clip
 * keeps the completion callback it is handed until the test calls finish, so the checks can look
 * at the curtain while its animation is still under way. In the switch tests control runs from the
 * manager's request through the load view to the curtain and comes back through that held
 * callback, with step advancing the load in between. The curtain is also reachable as a shared
 * instance, so it has to be created before the switch that uses it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "foundation/errors/Error.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/loadViews/BaseStateLoadViewAnimation.h"
#include "apps/m3start/StartCurtain.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/state/StateFixture.h"
#include "vantrel/state/UltimateStateLoader.h"

namespace {

using vantrel::state::loadViews::BaseStateLoadViewAnimation;

// A clip that records what it is asked to play and finishes when told.
class FakeClip : public vantrel::loader::RigAnimationClip {
 public:
  void gotoAndPlay(const std::string& name, int playTimes, CompleteCallback onComplete) override {
    played.push_back(name + " x" + std::to_string(playTimes));
    // One callback is held at a time: a second gotoAndPlay before finish replaces the first, which
    // is then not called.
    pending = std::move(onComplete);
  }
  void finish() {
    // Taken out and cleared before the call, because the callback may start the next animation on
    // this same clip. Clearing afterwards would wipe the callback that animation has just stored.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<std::string> played;
  CompleteCallback pending;
};

class Bar : public vantrel::app::BaseProgressBar {};

// Records the sounds asked for.
class RecordingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

class Curtain : public BaseStateLoadViewAnimation {
 public:
  void initView() override {
    _back = std::make_shared<FakeClip>();
    // The clip is attached when there is a container and kept in _back either way, so clip() works
    // without one.
    if (_loaderContainer) _loaderContainer->addChild(_back);
  }
  void initProgressBar() override {
    _progressBar = std::make_shared<Bar>();
    if (_loaderContainer) _loaderContainer->addChild(_progressBar);
  }
  // Counts the call instead of laying anything out. The first test expects one call by the time
  // create returns.
  void onResize(foundation::events::Event*) override { ++resizes; }
  // The cast is unchecked. It holds because initView puts a FakeClip, and nothing else, into
  // _back.
  FakeClip* clip() const { return static_cast<FakeClip*>(_back.get()); }
  int resizes = 0;
};

struct CurtainTest : ::testing::Test {
  // Built with the fixture object, so the engine is already there when SetUp creates the
  // application layers.
  std::unique_ptr<host::headless::HeadlessEngine> engine =
      std::make_unique<host::headless::HeadlessEngine>(host::headless::HeadlessEngine::Options{});
  void SetUp() override { vantrel::app::M3ApplicationLayers::getShared(); }
  void TearDown() override {
    // The singletons go while the engine they were made under still exists; the engine goes last.
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    engine.reset();
  }
};

TEST_F(CurtainTest, AppearsThenShowsTheBarAndDisappearsHidingItAtOnce) {
  auto curtain = BaseStateLoadViewAnimation::create<Curtain>();
  auto sounds = std::make_shared<RecordingSounds>();
  curtain->soundManager(sounds);
  // When create returns, the curtain is already the shared instance and has been resized once, and
  // both its clip and its bar are hidden.
  EXPECT_EQ(BaseStateLoadViewAnimation::instance(), curtain.get());
  EXPECT_EQ(curtain->resizes, 1);
  EXPECT_FALSE(curtain->back()->visible());
  EXPECT_FALSE(curtain->progressBar()->visible());
  curtain->show(true, true);
  EXPECT_TRUE(curtain->back()->visible());
  EXPECT_FALSE(curtain->progressBar()->visible());  // not before the curtain is up
  int calls = 0;
  curtain->playAppear(foundation::Callback<void()>::lambda([&] { ++calls; }));
  // True as soon as the animation is asked for, not when it ends: the callback has not run yet and
  // waits for finish.
  EXPECT_TRUE(curtain->appeared());
  // FakeClip joins the animation's name and its play count, so "x1" means a single pass.
  EXPECT_EQ(curtain->clip()->played, std::vector<std::string>{"curtainsAppear x1"});
  curtain->clip()->finish();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(curtain->progressBar()->visible());
  curtain->clip()->finish();  // a second completion calls nothing
  EXPECT_EQ(calls, 1);

  curtain->playDisappear(foundation::Callback<void()>::lambda([&] { ++calls; }));
  EXPECT_FALSE(curtain->appeared());
  // The bar goes when the opening begins. The callback still waits for the clip, which is why
  // calls rises to 2 only after the finish below.
  EXPECT_FALSE(curtain->progressBar()->visible());
  EXPECT_EQ(curtain->clip()->played.back(), "curtainsDisappear x1");
  curtain->clip()->finish();
  EXPECT_EQ(calls, 2);
  // Closing and opening ask for the same sound, once each.
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"curtain_short", "curtain_short"}));
  curtain->destroy();
  // destroy gives up the shared instance although the test still holds its own pointer to the
  // curtain.
  EXPECT_EQ(BaseStateLoadViewAnimation::instance(), nullptr);
}

TEST_F(CurtainTest, ATitleThatSuppliesNothingFailsAtConstruction) {
  try {
    // The base class throws out of create itself, so no curtain is left to clean up. Reaching the
    // next line would mean that it was built.
    BaseStateLoadViewAnimation::create<BaseStateLoadViewAnimation>();
    ADD_FAILURE() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Override me");
  }
}

// The demo title's curtain with a clip the test finishes.
class TitleCurtain : public m3start::StartCurtain {
 public:
  // Unlike in Curtain above, the clip joins no container. The switch tests read only its
  // visibility and what it was asked to play.
  void initView() override { _back = std::make_shared<FakeClip>(); }
  FakeClip* clip() const { return static_cast<FakeClip*>(_back.get()); }
};

struct CurtainSwitchTest : statetest::StateTest {
  // Members are built before SetUp runs, so the engine is up before the state fixture starts.
  std::unique_ptr<host::headless::HeadlessEngine> engine =
      std::make_unique<host::headless::HeadlessEngine>(host::headless::HeadlessEngine::Options{});
  std::shared_ptr<TitleCurtain> curtain;
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  void SetUp() override {
    StateTest::SetUp();
    // Set before any request, so that the switch made by a test gets the load view that works the
    // curtain.
    statetest::TestStateManager::switchView = [] { return std::make_shared<m3start::StartCurtainLoadView>(); };
    curtain = BaseStateLoadViewAnimation::create<TitleCurtain>();
    curtain->soundManager(sounds);
    // This first load leaves the curtain alone: after the next request the test finds exactly one
    // animation and one sound.
    request("main_menu_state");
  }
  void TearDown() override {
    curtain.reset();
    StateTest::TearDown();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    engine.reset();
  }
  // Looks only at journal entries written after the mark, so what the first load noted cannot
  // satisfy a check.
  bool has(std::size_t from, const std::string& what) const {
    const auto j = since(from);
    return std::find(j.begin(), j.end(), what) != j.end();
  }
};

TEST_F(CurtainSwitchTest, TheCurtainClosesBeforeTheTasksAndOpensOntoTheStartedState) {
  ASSERT_EQ(current(), "main_menu_state");
  const auto before = mark();
  manager->manualStateRequest("level_state");
  // Up and closing; nothing of the new state runs before it is closed, and
  // dialogs wait.
  EXPECT_TRUE(curtain->back()->visible());
  EXPECT_FALSE(curtain->progressBar()->visible());
  EXPECT_EQ(curtain->clip()->played, std::vector<std::string>{"curtainsAppear x1"});
  EXPECT_EQ(sounds->played, std::vector<std::string>{"curtain_short"});
  EXPECT_FALSE(dialogs->showEnabled());
  EXPECT_FALSE(has(before, "level_state.initialize"));
  // Time passes without the clip finishing, which shows that the switch waits for the clip and not
  // for a delay.
  step(0.02f);
  EXPECT_FALSE(has(before, "level_state.initialize"));

  // Closed: the bar shows, the switch runs behind the curtain and waits for
  // it to open.
  curtain->clip()->finish();
  EXPECT_TRUE(curtain->closed());
  EXPECT_TRUE(curtain->progressBar()->visible());
  step(0.02f);
  EXPECT_TRUE(has(before, "main_menu_state.stop"));
  EXPECT_TRUE(has(before, "level_state.initialize"));
  EXPECT_EQ(curtain->clip()->played.back(), "curtainsDisappear x1");
  EXPECT_FALSE(curtain->progressBar()->visible());
  // The level is initialized but not started: the start waits for the opening animation, whose
  // callback is still held.
  EXPECT_FALSE(manager->isStateStarted());
  EXPECT_FALSE(has(before, "ed.stateStarted level_state"));

  // Open: hidden, dialogs back, the state started.
  curtain->clip()->finish();
  step(0.02f);
  EXPECT_FALSE(curtain->back()->visible());
  EXPECT_FALSE(curtain->appeared());
  EXPECT_TRUE(dialogs->showEnabled());
  EXPECT_TRUE(manager->isStateStarted());
  EXPECT_TRUE(has(before, "ed.stateStarted level_state"));
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"curtain_short", "curtain_short"}));
}

TEST_F(CurtainSwitchTest, TheBarFollowsTheTasksAndANewSwitchFindsTheCurtainClosed) {
  // Keeps Task1 from completing by itself, so the switch stays in mid-load while the bar is read.
  statetest::TestTask<1>::settings.hold = true;
  statetest::RecordingState::tasks = [](vantrel::state::UltimateStateLoader& loader) {
    loader.createTask(inject::reflection::classOf<statetest::TestTask<1>>());
  };
  manager->manualStateRequest("level_state");
  curtain->clip()->finish();
  step(0.02f);
  auto task = statetest::TestTask<1>::last.lock();
  ASSERT_TRUE(task);
  // The bar heads for the load's whole percent, and on with it.
  task->report(0.5);
  const double half = curtain->progressBar()->target();
  EXPECT_GT(half, 0);
  // The target is a fraction, so a whole percent shows as a whole number after multiplying by 100.
  // The margin absorbs floating point error: 0.29 * 100, for one, gives slightly less than 29.
  EXPECT_NEAR(half * 100, std::round(half * 100), 1e-9);
  task->report(0.9);
  EXPECT_GT(curtain->progressBar()->target(), half);
  // The held task has not completed, so the bar must still be short of its end.
  EXPECT_LT(curtain->progressBar()->target(), 1);
  // A comic over the closed curtain hides the bar for its time.
  auto view = injector->getInstance<vantrel::state::loadViews::ILoadView>();
  ASSERT_TRUE(view);
  view->progressVisible(false);
  EXPECT_FALSE(curtain->progressBar()->visible());
  view->progressVisible(true);
  EXPECT_TRUE(curtain->progressBar()->visible());

  // Asked for another state mid-load: the curtain stays closed, so the new
  // view goes straight on without closing it again.
  statetest::TestTask<1>::settings.hold = false;
  manager->manualStateRequest("map_state");
  step(0.02f);
  EXPECT_EQ(curtain->clip()->played, (std::vector<std::string>{"curtainsAppear x1", "curtainsDisappear x1"}));
  // One sound for the closing and one for the opening; closing a second time would have made
  // three.
  EXPECT_EQ(sounds->played.size(), 2u);
  curtain->clip()->finish();
  step(0.02f);
  EXPECT_EQ(current(), "map_state");
  EXPECT_TRUE(manager->isStateStarted());
  EXPECT_FALSE(curtain->back()->visible());
}

}  // namespace

INJECT_EXTERNAL_CLASS(m3start::StartCurtainLoadView, "m3start.StartCurtainLoadView", nullptr, nullptr).ctor<>();
