/*
 * Tests the main menu state on real display layers, together with the click blocker shown during
 * loads, the preloader state, the groups of states and the restart of the map. TestMainMenu
 * supplies the background and UI that the base class leaves to a title, and notes each step in the
 * journal, so order, layout and clean-up can be checked. The fixture registers it under the menu's
 * usual id, and a request then takes it through the manager and loader. Its texture, the stage
 * size and the run type are shared values that must be set before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/errors/AbstractMethodError.h"
#include "display/textures/LumenTexture.h"
#include "host/engine/Application.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StateManager.h"
#include "vantrel/state/MainMenuState.h"
#include "vantrel/state/PreloaderState.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/StateFixture.h"

namespace statetest {

// A texture of a given size that draws nothing.
class SizedTexture : public lumen::textures::LumenTexture {
 public:
  SizedTexture(float w, float h) : _w(w), _h(h) {}
  host::engine::Texture* texture() const override { return nullptr; }
  float width() const override { return _w; }
  float height() const override { return _h; }
  std::string format() const override { return "bgra"; }
  void dispose() override { ++disposed; }
  // A count and not a flag, so that disposing of the texture twice would show.
  int disposed = 0;

 private:
  float _w, _h;
};

class TestMainMenu : public vantrel::state::MainMenuState {
 public:
  // Static because the manager creates the menu itself and a test cannot pass it a texture. When
  // it is null, the menu gets no background.
  static inline std::shared_ptr<SizedTexture> backTexture;
  void initBack() override {
    note("menu.initBack");
    if (!backTexture) return;
    _back = std::make_shared<lumen::display::Image>(backTexture);
    // The container shows the image while _back remains the handle the state uses to scale it and
    // to free it later.
    _lumenContainer->addChild(_back);
  }
  void initUI() override {
    note("menu.initUI");
    _menu = std::make_shared<lumen::display::Sprite>();
    _lumenContainer->addChild(_menu);
  }
  lumen::display::Image* back() const { return _back.get(); }
  lumen::display::Sprite* menu() const { return _menu.get(); }
};

// Lets the manager build the class by reflection with a constructor that takes no arguments.
INJECT_EXTERNAL_CLASS(TestMainMenu, "statetest.TestMainMenu", "com.tramlo.vantrel.state.MainMenuState", nullptr)
    .ctor<>();

namespace {

using vantrel::state::M3StateManager;

struct MainMenu : StateTest {
  std::unique_ptr<host::headless::HeadlessEngine> engine;
  void SetUp() override {
    // Started ahead of the base fixture and ended after it in TearDown, so that display objects do
    // not outlive the engine.
    engine = std::make_unique<host::headless::HeadlessEngine>(host::headless::HeadlessEngine::Options{});
    StateTest::SetUp();
    vantrel::app::M3ApplicationLayers::getShared();
    // Added before any request, so that asking for this id builds TestMainMenu.
    manager->addState(inject::reflection::classOf<TestMainMenu>(), "main_menu_state");
    TestMainMenu::backTexture = std::make_shared<SizedTexture>(500, 500);
    // The stage is twice as wide as high while the texture is square, so covering the stage has to
    // crop the height.
    vantrel::app::Repository::getInstance()->stageWidth(1000);
    vantrel::app::Repository::getInstance()->stageHeight(500);
  }
  void TearDown() override {
    // The static would otherwise hold the texture beyond this test and past the end of the engine.
    TestMainMenu::backTexture.reset();
    StateTest::TearDown();
    // The layers are looked up again and checked, since there may be no instance left to destroy.
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) layers->destroy();
    // The run type and the quit flag are global, and the back key test changes both, so they are
    // put back here.
    vantrel::PlatformInfo::setGameRunType("canvas");
    host::engine::Application::clearQuit();
    engine.reset();
  }
};

TEST_F(MainMenu, OpensOnTheUiLayerCoveringTheStageAndFreesItsDisplayWhenLeft) {
  request("main_menu_state");
  // Held by the test, so that the menu can still be examined after the manager has left it.
  auto menu = std::dynamic_pointer_cast<TestMainMenu>(manager->currentState());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->container(), vantrel::app::ApplicationLayers::getInstance()->uiLayer.get());
  const auto j = journal();
  const auto back = std::find(j.begin(), j.end(), "menu.initBack");
  ASSERT_NE(back, j.end());
  // The very next entry: the background is made first, so that the UI added after it lies on top.
  EXPECT_EQ(*(back + 1), "menu.initUI");
  // 1000 x 500 over 500 x 500: twice the size, centred.
  ASSERT_NE(menu->back(), nullptr);
  // The larger ratio wins: 1000 / 500 is 2 against 500 / 500. The image becomes 1000 x 1000, so x
  // is 0 and y is (500 - 1000) / 2 = -250.
  EXPECT_FLOAT_EQ(menu->back()->scaleX(), 2);
  EXPECT_FLOAT_EQ(menu->back()->x(), 0);
  EXPECT_FLOAT_EQ(menu->back()->y(), -250);
  EXPECT_EQ(menu->menu()->parent(), menu->container());

  // A second hold on the texture, so that its count can be read after the menu has let go of it.
  auto texture = TestMainMenu::backTexture;
  request("map_state");
  EXPECT_FALSE(menu->initialized());
  EXPECT_EQ(menu->back(), nullptr);
  EXPECT_EQ(menu->menu(), nullptr);
  EXPECT_EQ(texture->disposed, 1);
  EXPECT_EQ(vantrel::app::ApplicationLayers::getInstance()->uiLayer->numChildren(), 0);
}

TEST_F(MainMenu, TheBackKeyIsTakenAndQuitsOnlyAMobileBuild) {
  request("main_menu_state");
  for (const char* runType : {"canvas", "mobile"}) {
    SCOPED_TRACE(runType);
    vantrel::PlatformInfo::setGameRunType(runType);
    // Cleared in each pass, so that a quit asked for earlier cannot pass for one caused by this
    // key press.
    host::engine::Application::clearQuit();
    // True for both run types: the key counts as handled even where it does not quit.
    EXPECT_TRUE(manager->currentState()->onEscapeButtonClicked());
    EXPECT_EQ(host::engine::Application::quitRequested(), std::string(runType) == "mobile");
    EXPECT_EQ(current(), "main_menu_state");
  }
}

TEST_F(MainMenu, AClickBlockerStandsDuringALoadExceptAFirstMapState) {
  auto* blockers = vantrel::app::ApplicationLayers::getInstance()->clickBlocker.get();
  // Stops the load at the opening of its view, so that the blocker can be looked at while the load
  // is under way.
  RecordingView::holdStart = true;
  manager->manualStateRequest("map_state");
  EXPECT_FALSE(manager->stateLoader()->blocking());
  TearDown();
  SetUp();
  // TearDown destroyed the old layers, so the pointer from before it must not be used and is
  // fetched anew.
  blockers = vantrel::app::ApplicationLayers::getInstance()->clickBlocker.get();
  RecordingView::holdStart = true;
  manager->manualStateRequest("main_menu_state");
  EXPECT_TRUE(manager->stateLoader()->blocking());
  EXPECT_EQ(blockers->numChildren(), 1);
  // Ends the held opening. In this load the blocker comes down inside that call, without a step.
  RecordingView::last.lock()->pendingStart();
  EXPECT_FALSE(manager->stateLoader()->blocking());
  EXPECT_EQ(blockers->numChildren(), 0);
  // A later map state loads behind one, and a newer request takes it down.
  RecordingView::holdStart = true;
  manager->manualStateRequest("map_state");
  EXPECT_TRUE(manager->stateLoader()->blocking());
  manager->manualStateRequest("level_state");
  // One and not two: the overtaken load's blocker is gone, and the new load has put up its own.
  EXPECT_EQ(blockers->numChildren(), 1);
}

TEST_F(MainMenu, APreloaderStateWrapsItsContainer) {
  auto container = std::make_shared<lumen::display::Sprite>();
  auto quad = std::make_shared<lumen::display::Quad>(40, 30, 0xffffff);
  quad->x(5);
  container->addChild(quad);
  vantrel::state::PreloaderState state(container);
  EXPECT_EQ(state.stateName(), "preloader_state");
  EXPECT_EQ(state.container(), container.get());
  // The bounds follow the contents: the quad's offset of 5 appears as x, and its size of 40 x 30
  // as width and height.
  const auto bounds = state.stateBounds();
  EXPECT_FLOAT_EQ(bounds.x, 5);
  EXPECT_FLOAT_EQ(bounds.width, 40);
  EXPECT_FLOAT_EQ(bounds.height, 30);
}

TEST(MainMenuBase, UiAndBackgroundAreTheTitles) {
  vantrel::state::MainMenuState menu;
  EXPECT_EQ(menu.stateName(), "main_menu_state");
  EXPECT_THROW(menu.initUI(), lumen::errors::AbstractMethodError);
  EXPECT_THROW(menu.initBack(), lumen::errors::AbstractMethodError);
}

TEST(StateGroups, MapTreeAndLevel) {
  struct Case {
    const char* name;
    bool map, tree, level;
  };
  // Each name is tried against all three groups, so a name that slips into a second group fails as
  // well. A friend's state counts as a map, and the last two names belong to no group.
  const Case cases[] = {
      {"map_state", true, false, false},       {"tutorial_map", true, false, false},
      {"friend_state", true, false, false},    {"tree_state", false, true, false},
      {"tutorial_tree", false, true, false},   {"level_state", false, false, true},
      {"tutorial_level", false, false, true},  {"perfomance_test", false, false, true},
      {"main_menu_state", false, false, false}, {"granny_state", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(M3StateManager::inGroup(M3StateManager::MAP, c.name), c.map);
    EXPECT_EQ(M3StateManager::inGroup(M3StateManager::TREE, c.name), c.tree);
    EXPECT_EQ(M3StateManager::inGroup(M3StateManager::LEVEL, c.name), c.level);
  }
}

TEST_F(StateTest, TheMapRestartAsksOnlyOnTheMapOrTree) {
  std::vector<std::string> asked;
  auto record = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    // The cast is unchecked and relies on the listener being registered for state requests alone.
    auto& request = static_cast<vantrel::state::StateEvent&>(e);
    asked.push_back(request.stateId() + (request.stateData() ? " with data" : ""));
  });
  manager->addEventListener(vantrel::state::StateEvent::REQUEST_STATE, record, false, 1);
  request("level_state");
  // Drops what the request itself recorded, so that only what restartMapState asks for is counted.
  asked.clear();
  manager->restartMapState();
  EXPECT_TRUE(asked.empty());
  // No location of the player qualifies: nothing to show again.
  request("map_state");
  asked.clear();
  manager->restartMapState();
  EXPECT_TRUE(asked.empty());
  request("tree_state");
  asked.clear();
  manager->restartMapState();
  // The bare name also shows that the request carries no data, as the listener would have added "
  // with data".
  EXPECT_EQ(asked, std::vector<std::string>{"tree_state"});
  // The listener writes to a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  manager->removeEventListener(vantrel::state::StateEvent::REQUEST_STATE, record);
  EXPECT_EQ(manager->getDefaultStateName(), "");
}

}  // namespace
}  // namespace statetest
