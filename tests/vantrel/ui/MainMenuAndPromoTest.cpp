// The main menu screen and the cross-promotion button on the demo
// interface library, with a recording state manager, a network whose login
// the test sets and a dialog manager whose open window the test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/events/Event.h"
#include "display/tween/core/Animation.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassBuilder.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "tests/support/DemoFonts.h"
#include "tests/support/RecordingDialogManager.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/resources/T.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/ButtonGamePromo.h"
#include "vantrel/ui/ImageLoader.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/mainMenu/MainMenuLumen.h"
#include "vantrel/windows/WindowParams.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace {

using foundation::Value;
using vantrel::ui::ButtonGamePromo;
using vantrel::ui::mainMenu::MainMenuLumen;

// The same string names the file in the test pack and the library it is registered under, so
// DemoMenu finds its templates only under exactly this name.
const char* const GAME_FIELD_UI = "lumenLibs/gameFieldUI.zip";

std::string packFile(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }
Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

struct Request {
  std::string state;
  std::shared_ptr<vantrel::state::GameStateData> data;
};
class RecordingStates : public vantrel::state::StateManager {
 public:
  // Only notes the call and changes no state, so a test can press a button and then read what was
  // asked for. The data is kept by shared pointer and can still be read once the menu is disposed.
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> data = nullptr) override {
    requests.push_back({name, std::move(data)});
  }
  std::vector<Request> requests;
};

class LoginNetwork : public vantrel::social::OfflineSocialApi {
 public:
  // Read anew at each call, so a test can flip loggedIn between two dialog closings without
  // replacing the network.
  bool isLoginedIn() const override { return loggedIn; }
  bool loggedIn = false;
};

// Records requests; a window stands open while `open` says so.
class Dialogs : public vantrel::windows::dialogManager::DialogManager {
 public:
  // Both lists grow by one on each call, so requests[i] and params[i] belong together. The cast
  // yields null for parameters of another kind, which is why a test asserts the pointer before it
  // reads the game.
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr, bool = false) override {
    requests.push_back(name);
    this->params.push_back(std::dynamic_pointer_cast<vantrel::windows::GameChangeWindowParams>(params));
  }
  // The raw pointer does not own the window. The member below keeps it alive as long as this
  // manager, and null means that no dialog is open.
  vantrel::windows::dialogManager::IDialogWindow* currentWindow() const override { return open ? window.get() : nullptr; }
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<vantrel::windows::GameChangeWindowParams>> params;
  bool open = false;
  std::shared_ptr<testsupport::InstantWindow> window = std::make_shared<testsupport::InstantWindow>();
};

// The menu of the demo title: the library's two variants.
class DemoMenu : public MainMenuLumen {
 public:
  // Both variants are looked up here and the two getters merely hand them out. The template
  // library therefore has to be decoded before a menu is created, which SetUp() sees to.
  void setTemplates() override {
    auto* templates = vantrel::ui::UITemplateManager::getInstance();
    _landscape = templates->getTemplateData(GAME_FIELD_UI, "mainMenu_landscape.json");
    _portrait = templates->getTemplateData(GAME_FIELD_UI, "mainMenu_portrait.json");
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _landscape; }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override { return _portrait; }

 private:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _landscape, _portrait;
};

INJECT_EXTERNAL_CLASS(DemoMenu, "menutest.DemoMenu", "com.tramlo.vantrel.ui.mainMenu.MainMenuLumen", nullptr)
    .ctor<>();

struct MenuTest : uitest::UiTest {
  vantrel::domain::M3Repository* m3 = nullptr;
  std::shared_ptr<RecordingStates> states = std::make_shared<RecordingStates>();
  std::shared_ptr<LoginNetwork> network = std::make_shared<LoginNetwork>();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;

  // The order matters: the demo fonts are installed before templates are decoded, the atlas is
  // waited for before a menu can ask for textures, and the layers come last because a new menu is
  // placed on their uiLayer.
  void SetUp() override {
    UiTest::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(packFile(GAME_FIELD_UI)), GAME_FIELD_UI);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(packFile("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(packFile("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlas may become ready some frames after decode() returns. The loop stops as soon as it
    // is, and the limit of 20 frames keeps a failed load from hanging the run.
    for (int i = 0; i < 20 && !ready(); ++i) scene.frame();
    m3 = vantrel::domain::M3Repository::getInstance();
    m3->stateManager(states);
    m3->dialogManager(dialogs);
    m3->eventDispatcher(bus);
    vantrel::social::SocialApi::setInstance(network);
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
  }
  // The repository, the social interface, the locations and the asset manager are process-wide, so
  // whatever SetUp() or a test put there is taken out again, or the next test would start with
  // this one's player and recorders. The base class goes last because the steps before it still
  // use its scene.
  void TearDown() override {
    layers->removeFromParent();
    layers.reset();
    // The chooser is static and not part of a button, so one installed by a test would otherwise
    // outlive it.
    ButtonGamePromo::randomIndex(nullptr);
    vantrel::social::SocialApi::setInstance(nullptr);
    m3->stateManager(nullptr);
    m3->dialogManager(nullptr);
    m3->setUser(Value::map());
    vantrel::location::LocationManager::setLocations({});
    vantrel::loader::AssetManager::reset();
    // The menu's delayed play started the tween clock on this scene's juggler.
    tween::core::Animation::destroy();
    UiTest::TearDown();
  }
  // The name is unknown until the decoder has registered the library, hence the null check before
  // isReady().
  static bool ready() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    return library && library->isReady();
  }
  // Runs one frame for each sixtieth of a second asked for: run(0.3) is about 18 frames and run(1)
  // about 60. No real time is waited for.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) scene.frame();
  }
  // Locations 1..count (10 levels each) exist.
  static void locations(int count) {
    Value list = Value::array();
    // Ranges join without gaps: id 1 covers levels 1 to 10, id 2 covers 11 to 20 and id 7 covers
    // 61 to 70.
    for (int id = 1; id <= count; ++id)
      list.asArray().push_back(Value::map(
          {{"location", id}, {"levelBegin", 10 * id - 9}, {"levelEnd", 10 * id}, {"exist", true}}));
    vantrel::location::LocationManager::parseLocations(list);
  }
  // A player with locations 1..opened and the levels below `last` won.
  void player(int opened, int last) {
    Value locs = Value::array(), levels = Value::array();
    for (int id = 1; id <= opened; ++id) locs.asArray().push_back(Value::map({{"location", id}, {"opened", true}}));
    // `last` is the first level not yet won: 14 records wins for 1 to 13, while 1 and 0 both
    // record none.
    for (int level = 1; level < last; ++level)
      levels.asArray().push_back(Value::map({{"level", level}, {"star", 1}, {"completed", 1}, {"scores", 100}}));
    m3->setUser(Value::map({{"locations", locs}, {"levels", levels}}));
  }
};

// Each case sets up locations and a player, creates a fresh menu, fires its play button and looks
// at the single request that results.
TEST_F(MenuTest, PlayGoesToLevelOneForANewPlayerElseToTheMapAtAnExistingLocation) {
  struct Case {
    const char* what;
    int existing, opened, last;
    const char* state;
    int location;  // 0: none asked for
  };
  // With locations 1 and 2 opened and 13 levels won, the map opens at 2. With 7 opened but only 5
  // existing, the location is held down to 5. The last row has no wins either, like the new
  // player, but also no opened location, and that sends it to the map at 1 instead of into level
  // 1.
  const std::vector<Case> cases = {
      {"new player", 5, 1, 1, "level_state", 0},
      {"player on location 2", 5, 2, 14, "map_state", 2},
      {"last opened 7, only 1 to 5 here", 7, 7, 65, "map_state", 5},
      {"no location opened", 5, 0, 0, "map_state", 1},
  };
  for (const Case& c : cases) {
    locations(c.existing);
    player(c.opened, c.last);
    // Records replaced after the player's were read (a newer server's player).
    if (c.existing > 5) locations(5);
    // The recorder and the repository live through all cases. Without clearing them, the count of
    // one request and the checks on the selected level would also see the case before.
    states->requests.clear();
    m3->selectedLevel("");
    auto menu = MainMenuLumen::create<DemoMenu>();
    ASSERT_TRUE(menu->_playButton) << c.what;
    menu->_playButton->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
    // An ASSERT leaves the test at once, so requests[0] is not read from an empty list.
    ASSERT_EQ(states->requests.size(), 1u) << c.what;
    EXPECT_EQ(states->requests[0].state, c.state) << c.what;
    ASSERT_TRUE(states->requests[0].data) << c.what;
    // The two targets travel by different routes: a level is left in the repository as "lvl1" and
    // the request carries no location, while a map request carries its location and leaves the
    // selected level empty.
    if (c.location == 0) {
      EXPECT_EQ(m3->selectedLevel(), "lvl1") << c.what;
      EXPECT_FALSE(states->requests[0].data->location) << c.what;
    } else {
      ASSERT_TRUE(states->requests[0].data->location) << c.what;
      EXPECT_EQ(states->requests[0].data->location->location, c.location) << c.what;
      EXPECT_TRUE(m3->selectedLevel().empty()) << c.what;
    }
    // The menu leaves the shared layer before the next case creates another one there.
    menu->removeFromParent();
    menu->dispose();
  }
}

TEST_F(MenuTest, TheMenuBuildsPerOrientationWithItsButtonsAndLabel) {
  for (auto [w, h, file] : {std::tuple{1280, 720, "mainMenu_landscape.json"}, {720, 1280, "mainMenu_portrait.json"}}) {
    // The stage gets its size before the menu exists, because the template is picked by the
    // screen's shape: 1280 by 720 takes the landscape file, 720 by 1280 the portrait one.
    stage(w, h);
    // Taken before the menu is built, so that the search below covers just the lines this build
    // logs and not those of the round before.
    const auto mark = logMark();
    auto menu = MainMenuLumen::create<DemoMenu>();
    EXPECT_EQ(menu->name(), "MainMenu");
    ASSERT_TRUE(menu->currentTemplate());
    EXPECT_EQ(menu->currentTemplate()->name(), file);
    EXPECT_FALSE(logged(mark, "No texture")) << file;
    EXPECT_TRUE(menu->_settingsPanel && menu->_playButton && menu->_connectButton) << file;
    EXPECT_EQ(menu->parent(), layers->uiLayer.get()) << "on the interface layer";
    auto* label = menu->_playButton->getTextField("tfLabel");
    ASSERT_TRUE(label);
    // Compared with the text the resources give for the key, not with a literal, so a changed
    // translation does not break the test.
    EXPECT_EQ(label->text(), vantrel::resources::T::domainText("common", "play"));
    menu->removeFromParent();
    menu->dispose();
  }
}

TEST_F(MenuTest, ClosingTheConnectDialogGoesOnToPlayOnlyAfterALogin) {
  locations(5);
  // No level won and only location 1 opened makes this a new player, so going on to play must end
  // in "level_state".
  player(1, 1);
  auto menu = MainMenuLumen::create<DemoMenu>();
  ASSERT_TRUE(menu->_connectButton);

  network->loggedIn = false;
  menu->_connectButton->onFacebookConnectDialogClosed();
  // A full second is longer than the pause before play, so a request that was merely delayed would
  // show up too.
  run(1);
  EXPECT_TRUE(menu->touchable) << "still usable";
  EXPECT_TRUE(states->requests.empty());

  network->loggedIn = true;
  menu->_connectButton->onFacebookConnectDialogClosed();
  EXPECT_FALSE(menu->touchable) << "no second press while the game goes on";
  // The two runs bracket the pause of half a second: after about 0.3 seconds nothing may have been
  // asked for, after about 0.7 exactly one request must be there.
  run(0.3);
  EXPECT_TRUE(states->requests.empty()) << "half a second later";
  run(0.4);
  ASSERT_EQ(states->requests.size(), 1u);
  EXPECT_EQ(states->requests[0].state, "level_state");

  // Disposed before the pause ends: nothing is asked for.
  states->requests.clear();
  // The network still reports a login from the step above, so the disposal alone is what keeps the
  // request from coming.
  auto other = MainMenuLumen::create<DemoMenu>();
  other->_connectButton->onFacebookConnectDialogClosed();
  other->removeFromParent();
  other->dispose();
  run(1);
  EXPECT_TRUE(states->requests.empty());
  menu->removeFromParent();
  menu->dispose();
}

// Tests call configure() first and build() second, because the button takes its games from the
// configuration when it is initialized. Dialog closings then reach it over the bus that MenuTest
// gave the repository.
struct PromoTest : MenuTest {
  std::shared_ptr<ButtonGamePromo> button;
  void configure(const Value& games) {
    // The loaders read the configuration they were made under.
    vantrel::loader::CoreResourceLoader::killAllLoaders();
    // The singleton is fetched again after destroy() rather than held across it, so init() works
    // on the current instance.
    vantrel::ApplicationConfig::getInstance()->destroy();
    // The resource root lies on the local machine, so icon loads do not depend on an outside
    // server.
    Value config = Value::map({{"resources", "http://127.0.0.1:9/"}});
    // A null value leaves the key out altogether, which makes "absent" a different case from a key
    // holding unusable text.
    if (games) config.asMap()["relativeGames"] = games;
    vantrel::ApplicationConfig::getInstance()->init(config);
    // The run type the other interface tests expect (a button shrinks outside a canvas run).
    vantrel::ApplicationConfig::getInstance()->applicationType("desktop");
  }
  // The button as the map menu's template builds it: its icon container
  // under its up look.
  void build() {
    // The icon container has to be in place before onUIInitialized(), which chooses a game and
    // puts its image loader into that container.
    button = std::make_shared<ButtonGamePromo>();
    button->_icon = std::make_shared<lumen::display::Sprite>();
    button->addChild(button->_icon);
    scene.root->addChild(button);
    button->onUIInitialized();
  }
  void TearDown() override {
    // The button goes before the loaders and the repository's services are cleared. The null check
    // serves tests that have already disposed and released it themselves.
    if (button) button->dispose();
    button.reset();
    vantrel::loader::CoreResourceLoader::killAllLoaders();
    MenuTest::TearDown();
  }
  void closeDialog(bool anotherStillOpen) {
    // The flag is set before the event goes out, because the button asks the dialog manager for an
    // open window while it handles the closing.
    dialogs->open = anotherStillOpen;
    vantrel::windows::dialogManager::DialogEvent event(vantrel::windows::dialogManager::DialogEvent::CLOSE_DIALOG, nullptr);
    bus->dispatchEvent(event);
  }
  std::string iconShown() const {
    // Asking for exactly one child also catches an old icon left beside the new one: two children
    // give an empty text, just as none do.
    if (!button->_icon || button->_icon->numChildren() != 1) return "";
    auto* loader = dynamic_cast<vantrel::ui::ImageLoader*>(button->_icon->getChildAt(0));
    return loader ? loader->url() : "";
  }
};

TEST_F(PromoTest, EnabledGamesInConfigurationOrderRotateOnlyWhenTheLastDialogCloses) {
  // The expected list c, b, d shows three rules: the order is that of the configuration and not
  // the alphabet, a disabled game is left out, and a number 1 counts as enabled.
  configure(json(R"({"c":{"enabled":true},"a":{"enabled":false},"b":{"enabled":1},"d":{"enabled":true}})"));
  // Returning 0 fixes the start at "c". Initialization then steps on by one, so the first game
  // shown is "b" at index 1. The count is 3 since the disabled game is not drawn from.
  ButtonGamePromo::randomIndex([](int count) {
    EXPECT_EQ(count, 3);
    return 0;
  });
  build();
  EXPECT_EQ(button->games(), (std::vector<std::string>{"c", "b", "d"}));
  EXPECT_TRUE(button->visible());
  EXPECT_EQ(button->currentGame(), "b") << "the one after the random start";
  EXPECT_EQ(iconShown(), "misc/crossPromo/b/icon.png");

  closeDialog(true);
  EXPECT_EQ(button->currentGame(), "b") << "another dialog is still open";
  // With no dialog left, the index goes from 1 to 2, "d". The next closing goes past the end of
  // three games and back to 0, "c".
  closeDialog(false);
  EXPECT_EQ(button->currentGame(), "d");
  EXPECT_EQ(iconShown(), "misc/crossPromo/d/icon.png") << "the old icon went";
  closeDialog(false);
  EXPECT_EQ(button->currentGame(), "c") << "wraps round";

  // A rebuild for another screen shape moves on too.
  button->onUIInitialized();
  EXPECT_EQ(button->currentGame(), "b");

  button->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
  ASSERT_EQ(dialogs->requests, (std::vector<std::string>{"GameChangeTemplate"}));
  ASSERT_TRUE(dialogs->params[0]);
  EXPECT_EQ(dialogs->params[0]->game, "b");

  // Disposed: a later close reaches nothing.
  button->dispose();
  closeDialog(false);
  EXPECT_EQ(button->currentGame(), "b");
  // Already disposed above, so the pointer is dropped to keep TearDown() from disposing the button
  // a second time.
  button.reset();
}

TEST_F(PromoTest, OneGameNeverRotatesAndItsFailedIconStillOpensItsDialog) {
  configure(json(R"({"solo":{"enabled":true},"off":{"enabled":false}})"));
  build();
  EXPECT_EQ(button->currentGame(), "solo");
  // With a single game the button does not subscribe at all, so the closing below has no listener
  // to reach.
  EXPECT_FALSE(bus->hasEventListener(vantrel::windows::dialogManager::DialogEvent::CLOSE_DIALOG))
      << "nothing to rotate to";
  closeDialog(false);
  EXPECT_EQ(button->currentGame(), "solo");
  // The icon's address answers nothing: the area stays empty.
  auto* loader = dynamic_cast<vantrel::ui::ImageLoader*>(button->_icon->getChildAt(0));
  ASSERT_TRUE(loader);
  // The failure is reported by hand with the loader's own address, so the test need not wait for a
  // connection to fail.
  loader->failed(loader->url());
  EXPECT_EQ(loader->numChildren(), 0);
  button->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
  ASSERT_EQ(dialogs->requests, (std::vector<std::string>{"GameChangeTemplate"}));
  EXPECT_EQ(dialogs->params[0]->game, "solo");
}

TEST_F(PromoTest, WithoutUsableGamesTheButtonIsInvisibleAndNoErrorReachesThePlayer) {
  // Value with a text passes the raw string on, whereas json() passes a parsed map. The rows thus
  // cover a missing key, text that does not parse, a map without an enabled game, and text that
  // parses to a list.
  const std::vector<std::pair<const char*, Value>> cases = {
      {"absent", Value()},
      {"broken JSON text", Value("{\"a\":{\"enabled\":true")},
      {"none enabled", json(R"({"a":{"enabled":false}})")},
      {"not a map", Value("[1,2]")},
  };
  for (const auto& [what, games] : cases) {
    configure(games);
    build();
    EXPECT_FALSE(button->visible()) << what;
    EXPECT_TRUE(button->games().empty()) << what;
    EXPECT_EQ(button->_icon->numChildren(), 0) << what;
    // Being invisible does not stop an event sent straight to the button, so the handler itself
    // must cope with having no game and open no dialog.
    button->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
    EXPECT_TRUE(dialogs->requests.empty()) << what;
    // Nothing is compared here: the step passes if a closing with an empty game list raises no
    // error.
    closeDialog(false);
    button->dispose();
    button.reset();
  }
}

}  // namespace
