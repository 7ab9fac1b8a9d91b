// The map lessons over the title's dialogs from the demo pack: the display
// list with the game's layers, a dialog manager that answers only the
// stand-ins below, the real tutorial view, a stand-in map menu layer with the
// buttons the lessons point at, the demo language file and the recorded
// analytics. Touches go in through the engine and are hit-tested on the
// display list.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/windows/PollekDialogManager.h"
#include "pollek/windows/PollekLevelStartDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "support/DemoFonts.h"
#include "support/RecordingAnalytics.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialLeaderboard.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialMapMenu.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/ui/menu/MapMenuDialog.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace maplesson {

using foundation::Value;
using foundation::geom::Point;
using vantrel::windows::dialogManager::DialogList;
namespace P = vantrel::windows::dialogManager::dialogWindowParams;

inline Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// The title's start dialog, which tells the bus when a start booster is picked.
class SelectingStartDialog : public pollek::windows::PollekLevelStartDialog {
 public:
  INJECT_DECLARE();
  // Runs for deselection too, so only a tile that is now selected is reported. Without a manager,
  // a bus or a tile nothing is sent. The event carries the booster's name and lives on the stack,
  // so listeners have to read it during the dispatch.
  void onBoosterSelectionChanged(vantrel::ui::field::lumenImp::items::StartBoosterTile* tile) override {
    if (!_dialogManager || !_dialogManager->ed || !tile || !tile->selected()) return;
    vantrel::graphics::M3GameEvent event(vantrel::graphics::M3GameEvent::START_BOOSTER_SELECTED, Value(tile->booster()));
    _dialogManager->ed->dispatchEvent(event);
  }
};

// A leaderboard screen drawn as the demo alert: its title is the reward row
// and its button the info button.
class StandInLeaderboard : public pollek::windows::PollekTemplateDialog, public vantrel::tutorial::ITutorialLeaderboard {
 public:
  StandInLeaderboard() : PollekTemplateDialog("alertDialog") {}
  // Null stands for a leaderboard without the player's reward row, the case in which the lesson
  // has to pass over its reward action.
  lumen::display::DisplayObject* getRevardItem() override {
    return withReward ? getNamedObject("PopupCanvas.tfTitle") : nullptr;
  }
  lumen::display::DisplayObject* getButtonInfo() override { return getNamedObject("PopupCanvas.ButtonOk"); }
  void scrollToRevardItem() override { ++scrolls; }
  void selectTab(bool top) override { worldTop = top; }

  // Static because the dialog is made inside the manager's factory, where a test has no instance
  // to set up beforehand. The value outlives a test, so LeaderboardLesson::TearDown puts it back
  // to true.
  static inline bool withReward = true;
  int scrolls = 0;
  bool worldTop = false;
};

// The map menu dialog, opened on another tab than the leaderboard.
class StandInMapMenuDialog : public StandInLeaderboard, public vantrel::tutorial::ITutorialMapMenu {
 public:
  // The dialog is its own leaderboard tab, but only once RATING is selected. It starts on
  // SETTINGS, so a caller gets null until it has switched the tab.
  vantrel::tutorial::ITutorialLeaderboard* getLeaderboardTab() override { return tab == RATING ? this : nullptr; }
  // This overload would hide the bool one inherited from StandInLeaderboard, which is why the
  // using declaration follows it.
  void selectTab(const std::string& name, std::shared_ptr<foundation::Object>, bool) override { tab = name; }
  using StandInLeaderboard::selectTab;
  std::string tab = "SETTINGS";
};

// The manager's registry: only the stand-ins of these tests.
class LessonDialogsHelper : public vantrel::windows::dialogManager::DialogManagerHelper {
 public:
  using DialogManagerHelper::DialogManagerHelper;
  // The game's own map menu dialog instead of the stand-in.
  static inline bool realMapMenu = false;
  // Each entry is a factory, so a window is built when it is asked for and not here. The map menu
  // entry depends on realMapMenu at the moment of registration, so changing the flag later does
  // not affect a registry that is already filled.
  void registerDialogs() override {
    using Made = std::shared_ptr<lumen::display::DisplayObject>;
    registerDialog(DialogList::GAME_START, [] { return Made(std::make_shared<SelectingStartDialog>()); });
    for (const char* name : {DialogList::BOOSTER_SHOP, "DailyBonusTemplate", DialogList::BONUS_LOC_OPEN_DIALOG})
      registerDialog(name, [] { return Made(std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog")); });
    if (realMapMenu)
      registerDialog<vantrel::ui::menu::MapMenuDialog>(DialogList::MAP_MENU_DIALOG);
    else
      registerDialog(DialogList::MAP_MENU_DIALOG, [] { return Made(std::make_shared<StandInMapMenuDialog>()); });
    registerDialog(DialogList::LEADERBOARD_DIALOG, [] { return Made(std::make_shared<StandInLeaderboard>()); });
  }
};

class LessonDialogs : public pollek::windows::PollekDialogManager {
 public:
  // Puts the reduced registry in the place of the full one, so createWindow can only build the
  // dialogs registered above.
  void initHelper() override { _lumenHelper = std::make_unique<LessonDialogsHelper>(this); }
};

class HeardSounds : public vantrel::sound::SoundManager {
 public:
  // Keeps the ids in order instead of playing them, so a test can count how often a sound was
  // asked for.
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

// The map's menu layer: the rating and bonus-lock buttons as squares; the
// rating button opens the map menu dialog when tapped.
class StandInMenu : public vantrel::ui::menu::MapMenuLumen {
 public:
  // Called once the menu is on its layer. Both buttons stand well away from (20, 20) and (600,
  // 360), the points the tests use as places outside a lesson's hole.
  void build(vantrel::windows::dialogManager::DialogManager* dialogs) {
    rating = std::make_shared<vantrel::ui::menu::UILeaderboardButton>();
    rating->addChild(std::make_shared<lumen::display::Quad>(80, 80, 0x3366cc));
    rating->x(1100);
    rating->y(40);
    addChild(rating);
    bonusLock = std::make_shared<lumen::display::Sprite>();
    bonusLock->addChild(std::make_shared<lumen::display::Quad>(90, 90, 0xcc9933));
    bonusLock->x(60);
    bonusLock->y(560);
    addChild(bonusLock);
    // Reacts to the release only, so a press alone opens nothing. The lambda keeps raw pointers to
    // the menu and the dialog manager, so both must be alive whenever a touch is delivered.
    rating->addEventListener("touch", lumen::events::EventListener::lambda([dialogs, this](lumen::events::Event* e) {
                               auto* touch = dynamic_cast<lumen::events::TouchEvent*>(e);
                               if (touch && touch->getTouch(rating.get(), "ended"))
                                 dialogs->createWindow(DialogList::MAP_MENU_DIALOG);
                             }));
  }
  vantrel::ui::menu::UILeaderboardButton* getButtonRating() override { return rating.get(); }
  lumen::display::DisplayObject* getBonusLockButton() override { return bonusLock.get(); }
  // Shares the bonus-lock square, since the menu's interface wants a button here and no separate
  // one is drawn.
  lumen::display::DisplayObject* getCookBookButton() override { return bonusLock.get(); }

  std::shared_ptr<vantrel::ui::menu::UILeaderboardButton> rating;
  std::shared_ptr<lumen::display::Sprite> bonusLock;
};

// A state with its screen, as the map is while it shows.
class ShownState : public vantrel::state::GameState {
 public:
  std::string stateName() const override { return "map_state"; }
  foundation::Object* ui() const override { return screen.get(); }
  std::shared_ptr<foundation::Object> screen = std::make_shared<foundation::Object>();
};

class States : public vantrel::state::StateManager {
 public:
  // Notes the name and changes nothing, so the state put in place by SetUp stays current whatever
  // a lesson asks for.
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> = nullptr) override {
    requests.push_back(name);
  }
  std::vector<std::string> requests;
};

class Manager : public vantrel::tutorial::ITutorialManager {
 public:
  vantrel::state::StateManager* stateManager() const override { return states; }
  // Not owned: the fixture's `states` member keeps the object alive, and SetUp fills this pointer
  // in.
  vantrel::state::StateManager* states = nullptr;
};

// Owns everything a lesson touches and wires it by hand. The manager, the view and the steps hold
// raw pointers into the other members, so the declaration order matters: members are destroyed
// from the last to the first, with the steps going first and the scene last.
struct MapLessonTest : ::testing::Test {
  displaytest::LumenScene scene;
  vantrel::app::Repository* app = nullptr;
  vantrel::domain::M3Repository* m3 = nullptr;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<LessonDialogs> manager;
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
  std::shared_ptr<States> states = std::make_shared<States>();
  std::shared_ptr<vantrel::social::OfflineSocialApi> network = std::make_shared<vantrel::social::OfflineSocialApi>();
  std::shared_ptr<vantrel::tutorial::TutorialView> view;
  std::shared_ptr<StandInMenu> menu = std::make_shared<StandInMenu>();
  std::shared_ptr<inject::Injector> injector = std::make_shared<inject::Injector>();
  Manager tutorial;
  std::unique_ptr<testsupport::RecordingAnalytics> analytics;

  void SetUp() override {
    // Tweens and the current juggler are shared by the whole process, so what an earlier test left
    // is dropped before this scene's juggler takes over.
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&scene.lumen->juggler());
    m3 = vantrel::domain::M3Repository::getInstance();
    app = vantrel::app::Repository::getInstance();
    app->setStage(scene.lumen->stage());
    // A landscape screen of 1280 by 720. The fixed points in the tests are given in these units,
    // so (640, 360) is its middle.
    app->stageWidth(1280);
    app->stageHeight(720);
    app->isPortrait(false);
    scene.root->addChild(vantrel::app::M3ApplicationLayers::getShared());
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    decodePack();
    loadLanguage();
    // The manager gets its bus, sounds and tutorial manager before start(), and the pack and the
    // language are already loaded, so a dialog can be built from here on.
    manager = std::make_shared<LessonDialogs>();
    manager->ed = bus.get();
    manager->soundManager = sounds.get();
    manager->tutorialManager(&tutorial);
    app->dialogManager(manager);
    manager->start();
    manager->initWaitView();
    m3->soundManager(sounds);
    // Meets the conditions of the lessons: two makeSuper in stock, level 3 open without an
    // attempt, and level 9 won exactly once. A test that needs another history calls user() again.
    user(R"({"boosters":{"makeSuper":2,"makeIceCream":0},"levels":[{"level":3,"attempts":0},{"level":9,"completed":1,"star":2}]})");
    m3->setBoostersAvailability(Value::map());
    m3->selectedStartBoosters = Value::map();
    states->currentState(std::make_shared<ShownState>());
    app->stateManager(states);
    tutorial.states = states.get();
    vantrel::social::SocialApi::setInstance(network);
    // The run's manager keeps its flag by the steps' events.
    bus->addEventListener(vantrel::tutorial::TutorialEvent::PREPARE,
                          foundation::events::EventListener::lambda([this](foundation::events::Event&) {
                            // The tests read this flag to see whether a lesson is under way. It is
                            // set as a lesson prepares and cleared as it cleans up, which can be
                            // well before or after a single action runs.
                            tutorial.tutorialStarted = true;
                          }));
    bus->addEventListener(vantrel::tutorial::TutorialEvent::CLEAN,
                          foundation::events::EventListener::lambda([this](foundation::events::Event&) {
                            tutorial.tutorialStarted = false;
                          }));
    view = std::make_shared<vantrel::tutorial::TutorialView>();
    view->tutorialManager(&tutorial);
    // Called by hand because the view is made directly here and not by the injector.
    view->postConstruct();
    vantrel::app::M3ApplicationLayers::getInstance()->uiLayer->addChild(menu);
    menu->build(manager.get());
    const auto type = inject::reflection::classOf<vantrel::ui::menu::MapMenuLumen>();
    injector->map(type).toValue(Value(std::static_pointer_cast<foundation::Object>(menu)));
    analytics = std::make_unique<testsupport::RecordingAnalytics>();
  }
  // Undoes SetUp in an order that matters: steps first, so none answers the closing dialogs, then
  // the windows while their manager still exists, then the shared instances, which would otherwise
  // carry pointers to this test's objects into the next one.
  void TearDown() override {
    steps.clear();
    manager->closeAll();
    // Lets the closing animations finish, since closeAll only begins them.
    run(0.5);
    analytics.reset();
    view->removeFromParent();
    view.reset();
    menu->removeFromParent();
    vantrel::social::SocialApi::setInstance(nullptr);
    app->stateManager(nullptr);
    app->dialogManager(nullptr);
    manager.reset();
    m3->soundManager(nullptr);
    m3->selectedStartBoosters = Value::map();
    m3->setUser(Value::map());
    m3->sesionAttempt = 0;
    scene.root->removeChildren();
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) layers->destroy();
    vantrel::loader::AssetManager::reset();
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }

  static std::string pack(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }
  // A library that is not registered yet counts as not ready, so this can be polled from the
  // moment decoding begins.
  static bool ready(const char* name) {
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  void decodePack() {
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(pack(dialogs)), dialogs);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    // The second name is the one the library is registered under, and ready() below looks it up by
    // exactly that name.
    for (auto [file, name] : {std::pair{"lumenLibs/dialogAtlas.zip", "DIALOG_ATLAS"},
                              std::pair{"lumenLibs/common.zip", "COMMON"}, std::pair{"lumenLibs/uiAtlas.zip", "UI_ATLAS"}}) {
      vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
      graphics.decode(Value(pack(file)), name);
    }
    // The atlases become ready over several frames, so frames are played until all three are, but
    // at most 40, which keeps a pack that never gets ready from hanging the run.
    for (int i = 0; i < 40 && !(ready("DIALOG_ATLAS") && ready("COMMON") && ready("UI_ATLAS")); ++i) scene.frame();
  }
  static void loadLanguage() {
    // The empty braces make the end iterator, so the whole file is read into one string.
    std::ifstream in(std::filesystem::path(M3_SOURCE_DIR) / "content/locale/en.json");
    vantrel::resources::T::init(std::string(std::istreambuf_iterator<char>(in), {}), "en");
  }
  void user(const std::string& text) { m3->setUser(json(text)); }

  // The step of the one entry, made, bound and subscribed as at start-up.
  template <class Step>
  std::shared_ptr<Step> make(const std::string& entry) {
    // TutorialConfig expects a list, so the single entry is wrapped in brackets and taken out
    // again as element 0.
    vantrel::domain::tutorial::TutorialConfig config(json("[" + entry + "]"));
    auto step = std::make_shared<Step>(config.listData().at(0));
    // Binding comes before subscribing, because the step needs its bus before it can listen on it.
    step->bind(&tutorial, view.get(), bus, injector.get());
    step->subscribe();
    steps.push_back(step);
    return step;
  }
  // Holds steps of different types together. A shared_ptr<void> still destroys the real type, and
  // clearing the list ends a step only if no test or fixture member holds it too.
  std::vector<std::shared_ptr<void>> steps;

  // Offers all three boosters as available, so what decides about a tile's lesson is the stock in
  // the user's data and the step's own entry.
  static std::shared_ptr<P::LevelStartWindowParams> startParams(int level) {
    auto boosters = std::make_shared<vantrel::dataSourcesObjs::StartBoosterDataSource>(
        json(R"({"startBoosters":[{"type":"makeSuper","available":true},{"type":"makeIceCream","available":true},
                {"type":"explodeSquare","available":true}]})"));
    return std::make_shared<P::LevelStartWindowParams>(nullptr, level, boosters, P::Requirements{}, "");
  }

  // Plays whole frames of a sixtieth of a second, so run(0.6) is about 36 of them. Times in the
  // tests keep some distance from the delays they check, because the rounding may add one frame.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) scene.frame(1.0 / 60);
  }
  // The bounds are taken in stage coordinates, the same as the touches use. Bounds that start at x
  // 60 and are 90 wide give 60 + 45 = 105.
  static Point centre(lumen::display::DisplayObject* object) {
    const auto b = object->getBounds(object->stage() ? static_cast<lumen::display::DisplayObject*>(object->stage()) : nullptr);
    return Point(b.x + b.width / 2, b.y + b.height / 2);
  }
  // A press and a release on the screen.
  void touch(Point at) {
    // A frame after each half delivers the press and the release separately, and listeners have
    // run by the time this returns.
    scene.engine.pointerDown(at.x, at.y);
    scene.frame();
    scene.engine.pointerUp(at.x, at.y);
    scene.frame();
  }
  void tap(lumen::display::DisplayObject* object) {
    // In a helper a failed assertion leaves only the helper, so the test itself goes on after a
    // null object.
    ASSERT_NE(object, nullptr);
    touch(centre(object));
  }
  // Whether a touch there is held back by the lesson's blocker.
  bool blocked(Point at) const { return view->hitBlocker(at); }
  bool listens(const char* type) const { return bus->hasEventListener(type); }
  // Keeps the order of the reports and cuts the prefix off: "Tutorial:MapstartBooster_01_Pick"
  // becomes "01_Pick". The underscore that ends the prefix matters, since it keeps the events of
  // startBoosterReminder out of those of startBooster.
  std::vector<std::string> tutorialEvents(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& event : analytics->events())
      if (event.rfind(prefix, 0) == 0) out.push_back(event.substr(prefix.size()));
    return out;
  }
  template <class W>
  W* open(const std::string& name) const {
    return dynamic_cast<W*>(manager->getWindow(name));
  }
};

}  // namespace maplesson
