// The title's tutorial classes: the steps factory (also as the tutorial
// manager finds it bound), the cook-book lesson driven by dialog events, and
// the message bubble's placement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/support/LumenScene.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/tutorial/PollekTutorialCookbookSteps.h"
#include "pollek/tutorial/PollekTutorialMessage.h"
#include "pollek/tutorial/PollekTutorialStepsFactory.h"
#include "pollek/windows/NewRecipeWindowParams.h"
#include "tests/support/RecordingDialogManager.h"
#include "vantrel/domain/CookBookConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialConstructor.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/tutorial/steps/TutorialBonusLocationOpenSteps.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace {

using foundation::Value;
using pollek::tutorial::PollekTutorialCookbookSteps;
using pollek::tutorial::PollekTutorialStepsFactory;
using vantrel::windows::dialogManager::DialogEvent;
using vantrel::windows::dialogManager::DialogQueueNode;
using vantrel::windows::dialogManager::IDialogWindow;

// Turns the JSON literals below into the Value that the configuration classes and the repository
// take.
Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Gets its entry through the real TutorialConfig parser rather than by filling fields. The level
// is written twice, on the entry and inside its data, so entry("cookbook", 25) says 25 in both
// places. The returned pointer keeps the entry alive after the local config is gone.
std::shared_ptr<vantrel::domain::tutorial::TutorialData> entry(const std::string& type, int level = 25) {
  vantrel::domain::tutorial::TutorialConfig config(json(
      R"([{"id":7,"enable":1,"level":)" + std::to_string(level) + R"(,"data":{"tutorialType":")" + type +
      R"(","level":)" + std::to_string(level) + R"(,"actions":[{"actionId":1,"actionType":"actionCookbook"}]}}])"));
  return config.listData().at(0);
}

TEST(TitleTutorialSteps, TheCookBookIsTheTitlesStepEveryOtherTypeTheEngines) {
  PollekTutorialStepsFactory factory;
  // The cast gives null for a step of another class as well as for no step, so one comparison
  // checks both.
  EXPECT_NE(std::dynamic_pointer_cast<PollekTutorialCookbookSteps>(factory.createStep(entry("cookbook"))), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vantrel::tutorial::steps::TutorialLevelSteps>(factory.createStep(entry("level"))),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vantrel::tutorial::steps::TutorialBonusLocationOpenSteps>(
                factory.createStep(entry("bonusLocationOpen"))),
            nullptr);
  // A type the factory does not know and a missing entry both give no step instead of failing.
  EXPECT_EQ(factory.createStep(entry("recipeOfTheDay")), nullptr);
  EXPECT_EQ(factory.createStep(nullptr), nullptr);
}

TEST(TitleTutorialSteps, TheTutorialManagerMakesItsStepsWithTheBoundFactory) {
  // The repository is a singleton, so what is set here outlasts the test; the config is emptied
  // again at the end.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->setGameConfig(json(R"({"tutorialConfig":[{"id":7,"enable":1,"level":25,"data":{"tutorialType":"cookbook","level":25}}]})"));
  repository->setUser(json(R"({"id":1})"));
  auto injector = std::make_shared<inject::Injector>();
  // The engine's factory class is the key and the title's class the answer. The manager is handed
  // only the injector, so this mapping is what leads it to the cook-book step, and it has to stand
  // before the manager starts.
  injector->map(inject::reflection::classOf<vantrel::tutorial::TutorialStepsFactory>())
      .toSingleton(inject::reflection::classOf<PollekTutorialStepsFactory>());
  vantrel::tutorial::TutorialConstructor manager(injector.get());
  manager.eventDispatcher(std::make_shared<foundation::events::EventDispatcher>());
  manager.initialize(nullptr);
  manager.start();
  // Asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(manager.steps().size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<PollekTutorialCookbookSteps>(manager.steps()[0]), nullptr);
  // The steps are cleaned while the injector and the event bus still exist.
  for (const auto& step : manager.steps()) step->clean();
  injector->teardown();
  repository->setGameConfig(json("{}"));
}

// The open windows by name; the lock and the closing of everything counted.
class Dialogs : public vantrel::windows::dialogManager::DialogManager {
 public:
  // The first window in name order, not the one opened last: with DailyBonus and NEW_RECIPE_DIALOG
  // open it is DailyBonus. The lesson's tests need only null against not null.
  IDialogWindow* currentWindow() const override { return open.empty() ? nullptr : open.begin()->second.get(); }
  IDialogWindow* getWindow(const std::string& name) const override {
    auto it = open.find(name);
    return it == open.end() ? nullptr : it->second.get();
  }
  void lockAddDialogs() override {
    ++locks;
    DialogManager::lockAddDialogs();
  }
  void unlockAddDialogs() override {
    ++unlocks;
    DialogManager::unlockAddDialogs();
  }
  // Replaces the base's closing altogether: the map is emptied and no CLOSE_DIALOG event goes out,
  // so a step that calls this from its own close handler is not called again by it.
  void closeAll() override {
    ++closedAll;
    open.clear();
  }
  // Owns the windows; the bare pointers given out above hold until close() or closeAll() drops the
  // entry.
  std::map<std::string, std::shared_ptr<testsupport::InstantWindow>> open;
  int locks = 0, unlocks = 0, closedAll = 0;
};

class BlankView : public vantrel::tutorial::ITutorialView {
 public:
  bool hitBlocker(const foundation::geom::Point&) override { return false; }
};

// Notes the map-tutorial analytics instead of sending them.
class NotedCookbook : public PollekTutorialCookbookSteps {
 public:
  using PollekTutorialCookbookSteps::PollekTutorialCookbookSteps;
  void sendMapEvent(int, const std::string&) override {}
};

// Each test drives the lesson from two sides: open(), close() and event() send dialog events over
// the bus, and wait() moves the clock its delay runs on. The step is given plain pointers to the
// manager, view and dialogs, so these must outlive it.
struct CookbookLesson : ::testing::Test {
  void SetUp() override {
    tween::Tween::destroy();
    // Delayed calls now run on the fixture's own juggler, so time passes only in wait(). TearDown
    // has to unset it, since the juggler dies with the fixture.
    lumen::animation::Juggler::setCurrent(&juggler);
    makeStep();
  }
  // A new lesson on a new bus, waiting for its dialog.
  void makeStep() {
    using vantrel::tutorial::TutorialEvent;
    step.reset();
    dialogs.open.clear();
    manager.tutorialStarted = false;
    bus = std::make_shared<foundation::events::EventDispatcher>();
    // These two listeners play the manager's part: PREPARE raises its started flag and CLEAN
    // lowers it, which is how the tests see the lesson begin and end.
    bus->addEventListener(TutorialEvent::PREPARE, foundation::events::EventListener::lambda(
                                                      [this](foundation::events::Event&) { manager.tutorialStarted = true; }));
    bus->addEventListener(TutorialEvent::CLEAN, foundation::events::EventListener::lambda(
                                                    [this](foundation::events::Event&) { manager.tutorialStarted = false; }));
    step = std::make_shared<NotedCookbook>(entry("cookbook", 25));
    // The step gets its bus and its dialogs before it subscribes, so the first event finds both in
    // place.
    step->bind(&manager, &view, bus, nullptr);
    step->dialogManager(&dialogs);
    step->subscribe();
  }
  void TearDown() override {
    step.reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // Sends the event alone and leaves the map of open windows as it is.
  void event(const char* type, const std::string& name, std::shared_ptr<foundation::Object> params = nullptr) {
    DialogEvent e(type, std::make_shared<DialogQueueNode>(name, std::move(params), false));
    bus->dispatchEvent(e);
  }
  // Opens a window and says so, as the manager does.
  void open(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr) {
    auto node = std::make_shared<DialogQueueNode>(name, std::move(params), false);
    auto window = std::make_shared<testsupport::InstantWindow>();
    window->setNode(node);
    // The window is in the map before the event goes out, so a listener that looks it up by name
    // finds it.
    dialogs.open[name] = window;
    DialogEvent e(DialogEvent::OPEN_DIALOG, node);
    bus->dispatchEvent(e);
  }
  void close(const std::string& name) {
    // Erased before the event, so that at the last closing the listener already finds no current
    // window.
    dialogs.open.erase(name);
    event(DialogEvent::CLOSE_DIALOG, name);
  }
  void openRecipe(int level) {
    auto recipe = std::make_shared<vantrel::domain::CookBookRecipeItem>();
    recipe->level = level;
    open("NEW_RECIPE_DIALOG", std::make_shared<pollek::windows::NewRecipeWindowParams>(recipe));
  }
  // Time moves in whole steps of 0.02 s, so a wait is rounded up: wait(0.05f) makes three steps,
  // 0.06 s in all.
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) juggler.advanceTime(0.02f);
  }

  displaytest::LumenScene scene;
  lumen::animation::Juggler juggler;
  vantrel::tutorial::ITutorialManager manager;
  BlankView view;
  Dialogs dialogs;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  // Declared last and so destroyed first, before the bus, dialogs, view and manager it works with.
  std::shared_ptr<NotedCookbook> step;
};

TEST_F(CookbookLesson, OnlyTheNewRecipeOfItsOwnLevelArmsTheLesson) {
  close("SettingsDialog");
  open("SettingsDialog");
  // One level below the lesson's 25: the right dialog with the wrong recipe must not arm it.
  openRecipe(24);
  EXPECT_FALSE(step->armed());
  close("NEW_RECIPE_DIALOG");
  close("SettingsDialog");
  // Well past the tenth of a second an armed lesson would wait, so a start set off by mistake
  // would show.
  wait(0.3f);
  EXPECT_FALSE(step->active()) << "a closing before the recipe changes nothing";
  EXPECT_EQ(dialogs.locks, 0);
  EXPECT_EQ(dialogs.closedAll, 0);

  openRecipe(25);
  EXPECT_TRUE(step->armed());
  EXPECT_EQ(dialogs.locks, 1) << "nothing queues behind the recipe";
}

TEST_F(CookbookLesson, StartsATenthOfASecondAfterTheLastDialogClosesAndEndsOnTheCookBookOrTheSearch) {
  for (const char* ending : {"COOKBOOK_DIALOG", "FIND_RECIPE_DIALOG"}) {
    SCOPED_TRACE(ending);
    // Replaces the lesson SetUp made, and in the second pass the one that has already ended.
    makeStep();
    open("DailyBonus");
    openRecipe(25);
    close("NEW_RECIPE_DIALOG");
    wait(0.3f);
    EXPECT_FALSE(step->active()) << "another dialog is still open";
    close("DailyBonus");
    EXPECT_GE(dialogs.closedAll, 1);
    EXPECT_FALSE(step->active());
    wait(0.05f);
    EXPECT_FALSE(step->active()) << "not before its delay";
    // Brings the total to at least 0.16 s after the last closing, past the delay of 0.1 s.
    wait(0.1f);
    ASSERT_TRUE(step->active());
    EXPECT_TRUE(manager.tutorialStarted);

    event(DialogEvent::CREATE_DIALOG, "SettingsDialog");
    EXPECT_TRUE(step->active()) << "the settings do not move it on";
    // The counter runs on through both passes, so only its rise from here tells that this ending
    // unlocked the queue.
    const int unlocks = dialogs.unlocks;
    event(DialogEvent::CREATE_DIALOG, ending);
    EXPECT_FALSE(step->active());
    EXPECT_FALSE(manager.tutorialStarted);
    EXPECT_GT(dialogs.unlocks, unlocks);
    // Cleaned up: it hears no more dialogs.
    openRecipe(25);
    EXPECT_FALSE(step->armed());
  }
}

// The bubble with its block, button, background and text as the template
// would give them.
class PlacedMessage : public pollek::tutorial::PollekTutorialMessage {
 public:
  // The members below are built before this body runs, so the base's plain pointers receive
  // finished objects that this class owns.
  PlacedMessage() {
    _messageBlock = block.get();
    _button = button.get();
    _messageBg = background.get();
    _messageText = text.get();
  }
  std::shared_ptr<lumen::display::Sprite> block = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::display::Quad> button = std::make_shared<lumen::display::Quad>(80, 30);
  std::shared_ptr<lumen::display::Quad> background = std::make_shared<lumen::display::Quad>(400, 120);
  std::shared_ptr<lumen::text::TextField> text = std::make_shared<lumen::text::TextField>(300, 40, "Open it!");
};

TEST(TitleTutorialMessage, TheBlockIsPlacedByTheStepsDirection) {
  using vantrel::game::Direction;
  struct Case {
    const Direction* direction;
    bool ok;
    float x, y;
  };
  // TOP comes twice to show the button's share: with it visible the block sits 60 higher, at -310
  // instead of -250. RIGHT and no direction at all share one place, 0 and -54.
  const Case cases[] = {
      {Direction::LEFT, true, -610, -54},   {Direction::BOTTOM, true, -286, 184}, {Direction::TOP, true, -298, -310},
      {Direction::TOP, false, -298, -250},  {Direction::RIGHT, true, 0, -54},     {nullptr, false, 0, -54},
  };
  displaytest::LumenScene scene;
  auto message = std::make_shared<PlacedMessage>();
  // One message goes through all the cases, so each placement must replace the one before: x
  // returns from -298 to 0 between TOP and RIGHT.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction ? std::string(c.direction->name()) : "none");
    // Set before the direction, because the block is placed in that call and the TOP cases depend
    // on the button being visible or not.
    message->button->visible(c.ok);
    message->direction(c.direction);
    EXPECT_FLOAT_EQ(message->block->x(), c.x);
    EXPECT_FLOAT_EQ(message->block->y(), c.y);
  }
}

TEST(TitleTutorialMessage, TheTextIsCentredOnItsBackground) {
  displaytest::LumenScene scene;
  auto message = std::make_shared<PlacedMessage>();
  message->updateTextPosition();
  // The first check follows whatever height the field reports; the second pins the result: 120 / 2
  // - 40 / 2 = 60 - 20 = 40.
  EXPECT_FLOAT_EQ(message->text->y(), 120 * 0.5f - message->text->height() * 0.5f);
  EXPECT_FLOAT_EQ(message->text->y(), 40);
}

}  // namespace
