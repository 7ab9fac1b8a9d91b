/*
 * Builds the board screen from the demo pack and checks which template it picks, which panels it
 * finds there and how they behave. The fixture decodes templates, fonts and atlas, then maps
 * controllers and level data into an injector that the screen reads. Game mode comes from the two
 * controller switches and the level's hard flag, and the template's shape from the canvas setting
 * and stage size, so a test sets these before it opens a screen. Several tests open many screens
 * in a row on one scene and dispose each before the next. Others replace the demo templates with
 * bare ones to see what the screen does when panels are absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "pollek/ui/field/PollekLevelInfoPanelLumen.h"
#include "pollek/ui/field/PollekRequirementsPanelItem.h"
#include "display/text/TextField.h"
#include "vantrel/ui/constructor/elements/UIProgressBar.h"
#include "pollek/ui/field/SettingsButton.h"
#include "pollek/ui/field/TutorialSkipBtn.h"
#include "vantrel/domain/tutorial/SkipSettingsData.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/TutorialView.h"
#include "tests/support/DemoFonts.h"
#include "tests/vantrel/ui/UiFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"
#include "vantrel/ui/field/events/GameFieldUIEvent.h"
#include "vantrel/ui/field/lumenImp/GameFieldUIAnimator.h"

namespace {

using foundation::Value;
using foundation::geom::Point;
using pollek::ui::field::PollekGameFieldUI;
namespace boss = vantrel::game::core::controllers::bossFight;

// Serves both as the pack to read and as the library name the templates are stored under. Tests
// that swap in their own templates register them under this same name, or the screen would not
// find them.
const char* const UI = "lumenLibs/gameFieldUI.zip";

// Lets a test switch the boss mode on and off without running a real fight.
struct Boss : boss::BossFightController {
  bool on = false;
  bool isBossLevel() const override { return on; }
};
// The same switch for a level played against the computer.
struct Opponent : boss::BossAIController {
  bool on = false;
  bool isBossLevel() const override { return on; }
};

// The title's board screen on the demo pack's templates, atlas and fonts.
struct PollekGameFieldUITest : uitest::UiTest {
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<Boss> bossFight = std::make_shared<Boss>();
  std::shared_ptr<Opponent> opponent = std::make_shared<Opponent>();
  std::shared_ptr<vantrel::DataSources> level = std::make_shared<vantrel::DataSources>();
  inject::Injector injector;

  void SetUp() override {
    UiTest::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(Value(pack(UI)), UI);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlas becomes ready over several frames, so up to 20 are run. The loop gives up without
    // failing, which is why tests that measure or look for textures assert atlasReady() first.
    for (int i = 0; i < 20 && !atlasReady(); ++i) scene.frame();
    // Casts to the Object base before wrapping, and the Value shares ownership with the fixture's
    // pointer.
    auto object = [](auto p) { return Value(std::static_pointer_cast<foundation::Object>(p)); };
    injector.map<foundation::events::IEventDispatcher>().toValue(object(bus));
    injector.map<boss::BossFightController>().toValue(object(bossFight));
    injector.map<boss::BossAIController>().toValue(object(opponent));
    injector.map<vantrel::DataSources>().toValue(object(level));
    // The level injector answers itself, as the panels that inject their own parts expect.
    injector.map<inject::Injector>().toValue(Value(std::shared_ptr<inject::Injector>(&injector, [](auto*) {})));
  }
  void TearDown() override {
    // The atlas is held by the static AssetManager rather than by the fixture, so it has to be
    // dropped here or it would stay for the next test.
    vantrel::loader::AssetManager::reset();
    UiTest::TearDown();
  }
  static std::string pack(const std::string& name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); }
  static bool atlasReady() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    // The lookup yields null when no such library is registered, which counts as not ready.
    return library && library->isReady();
  }
  // Loads a level with a single cell, no goals and the hard flag as a number. The text is joined
  // from pieces, so hard(true) ends in "hardLevel":1} and hard(false) in "hardLevel":0}.
  void hard(bool on) {
    level->parseData(std::string(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},)"
                                 R"("balance":{},"requirements":[],"hardLevel":)") +
                     (on ? "1}" : "0}"));
  }
  // The injector has to be handed over before updateGameMode, which reads the mode through it and
  // builds the template. Callers dispose the screen themselves.
  std::shared_ptr<PollekGameFieldUI> open() {
    auto screen = std::make_shared<PollekGameFieldUI>();
    scene.root->addChild(screen);
    screen->updateGameInjection(&injector);
    screen->updateGameMode();
    return screen;
  }
  // For a screen that is already open: changing the stage is not enough, so the resize event is
  // sent as well and a frame is run afterwards. Before open(), a plain stage() call does.
  void resize(int w, int h) {
    stage(w, h);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
    scene.frame();
  }
};

TEST_F(PollekGameFieldUITest, EachModeAndScreenShapeBuildsItsTemplateWithItsPanels) {
  ASSERT_TRUE(atlasReady());
  struct Mode {
    bool hard, boss, opponent;
    const char* prefix;
    const char* panel;  // the element the mode's poster target needs
  };
  struct Shape {
    bool mobile;
    int w, h;
    const char* suffix;
  };
  // A hard level has no templates of its own and shares those of the normal mode. Boss and
  // computer opponent each have a set, told apart by the prefix.
  const std::vector<Mode> modes = {{false, false, false, "gameFieldUI_", "LevelProgress"},
                                   {true, false, false, "gameFieldUI_", "LevelProgress"},
                                   {false, true, false, "gameFieldBossUI_", "CharacterContainer"},
                                   {false, false, true, "gameFieldBossAIUI_", "FightProgress"}};
  // On the mobile canvas the longer side decides between landscape and portrait. Off it the suffix
  // is social for both orientations. With four modes this makes 24 screens.
  const std::vector<Shape> shapes = {{true, 1024, 768, "landscape"}, {true, 1280, 800, "landscape"},
                                     {true, 768, 1024, "portrait"},  {true, 800, 1280, "portrait"},
                                     {false, 1280, 720, "social"},   {false, 720, 1280, "social"}};
  for (const Mode& mode : modes)
    for (const Shape& shape : shapes) {
      hard(mode.hard);
      bossFight->on = mode.boss;
      opponent->on = mode.opponent;
      vantrel::ApplicationConfig::setMobileCanvas(shape.mobile);
      stage(shape.w, shape.h);
      // Marks the log before the screen is built, so the checks below see only the messages of
      // this one build.
      const auto mark = logMark();
      auto screen = open();
      // For example, a boss level on an 800 by 1280 mobile canvas expects
      // gameFieldBossUI_portrait.json.
      const std::string expected = std::string(mode.prefix) + shape.suffix + ".json";
      const std::string which = expected + " at " + std::to_string(shape.w) + "x" + std::to_string(shape.h);
      ASSERT_NE(screen->currentTemplate(), nullptr) << which;
      EXPECT_EQ(screen->currentTemplate()->name(), expected) << which;
      EXPECT_FALSE(logged(mark, "No texture")) << which;
      EXPECT_FALSE(logged(mark, "refused")) << which;
      EXPECT_NE(screen->fieldAnchor(), nullptr) << which;
      EXPECT_NE(screen->getElement(mode.panel), nullptr) << which;
      EXPECT_NE(screen->boostersPanelElement(), nullptr) << which;
      // One level info panel answers the goals, the moves and the score.
      auto* info = dynamic_cast<pollek::ui::field::PollekLevelInfoPanelLumen*>(screen->levelProgressPanel());
      ASSERT_NE(info, nullptr) << which;
      EXPECT_EQ(screen->requirements(), info) << which;
      EXPECT_EQ(screen->movesPanel(), info) << which;
      EXPECT_EQ(screen->scoresPanel(), info) << which;
      EXPECT_NE(dynamic_cast<pollek::ui::field::SettingsButton*>(screen->settingsElement()), nullptr) << which;
      EXPECT_EQ(screen->settingPanel(), dynamic_cast<pollek::ui::field::SettingsButton*>(screen->settingsElement()));
      EXPECT_NE(screen->tutorialSkip(), nullptr) << which;
      // Only the boss mode has this bar; a level against the computer must not show one either.
      EXPECT_EQ(screen->bossProgressbarElement() != nullptr, mode.boss) << which;
      EXPECT_TRUE(screen->animationController()->inited);
      EXPECT_NE(screen->helpersHand(), nullptr);
      screen->dispose();
      // Disposing must also take the screen off the stage, as the next round adds another to the
      // same root.
      EXPECT_EQ(screen->parent(), nullptr);
    }
}

// On a landscape screen the level info panel grows the goals' plate by the
// number of goal items and moves the score block below it: the demo screens
// keep the block under the level caption, clear of the goals and on screen,
// from no goal item to four.
TEST_F(PollekGameFieldUITest, TheScoreBlockStaysInViewBelowTheGoalsForEveryGoalCount) {
  ASSERT_TRUE(atlasReady());
  struct Shape {
    bool mobile, boss;
    int w, h;
  };
  // Two normal and two boss screens, all wider than high, each opened with zero to four goals: 20
  // screens in all.
  const Shape shapes[] = {{false, false, 1280, 720}, {true, false, 1280, 800}, {false, true, 1280, 720}, {true, true, 1024, 768}};
  // Holds one stone per possible goal. The goal loop indexes it directly, so a higher limit for n
  // needs more entries here.
  const char* const stones[] = {"red", "blue", "green", "yellow"};
  for (const Shape& shape : shapes)
    for (int n = 0; n <= 4; ++n) {
      bossFight->on = shape.boss;
      vantrel::ApplicationConfig::setMobileCanvas(shape.mobile);
      stage(shape.w, shape.h);
      auto screen = open();
      const std::string which = screen->currentTemplate()->name() + " with " + std::to_string(n) + " goals";
      vantrel::ui::field::interfaces::RequirementList goals;
      for (int i = 0; i < n; ++i) {
        auto goal = std::make_shared<vantrel::game::requirements::LevelRequirement>();
        goal->type = "stone";
        goal->count = 10;
        goal->stone = stones[i];
        goals.push_back(goal);
      }
      // Creates the goal items from the list; the checks below depend on one item for each goal.
      screen->updateAllCounters(goals);
      auto* info = dynamic_cast<pollek::ui::field::PollekLevelInfoPanelLumen*>(screen->levelProgressPanel());
      ASSERT_NE(info, nullptr) << which;
      ASSERT_EQ(info->requirementItems().size(), static_cast<std::size_t>(n)) << which;
      auto* root = scene.root.get();
      // All bounds are taken in the root's coordinates, because the elements have different
      // parents and are compared with each other and with the stage height.
      const auto block = info->_progressElements->getBounds(root), caption = info->_txtLevelLabel->getBounds(root),
                 plate = info->_background->getBounds(root), bar = info->_progressBar->getBounds(root);
      EXPECT_GE(block.y, caption.y + caption.height) << which << ": the block stays under the caption";
      EXPECT_LE(block.y + block.height, static_cast<float>(shape.h)) << which << ": and on screen";
      EXPECT_LE(bar.y + bar.height, static_cast<float>(shape.h)) << which;
      EXPECT_GE(bar.y, caption.y + caption.height) << which << ": the star bar moves with the block";
      if (n == 0) {
        // The plate may keep a trace of height, as long as it is under one unit.
        EXPECT_LT(plate.height, 1) << which << ": no goals, no plate";
      } else {
        // Allows an overlap of up to 4 units: with a plate ending at 200, the block may start at
        // 196 but not at 195.
        EXPECT_GE(block.y + 4, plate.y + plate.height) << which << ": the block stands below the goals' plate";
      }
      for (const auto& item : info->requirementItems()) {
        const auto box = item->getBounds(root);
        EXPECT_GE(box.y, plate.y) << which;
        EXPECT_LE(box.y + box.height, plate.y + plate.height) << which << ": each goal on its plate";
      }
      screen->dispose();
    }
}

// A new screen counts as hidden, so the first showUI takes effect. Of the five calls, the second
// showUI and the second hideUI find the screen already in the wanted state and send nothing, which
// leaves three events.
TEST_F(PollekGameFieldUITest, ShowAndHideAreSkippedWhenAskedTwice) {
  auto screen = open();
  std::vector<std::string> heard;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) { heard.push_back(e.type()); });
  using vantrel::ui::field::events::GameFieldUIEvent;
  screen->dispatcher()->addEventListener(GameFieldUIEvent::SHOW_COMPLETE, listener);
  screen->dispatcher()->addEventListener(GameFieldUIEvent::HIDE_COMPLETE, listener);
  screen->showUI();
  screen->showUI();
  screen->hideUI(false);
  EXPECT_FALSE(screen->visible());
  screen->hideUI();
  screen->showUI();
  EXPECT_TRUE(screen->visible());
  EXPECT_EQ(heard, (std::vector<std::string>{"show_complete", "hide_complete", "show_complete"}));
  screen->dispose();
}

TEST_F(PollekGameFieldUITest, PanelsMissingFromTheTemplateAnswerNoneOrTheStandByPanel) {
  auto screen = std::make_shared<PollekGameFieldUI>();
  EXPECT_FALSE(screen->getTargetPointForPoster()) << "no target before the mode is known";
  // A library whose screen holds the board anchor and nothing else.
  const std::string bare =
      R"({"width":1280,"height":720,"layers":[{"type":"sprite","instanceName":"ContainerGamefield_CC","layers":[]}]})";
  // Drops the templates that SetUp decoded, so that the bare ones registered next are the ones
  // found.
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  // Every shape is supplied for both the normal and the boss mode, because the test sets no stage
  // size and changes the mode halfway.
  library({{"gameFieldUI_social.json", bare}, {"gameFieldUI_landscape.json", bare}, {"gameFieldUI_portrait.json", bare},
           {"gameFieldBossUI_social.json", bare}, {"gameFieldBossUI_landscape.json", bare},
           {"gameFieldBossUI_portrait.json", bare}},
          UI);
  screen->updateGameInjection(&injector);
  screen->updateGameMode();
  // Absent panels are answered in two ways: requirements, hero container and boss panel fall back
  // to this stand-by object, while the others give null. Callers of the second group have to check
  // for null.
  auto* stand = screen->placeHolder();
  EXPECT_EQ(screen->requirements(), stand);
  EXPECT_EQ(screen->heroContainer(), stand);
  EXPECT_EQ(screen->movesPanel(), nullptr);
  EXPECT_EQ(screen->scoresPanel(), nullptr);
  EXPECT_EQ(screen->boostersPanel(), nullptr);
  EXPECT_EQ(screen->bossAIPanel(), nullptr);
  EXPECT_EQ(screen->balcony(), nullptr);
  EXPECT_EQ(screen->comboPoint(), nullptr);
  EXPECT_EQ(screen->bossProgressbar(), nullptr);
  EXPECT_EQ(screen->bossPanel(), stand) << "the title has no boss goal panel of its own";
  ASSERT_TRUE(screen->getTargetPointForPoster()) << "a normal level's posters fly to the goals";
  // A boss level's posters need the hero's stones; the stand-by hero has none.
  bossFight->on = true;
  // Switching the controller alone changes nothing on an open screen; the mode is read again by
  // this call.
  screen->updateGameMode();
  EXPECT_EQ(screen->currentMode(), "bossFight");
  EXPECT_FALSE(screen->getTargetPointForPoster());
  // Nothing is asserted for these two calls. They pass by returning although most panels are null.
  screen->updateCounters();
  screen->updateAllCounters({});
  screen->dispose();
}

TEST_F(PollekGameFieldUITest, TheSettingsButtonAsksForThePauseAndTheSkipButtonRunsItsOfferOnce) {
  auto screen = open();
  auto* settings = dynamic_cast<pollek::ui::field::SettingsButton*>(screen->settingsElement());
  auto* skip = dynamic_cast<pollek::ui::field::TutorialSkipBtn*>(screen->tutorialSkipElement());
  ASSERT_TRUE(settings && skip);
  int asked = 0;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++asked; });
  // The repository is shared and outlives the test, while the listener refers to a local counter,
  // so it is removed again as soon as the clicks are counted.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->addEventListener("closeLevelClick", listener);
  // A direct trigger and a click through the panel interface must both end in the same request,
  // hence a count of 2.
  settings->triggered();
  EXPECT_TRUE(screen->settingPanel()->click());
  EXPECT_EQ(asked, 2);
  repository->removeEventListener("closeLevelClick", listener);

  EXPECT_FALSE(skip->visible()) << "hidden until a skip is offered";
  int skipped = 0;
  screen->tutorialSkip()->showSkip([&] { ++skipped; });
  EXPECT_TRUE(skip->visible());
  skip->triggered();
  // The offer is used up by the first press, so the second one runs nothing, yet the button stays
  // visible until hide().
  skip->triggered();
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(skip->visible()) << "shown until the tutorial hides it";
  screen->tutorialSkip()->hide();
  EXPECT_FALSE(skip->visible());
  screen->dispose();
}

// The tutorial's sequence on the board screen's own skip button: moved into
// the view's skip container at the interface's scale, placed per screen
// mode, beside the message when one shows, and back into its panel on hide.
TEST_F(PollekGameFieldUITest, TheSkipButtonLeavesItsPanelWhileShownPlacedPerScreenMode) {
  auto* config = vantrel::ApplicationConfig::getInstance();
  ASSERT_NE(config, nullptr);
  // The application type lives in the shared configuration and is changed below, so it is kept
  // here and put back at the end.
  const std::string type = config->applicationType();
  vantrel::ApplicationConfig::setMobileCanvas(true);
  stage(1280, 800);
  auto screen = open();
  auto* skip = dynamic_cast<vantrel::tutorial::TutorialSkipBtn*>(screen->tutorialSkipElement());
  ASSERT_NE(skip, nullptr);
  // Remembered while the button still sits in its panel, to check later that hide() returns it to
  // the same one.
  auto* panel = skip->parentPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(skip->parent(), panel);
  // The position given by the template, which serves as the reference while no settings are set.
  const Point layout(skip->x(), skip->y());

  auto view = std::make_shared<vantrel::tutorial::TutorialView>();
  view->postConstruct();
  scene.root->addChild(view);
  int skipped = 0;
  // The button learns its screen, its temporary parent and the message to follow before the offer
  // is shown, since showing needs all three for its placement.
  skip->setUI(screen.get());
  skip->setParent(view->skipParent());
  skip->setDialog(view->message()->sharedFromThis<vantrel::tutorial::TutorialMessage>());
  skip->showSkip([&] { ++skipped; });
  EXPECT_EQ(skip->parent(), view->skipParent());
  EXPECT_TRUE(skip->visible());
  EXPECT_FLOAT_EQ(view->skipParent()->scaleX(), screen->scaleX()) << "keeps its size out of the panel";
  EXPECT_FLOAT_EQ(skip->x(), layout.x) << "no settings: where the template puts it";

  using Settings = vantrel::domain::tutorial::SkipSettingsData;
  // The canvas type reads the social pair (5, 6), a wide mobile stage the landscape pair (10, -40)
  // and a high one the portrait pair (20, 30). When the matching flag is off, the settings are
  // ignored and the layout's position holds.
  struct Case {
    const char* mode;
    bool canvas;
    int w, h;
    bool social, landscape, portrait;
    std::optional<Point> at;  // none: where the layout puts it
  } cases[] = {
      {"mobile landscape", false, 1280, 800, true, true, true, Point(10, -40)},
      {"mobile landscape, portrait only", false, 1280, 800, true, false, true, std::nullopt},
      {"mobile portrait", false, 800, 1280, true, true, true, Point(20, 30)},
      {"mobile portrait, landscape only", false, 800, 1280, false, true, false, std::nullopt},
      {"canvas", true, 1280, 720, true, true, true, Point(5, 6)},
      {"canvas, mobile modes only", true, 1280, 720, false, true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    config->applicationType(c.canvas ? "canvas" : "mobile");
    vantrel::ApplicationConfig::setMobileCanvas(!c.canvas);
    // Lays the whole screen out again while the button is away from its panel; the parent check
    // below shows that it stays where it was moved.
    resize(c.w, c.h);
    auto settings = std::make_shared<Settings>();
    settings->socialEnable = c.social;
    settings->landscapeEnable = c.landscape;
    settings->portraitEnable = c.portrait;
    settings->socialX = 5, settings->socialY = 6;
    settings->landscapeX = 10, settings->landscapeY = -40;
    settings->portraitX = 20, settings->portraitY = 30;
    skip->setSkipSettings(settings);
    EXPECT_EQ(skip->parent(), view->skipParent()) << "a layout pass does not take it back";
    EXPECT_FLOAT_EQ(view->skipParent()->scaleX(), screen->scaleX());
    if (c.at) {
      EXPECT_FLOAT_EQ(skip->x(), c.at->x);
      EXPECT_FLOAT_EQ(skip->y(), c.at->y);
    } else {
      // The layout's position depends on the stage size, so it is not written as a number. It is
      // measured with the settings removed, and the switched-off settings must then land on the
      // same spot.
      skip->setSkipSettings(nullptr);
      const Point free(skip->x(), skip->y());
      skip->setSkipSettings(settings);
      EXPECT_FLOAT_EQ(skip->x(), free.x);
      EXPECT_FLOAT_EQ(skip->y(), free.y);
    }
  }

  // Beside the message: its origin in the button's parent plus the point; it follows the message.
  config->applicationType("mobile");
  vantrel::ApplicationConfig::setMobileCanvas(true);
  resize(1280, 800);
  auto settings = std::make_shared<Settings>();
  settings->landscapeEnable = true;
  settings->landscapeX = 10, settings->landscapeY = -40;
  skip->setSkipSettings(settings);
  auto dialogData = std::make_shared<vantrel::domain::tutorial::TutorialActionDialogData>();
  dialogData->cellX = 300, dialogData->cellY = 200;
  view->showDialog("Tap here", dialogData, nullptr, nullptr);
  auto* message = view->message();
  ASSERT_TRUE(message->showed());
  // Sets the place explicitly, so the check does not depend on where showDialog put the message.
  message->position(300, 200);
  // Converts the message's own zero point into the coordinates of the button's parent. It is
  // computed anew at each use, so it follows the message. An origin of (300, 200) would put the
  // button at (310, 160).
  auto origin = [&] { return view->skipParent()->globalToLocal(message->localToGlobal(Point())); };
  EXPECT_FLOAT_EQ(skip->x(), origin().x + 10);
  EXPECT_FLOAT_EQ(skip->y(), origin().y - 40);
  // Only the message is moved here; the button has to react by itself.
  message->position(420, 260);
  EXPECT_FLOAT_EQ(skip->x(), origin().x + 10) << "laid out again when the message moves";
  EXPECT_FLOAT_EQ(skip->y(), origin().y - 40);

  skip->triggered();
  skip->triggered();
  // The offer made before all the resizes and changes of settings is still the one that runs, and
  // just once.
  EXPECT_EQ(skipped, 1) << "one press runs the skip";
  EXPECT_TRUE(skip->visible());

  // Hiding undoes the whole loan: the button goes back to its panel, forgets its settings and
  // stops listening to the message.
  skip->hide();
  EXPECT_EQ(skip->parent(), panel);
  EXPECT_FALSE(skip->visible());
  EXPECT_EQ(skip->settings(), nullptr);
  const Point rest(skip->x(), skip->y());
  message->position(600, 400);
  EXPECT_FLOAT_EQ(skip->x(), rest.x) << "no longer follows the message";
  // Another layout pass must not move the button out of its panel again.
  screen->updatePositions();
  EXPECT_EQ(skip->parent(), panel);
  config->applicationType(type);
  screen->dispose();
}

}  // namespace

namespace {

// Without a stone the goal keeps its default one, which suits types such as poster that are not
// tied to a stone.
std::shared_ptr<vantrel::game::requirements::LevelRequirement> goalOf(const char* type, const char* stone = nullptr) {
  auto goal = std::make_shared<vantrel::game::requirements::LevelRequirement>();
  goal->type = type;
  goal->count = 4;
  if (stone) goal->stone = stone;
  return goal;
}

// A collected poster flies to the panel of the level's mode: the goals
// panel's poster item, the computer opponent's panel; nowhere when the
// panel has no poster goal (not to the stage's corner).
TEST_F(PollekGameFieldUITest, ThePosterFliesToThePanelOfTheLevelsMode) {
  ASSERT_TRUE(atlasReady());
  struct Case {
    const char* name;
    bool hard, opponent, posterGoal;
    const char* target;  // "item", "opponent" or none
  } cases[] = {
      {"normal with a poster goal", false, false, true, "item"},
      {"hard with a poster goal", true, false, true, "item"},
      {"normal without one", false, false, false, nullptr},
      {"against the computer", false, true, true, "opponent"},
  };
  stage(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hard(c.hard);
    opponent->on = c.opponent;
    // Opened after the hard flag and the opponent are set, because the mode is read while the
    // screen is built.
    auto screen = open();
    // The stone goal always comes first, so a poster goal, when present, is the item at index 1.
    vantrel::ui::field::interfaces::RequirementList goals{goalOf("stone", "red")};
    if (c.posterGoal) goals.push_back(goalOf("poster"));
    screen->updateAllCounters(goals);
    const auto target = screen->getTargetPointForPoster();
    if (!c.target) {
      EXPECT_FALSE(target);
    } else {
      ASSERT_TRUE(target);
      Point expected;
      if (std::string(c.target) == "item") {
        auto* info = dynamic_cast<pollek::ui::field::PollekLevelInfoPanelLumen*>(screen->levelProgressPanel());
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->requirementItems().size(), 2u);
        // The zero point of the item's icon in stage coordinates, the space in which the screen
        // reports its target.
        expected = info->requirementItems()[1]->iconContainer()->localToGlobal({0, 0});
        // Rules out a false match in which both points are simply zero.
        EXPECT_NE(expected.x, 0);
      } else {
        ASSERT_NE(screen->bossAIPanel(), nullptr);
        // Against the computer the target is whatever the opponent's panel names, even though the
        // goal list holds a poster too.
        expected = screen->bossAIPanel()->getTargetPoint();
      }
      EXPECT_FLOAT_EQ(target->x, expected.x);
      EXPECT_FLOAT_EQ(target->y, expected.y);
    }
    screen->dispose();
  }
}

// A template without the board's anchor is named when it loads, and the
// screen still builds; a mode the screen does not know falls back to the
// normal screens with an error.
TEST_F(PollekGameFieldUITest, AScreenWithoutTheBoardAnchorOrOfAnUnknownModeIsLoggedAndStillBuilt) {
  // Taken before the templates are loaded, since a missing anchor is reported at that moment and
  // not when the screen opens.
  const auto mark = logMark();
  // Bound by its path, the anchor must stand at the top: one inside a holder is none.
  const std::string noAnchor =
      R"({"width":1280,"height":720,"layers":[{"type":"sprite","instanceName":"Holder","layers":[)"
      R"({"type":"sprite","instanceName":"ContainerGamefield_CC","layers":[]}]}]})";
  const std::string anchored =
      R"({"width":1280,"height":720,"layers":[{"type":"sprite","instanceName":"ContainerGamefield_CC","layers":[]}]})";
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  // Only the social template lacks the anchor. The null anchor checked below shows that it is the
  // one opened.
  library({{"gameFieldUI_social.json", noAnchor}, {"gameFieldUI_landscape.json", anchored},
           {"gameFieldUI_portrait.json", anchored}},
          UI);
  stage(1280, 720);
  auto screen = open();
  EXPECT_TRUE(logged(mark, "Board screen template gameFieldUI_social.json has no ContainerGamefield"));
  EXPECT_FALSE(logged(mark, "gameFieldUI_landscape.json has no"));
  ASSERT_NE(screen->currentTemplate(), nullptr);
  EXPECT_EQ(screen->fieldAnchor(), nullptr);
  // Has to return normally although there is no anchor to fit the field to.
  screen->resizeGameField();
  screen->dispose();

  // A boss screen without the hero, an opponent's without its panel: named too.
  auto bossScreen = std::make_shared<vantrel::ui::constructor::TemplateData>(UI, "gameFieldUI_landscape.json");
  // This template holds nothing but the anchor. The normal mode accepts that, while the two fight
  // modes each need an element of their own and log its name when it is absent.
  EXPECT_TRUE(PollekGameFieldUI::checkModePanel(*bossScreen, "normal"));
  EXPECT_FALSE(PollekGameFieldUI::checkModePanel(*bossScreen, "bossFight"));
  EXPECT_FALSE(PollekGameFieldUI::checkModePanel(*bossScreen, "bossFightAI"));
  EXPECT_TRUE(logged(mark, "Board screen template gameFieldUI_landscape.json has no CharacterContainer"));
  EXPECT_TRUE(logged(mark, "Board screen template gameFieldUI_landscape.json has no FightProgress"));

  // An unknown mode still gets a full set of names, so a caller need not handle an empty answer.
  const auto names = PollekGameFieldUI::templatesFor("arcade");
  EXPECT_STREQ(names.landscape, PollekGameFieldUI::TEMPLATE_NORMAL_LANDSCAPE);
  EXPECT_STREQ(names.portrait, PollekGameFieldUI::TEMPLATE_NORMAL_PORTRAIT);
  EXPECT_STREQ(names.social, PollekGameFieldUI::TEMPLATE_NORMAL_SOCIAL);
  EXPECT_TRUE(logged(mark, "Board screen: unknown game mode \"arcade\", the normal screens are used"));
  // The hard mode is known and shares the normal templates by design of the lookup, unlike the
  // fallback above.
  EXPECT_STREQ(PollekGameFieldUI::templatesFor("hard").social, PollekGameFieldUI::TEMPLATE_NORMAL_SOCIAL);
  EXPECT_STREQ(PollekGameFieldUI::templatesFor("bossFightAI").portrait, PollekGameFieldUI::TEMPLATE_BOSS_AI_PORTRAIT);
}

}  // namespace
