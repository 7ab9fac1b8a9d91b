/*
 * Tests the title's main menu against decoded content bundles: which loading animation sits behind
 * it, where the play button leads, and which font its texts use. The fixture decodes the
 * templates, fonts and atlas, runs frames until they are ready, and puts a state manager in the
 * repository that records requests instead of switching. Tests then shape the location list and
 * the player's record, build a menu or its state, and read back the display list or the recorded
 * request. The decoded bundles and the repository settings are shared global state, so the
 * teardown clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatesFixture.h"
#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/Value.h"
#include "host/engine/SceneObject.h"
#include "pollek/PollekPreloader.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "pollek/preloader/PollekPreloaderContainer.h"
#include "pollek/states/PollekMainMenu.h"
#include "pollek/states/PollekMainMenuState.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "support/DemoFonts.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace {

using namespace statestest;
using foundation::Value;
using pollek::states::PollekMainMenu;
using pollek::states::PollekMainMenuState;

std::string packFile(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }

// The title's preloader with its screen up, as the display list's start makes it.
class ScreenPreloader : public pollek::PollekPreloader {
 public:
  using PollekPreloader::PollekPreloader;
  void screen() {
    _container = std::make_shared<lumen::display::Sprite>();
    initBack();
  }
};

// Overrides the switch so that a request is only written down. Names pile up until cleared, while
// location and withData describe the latest request. A location of 0 covers both null data and
// data without a location, which is why withData is kept apart.
class RecordingStates : public vantrel::state::StateManager {
 public:
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> data) override {
    requests.push_back(name);
    location = data && data->location ? data->location->location : 0;
    withData = data != nullptr;
  }
  std::vector<std::string> requests;
  int location = 0;
  bool withData = false;
};

struct MainMenuTest : StatesTest {
  std::shared_ptr<RecordingStates> states = std::make_shared<RecordingStates>();
  vantrel::domain::M3Repository* m3 = nullptr;

  void SetUp() override {
    StatesTest::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(packFile("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(packFile("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(packFile("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // Decoding may need several frames to finish. The loop stops as soon as the atlas and the font
    // are in, and gives up after 20 frames without failing, so a missing bundle shows in a test's
    // own checks.
    for (int i = 0; i < 20 && !ready(); ++i) scene.frame();
    m3 = vantrel::domain::M3Repository::getInstance();
    repository->stateManager(states);
  }
  // The shared objects are reset while the raw repository and m3 pointers can still be used; the
  // base teardown then destroys all singletons, so it has to come last.
  void TearDown() override {
    repository->stateManager(nullptr);
    repository->isMobile(false);
    m3->setUser(Value::map());
    vantrel::location::LocationManager::setLocations({});
    vantrel::loader::AssetManager::reset();
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    StatesTest::TearDown();
  }
  static bool ready() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    return library && library->isReady() && lumen::text::TextField::getBitmapFont("DRAguSans-Bold");
  }
  // Locations 1..count (10 levels each) exist.
  static void locations(int count) {
    // Ten levels follow on from ten: id 2 gives levels 11 to 20. A count of 0 gives an empty list.
    Value list = Value::array();
    for (int id = 1; id <= count; ++id)
      list.asArray().push_back(
          Value::map({{"location", id}, {"levelBegin", 10 * id - 9}, {"levelEnd", 10 * id}, {"exist", true}}));
    vantrel::location::LocationManager::parseLocations(list);
  }
  // A player with locations 1..opened and the levels below `last` won.
  void player(int opened, int last) {
    // The last level is not won itself: 14 gives wins for 1 to 13, and 0 or 1 gives none. With
    // opened at 0 the player's location list is empty too.
    Value locs = Value::array(), levels = Value::array();
    for (int id = 1; id <= opened; ++id) locs.asArray().push_back(Value::map({{"location", id}, {"opened", true}}));
    for (int level = 1; level < last; ++level)
      levels.asArray().push_back(Value::map({{"level", level}, {"star", 1}, {"completed", 1}, {"scores", 100}}));
    m3->setUser(Value::map({{"locations", locs}, {"levels", levels}}));
  }
  // Walks the tree depth first, parents before children. The two casts are independent, so an
  // object that is both a text and a container is recorded and also searched.
  static void texts(lumen::display::DisplayObject* object, std::vector<lumen::text::TextField*>& found) {
    if (auto* text = dynamic_cast<lumen::text::TextField*>(object)) found.push_back(text);
    if (auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(object))
      for (int i = 0; i < container->numChildren(); ++i) texts(container->getChildAt(i), found);
  }
};

TEST_F(MainMenuTest, TheMenuTakesThePreloadersAnimationOnceThenMakesItsOwn) {
  auto host = host::engine::SceneObject::create("Preloader");
  auto* preloader = host->addComponent<ScreenPreloader>();
  preloader->screen();
  auto running = preloader->preloaderContainer()->getAnimation(false);
  ASSERT_TRUE(running);

  auto first = std::make_shared<PollekMainMenuState>();
  first->initialize();
  EXPECT_EQ(first->animation(), running.get());
  auto* ui = layers->uiLayer.get();
  ASSERT_EQ(running->parent(), ui);
  EXPECT_GT(ui->getChildIndex(first->menu()), ui->getChildIndex(running.get()));  // the menu above it
  EXPECT_LT(ui->getChildIndex(first->back()), ui->getChildIndex(running.get()));
  EXPECT_EQ(preloader->removeAndGetAnimation(), nullptr);  // a second take answers null
  // The animation is drawn at 1.5 times the background's scale and centred: 1280 by 720 puts it at
  // 640, 360. After the turn to 720 by 1280 its y becomes 640.
  EXPECT_FLOAT_EQ(running->scaleX(), first->back()->scaleX() * 1.5f);
  EXPECT_FLOAT_EQ(running->x(), 640);
  EXPECT_FLOAT_EQ(running->y(), 360);
  resize(720, 1280);
  first->resize();
  EXPECT_FLOAT_EQ(running->scaleY(), first->back()->scaleX() * 1.5f);
  EXPECT_FLOAT_EQ(running->y(), 640);

  first->stop();
  EXPECT_EQ(first->animation(), nullptr);
  EXPECT_EQ(running->parent(), nullptr);
  EXPECT_TRUE(running->isDisposed());

  // The preloader is still there, but its animation was handed out and disposed of, so this state
  // has to create one.
  auto second = std::make_shared<PollekMainMenuState>();
  second->initialize();
  auto* own = dynamic_cast<pollek::preloader::PollekPreloaderAnimation*>(second->animation());
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, running.get());
  EXPECT_EQ(own->parent(), ui);
  EXPECT_GT(ui->getChildIndex(second->menu()), ui->getChildIndex(own));
  second->stop();
  host->destroy();
}

TEST_F(MainMenuTest, WithoutAPreloaderTheMenuStillShowsAnAnimation) {
  auto state = std::make_shared<PollekMainMenuState>();
  state->initialize();
  EXPECT_NE(dynamic_cast<pollek::preloader::PollekPreloaderAnimation*>(state->animation()), nullptr);
  state->stop();
}

TEST_F(MainMenuTest, PlayOpensTheGrannyRoomForANewMobilePlayerElseTheMap) {
  // existing is how many locations the game has, opened how many the player has, and last the
  // first level not yet won. An expected location of 0 means the request carries no data.
  struct Case {
    const char* what;
    bool mobile;
    int existing, opened, last;
    const char* state;
    int location;
  };
  const std::vector<Case> cases = {
      {"new player on a mobile build", true, 5, 1, 1, "granny_state", 0},
      {"new player elsewhere", false, 5, 1, 1, "map_state", 1},
      {"player on location 2, mobile", true, 5, 2, 14, "map_state", 2},
      {"last opened 7, only 1 to 5 here", false, 7, 7, 65, "map_state", 5},
      {"no location opened", false, 5, 0, 0, "map_state", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    repository->isMobile(c.mobile);
    locations(c.existing);
    player(c.opened, c.last);
    // The player's record was built with seven locations known; cutting the list to five leaves it
    // naming locations 6 and 7, which no longer exist. The map must then open at 5.
    if (c.existing > 5) locations(5);
    states->requests.clear();
    auto menu = vantrel::ui::mainMenu::MainMenuLumen::create<PollekMainMenu>();
    ASSERT_TRUE(menu->_playButton);
    menu->_playButton->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
    ASSERT_EQ(states->requests, std::vector<std::string>{c.state});
    EXPECT_EQ(states->location, c.location);
    EXPECT_EQ(states->withData, c.location != 0);  // the granny room is asked for with no data
    menu->dispose();
  }
}

TEST_F(MainMenuTest, EveryTextOfTheStartMenuIsDrawnInTheTitlesFont) {
  auto* fonts = vantrel::ui::BitmapFontsManager::getInstance();
  ASSERT_TRUE(fonts->atlas());
  EXPECT_TRUE(fonts->atlas()->getTexture("DRAguSans-Bold"));
  for (auto [w, h, file] : {std::tuple{1280, 720, "StartMenu_landscape.json"}, {720, 1280, "StartMenu_portrait.json"}}) {
    SCOPED_TRACE(file);
    resize(w, h);
    auto menu = vantrel::ui::mainMenu::MainMenuLumen::create<PollekMainMenu>();
    ASSERT_TRUE(menu->currentTemplate());
    EXPECT_EQ(menu->currentTemplate()->name(), file);
    EXPECT_TRUE(menu->_playButton && menu->_connectButton && menu->_settingsPanel);
    std::vector<lumen::text::TextField*> found;
    texts(menu.get(), found);
    // Without a lower bound the loop below would pass on a menu with no texts.
    EXPECT_GE(found.size(), 2u);
    for (auto* text : found) EXPECT_EQ(text->fontName(), "DRAguSans-Bold") << text->name();
    menu->dispose();
  }
  // Any text format of a template maps to the one configuration.
  vantrel::ui::constructor::TemplateTextFormat format(foundation::ValueMap{});
  format.fontName = "Arial";
  format.fontSize = 40;
  fonts->convertToGameFont(format);
  EXPECT_EQ(format.fontName, "DRAguSans-Bold");
  // Holds because SetUp installed a PollekBitmapFontsManager as the instance; with an unrelated
  // type the static_cast would be undefined.
  auto* title = static_cast<pollek::ui::PollekBitmapFontsManager*>(fonts);
  EXPECT_EQ(title->scoreTextFont(), "DRAguSans-Bold");
  EXPECT_EQ(title->locationLevelFont(), "DRAguSans-Bold");
  EXPECT_EQ(title->defaultFont(), "DRAguSans-Bold");
}

TEST_F(MainMenuTest, BeforeTheFontsBundleTheBoardTextsKeepTheBuiltInFont) {
  // SetUp has already registered the font, so it is removed to bring back the state before the
  // bundle is decoded.
  lumen::text::TextField::unregisterBitmapFont("DRAguSans-Bold");
  pollek::ui::PollekBitmapFontsManager fonts;
  EXPECT_EQ(fonts.scoreTextFont(), lumen::text::BitmapFont::MINI);
  EXPECT_EQ(fonts.locationLevelFont(), lumen::text::BitmapFont::MINI);
  EXPECT_EQ(fonts.defaultFont(), lumen::text::BitmapFont::MINI);
  // The configuration names the bundle's font even while it is unregistered, whereas the three
  // getters above fall back to MINI.
  ASSERT_EQ(fonts.fontConfigs().size(), 1u);
  EXPECT_EQ(fonts.fontConfigs()[0]->fontName, "DRAguSans-Bold");
  EXPECT_EQ(fonts.fontConfigs()[0]->size, 18);
}

}  // namespace
