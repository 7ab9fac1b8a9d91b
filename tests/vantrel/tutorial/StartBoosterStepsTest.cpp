/*
 * Checks when the start booster lessons begin, how they end and which analytics they note, by
 * putting dialog events on a bus. A test sets up the user and the session's attempt count, makes a
 * subscribed step, then opens and closes dialogs and advances the juggler by hand to let delays
 * pass. The dialog manager records window requests instead of opening anything. Repository, tweens
 * and current juggler are shared by the whole process, so the fixture resets them around each
 * test. A separate test covers the factory's choice of step by lesson type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/tutorial/TutorialLog.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/tutorial/steps/TutorialBonusLocationOpenSteps.h"
#include "vantrel/tutorial/steps/TutorialLeaderboardSteps.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using namespace vantrel;
using namespace vantrel::tutorial;
using windows::dialogManager::DialogEvent;
using windows::dialogManager::DialogQueueNode;

// Counts the unlocks a step makes; opens no window of its own.
class CountingDialogs : public windows::dialogManager::DialogManager {
 public:
  // Still hands over to the base, so the manager's own state changes as it would without the
  // count.
  void unlockAddDialogs() override {
    ++unlocks;
    DialogManager::unlockAddDialogs();
  }
  // Turns a request into one comparable string: a buy window for startBomb asked for on top
  // becomes "BoosterShopTemplate startBomb top". Null params, or params of another type, fail the
  // cast and add no booster name.
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params, bool top) override {
    auto buy = std::dynamic_pointer_cast<windows::dialogManager::dialogWindowParams::BoosterBuyWindowParams>(params);
    requests.push_back(name + (buy ? " " + buy->boosterName : std::string()) + (top ? " top" : ""));
  }
  int unlocks = 0;
  std::vector<std::string> requests;
};

class BlankView : public ITutorialView {
 public:
  bool hitBlocker(const foundation::geom::Point&) override { return false; }
};

// Notes the map-tutorial analytics descriptions instead of sending them.
template <class Step>
class Noted : public Step {
 public:
  using Step::Step;
  void sendMapEvent(int, const std::string& description) override { events.push_back(description); }
  // Counts by ending: of "Pick_Done" the last five characters are compared. The length test has to
  // come first, because for a shorter text size() - 5 would wrap round to a huge position and
  // compare would throw.
  int done() const {
    int n = 0;
    for (const auto& e : events) n += e.size() > 5 && e.compare(e.size() - 5, 5, "_Done") == 0;
    return n;
  }
  std::vector<std::string> events;
};

struct StartBoosterFixture : ::testing::Test {
  // Clears tweens left from earlier before the new juggler becomes current, so that nothing old
  // runs on it.
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    // The plain manager's flag is driven from here: PREPARE raises it and CLEAN lowers it, so the
    // tests can read it as "a lesson holds the screen" apart from whether the step is active.
    bus->addEventListener(TutorialEvent::PREPARE, foundation::events::EventListener::lambda(
                                                      [this](foundation::events::Event&) { manager.tutorialStarted = true; }));
    bus->addEventListener(TutorialEvent::CLEAN, foundation::events::EventListener::lambda(
                                                    [this](foundation::events::Event&) { manager.tutorialStarted = false; }));
    game::controllers::StartBoostersController::USE_ATTEMPT().clear();
    repository()->sesionAttempt = 0;
  }
  void TearDown() override {
    tween::Tween::destroy();
    // The juggler is a member of the fixture and dies with it, so the global pointer must not keep
    // its address.
    lumen::animation::Juggler::setCurrent(nullptr);
    repository()->sesionAttempt = 0;
  }
  static domain::M3Repository* repository() { return domain::M3Repository::getInstance(); }

  // Replaces the user as a whole, also in the middle of a test. user(1, 3) owns one startBomb and
  // has three attempts at level 3.
  void user(int owned, int attempts) {
    repository()->setUser(misc::JsonCodec::jsonDecode(
        R"({"id":1,"boosters":{"startBomb":)" + std::to_string(owned) + R"(},"levels":[{"level":3,"attempts":)" +
        std::to_string(attempts) + "}]}"));
  }

  // Builds a config with one level 3 lesson of one action and connects the step to the fixture.
  // Subscribing comes last, since from then on an event may reach the step and it needs its
  // manager, view and dialogs. The replay text is pasted into the JSON as it is, so it is either
  // empty or ends with its comma.
  template <class Step>
  std::shared_ptr<Noted<Step>> make(const std::string& type, const std::string& replay = R"("replay":2,)",
                                    const std::string& action = "actionStartBooster") {
    domain::tutorial::TutorialConfig config(misc::JsonCodec::jsonDecode(
        R"([{"enable":1,"level":3,"data":{"tutorialType":")" + type + R"(","level":3,)" + replay +
        R"("actions":[{"actionId":1,"actionType":")" + action + R"(","booster":"startBomb","analyticsKey":"Pick"}]}}])"));
    auto step = std::make_shared<Noted<Step>>(config.listData().at(0));
    step->bind(&manager, &view, bus, nullptr);
    step->dialogManager(&dialogs);
    step->subscribe();
    return step;
  }

  // Only announces a dialog on the bus; no window exists. The level travels in the params, and
  // that is what a lesson can compare with its own.
  void open(int level, const std::string& name = "GameStartTemplate") {
    auto params = std::make_shared<windows::dialogManager::dialogWindowParams::LevelStartWindowParams>(
        nullptr, level, nullptr, windows::dialogManager::dialogWindowParams::Requirements{}, "");
    DialogEvent event(DialogEvent::OPEN_DIALOG, std::make_shared<DialogQueueNode>(name, params, false));
    bus->dispatchEvent(event);
  }
  void close() {
    DialogEvent event(DialogEvent::CLOSE_DIALOG, std::make_shared<DialogQueueNode>("GameStartTemplate", nullptr, false));
    bus->dispatchEvent(event);
  }
  void select() {
    TutorialEvent event(steps::TutorialMapDialogSteps::START_BOOSTER_SELECTED);
    bus->dispatchEvent(event);
  }
  // Moves the juggler alone, in steps of 0.05: a wait of 1.1 takes about 22 steps and ends just
  // past the lesson's delay of one second.
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) juggler.advanceTime(0.05f);
  }
  // Whether the lesson starts at this dialog; closes it again either way.
  template <class Step>
  bool playsAt(Noted<Step>& step, int level) {
    open(level);
    wait(1.1f);
    // Read before the dialog closes, because closing ends a running lesson.
    const bool playing = step.active();
    close();
    return playing;
  }

  lumen::animation::Juggler juggler;
  ITutorialManager manager;
  BlankView view;
  CountingDialogs dialogs;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
};

TEST_F(StartBoosterFixture, TheFirstLessonPlaysOnlyBeforeTheFirstAttemptWithTheBoosterAtItsLevel) {
  struct Case {
    const char* name;
    int owned, attempts, dialogLevel;
    bool plays;
  };
  // Only the first row meets all three conditions; each of the others breaks exactly one, so a
  // failure points at the condition that was missed.
  for (const Case& c : {Case{"first attempt", 1, 0, 3, true}, Case{"second attempt", 1, 1, 3, false},
                        Case{"no booster", 0, 0, 3, false}, Case{"another level", 1, 0, 4, false}}) {
    SCOPED_TRACE(c.name);
    user(c.owned, c.attempts);
    auto step = make<steps::TutorialStartBoosterSteps>("startBooster");
    EXPECT_EQ(playsAt(*step, c.dialogLevel), c.plays);
    EXPECT_FALSE(manager.tutorialStarted);
    EXPECT_EQ(step->done(), 0);  // closing the dialog ends it without "_Done"
    // The lesson does not listen again once it has played.
    EXPECT_EQ(bus->hasEventListener(DialogEvent::OPEN_DIALOG), !c.plays);
    // The bus serves all the rows: a listener left by this step would spoil the next row's check
    // for OPEN_DIALOG.
    step->clean();
  }
}

TEST_F(StartBoosterFixture, SelectingTheBoosterEndsTheLessonWithOneDone) {
  user(1, 0);
  auto step = make<steps::TutorialStartBoosterSteps>("startBooster");
  open(3);
  // The tutorial is already claimed while the action still waits, so the manager's flag and the
  // step's active state differ for that second.
  EXPECT_TRUE(manager.tutorialStarted);
  EXPECT_FALSE(step->active());  // the action waits a second
  wait(1.1f);
  ASSERT_TRUE(step->active());
  // Both ways of finishing are used in turn, yet the events below hold a single "Pick_Done": the
  // second report has to be swallowed.
  step->analyticsSendDoneStep();  // the message's close button, then the selection
  select();
  EXPECT_FALSE(step->active());
  EXPECT_FALSE(manager.tutorialStarted);
  EXPECT_EQ(step->events, (std::vector<std::string>{"LevelStart", "Pick", "Pick_Done"}));
  EXPECT_GE(dialogs.unlocks, 1);
  for (const char* type : {DialogEvent::OPEN_DIALOG, DialogEvent::CLOSE_DIALOG,
                           steps::TutorialMapDialogSteps::START_BOOSTER_SELECTED})
    EXPECT_FALSE(bus->hasEventListener(type)) << type;
}

TEST_F(StartBoosterFixture, ClosingTheDialogBeforeTheDelayCancelsTheStart) {
  user(1, 0);
  auto step = make<steps::TutorialStartBoosterSteps>("startBooster");
  open(3);
  close();
  // Outlasts the delay of one second, so a start that was not cancelled would be active by now.
  wait(1.5f);
  EXPECT_FALSE(step->active());
  EXPECT_FALSE(manager.tutorialStarted);
}

TEST_F(StartBoosterFixture, TheReminderPlaysEveryReplayLevelStartsAndOncePerStart) {
  user(1, 3);
  auto step = make<steps::TutorialStartBoosterReminderSteps>("startBoosterReminder", R"("replay":2,)",
                                                             "actionStartBoosterReminder");
  std::vector<int> played;
  // Seven level starts with a replay of 2 give 2, 4 and 6. A count of 0 divides by 2 as well but
  // must not play.
  for (int count = 0; count <= 6; ++count) {
    repository()->sesionAttempt = count;
    if (playsAt(*step, 3)) played.push_back(count);
    if (count == 2) {
      EXPECT_FALSE(playsAt(*step, 3)) << "the dialog opened twice for one level start";
    }
  }
  EXPECT_EQ(played, (std::vector<int>{2, 4, 6}));
  // Each showing was ended by closing the dialog, which sends no "_Done".
  EXPECT_EQ(step->done(), 0);
  EXPECT_TRUE(bus->hasEventListener(DialogEvent::OPEN_DIALOG));  // listens for the next start
  // The close listener belongs to a running lesson; between two showings only the open listener
  // stays.
  EXPECT_FALSE(bus->hasEventListener(DialogEvent::CLOSE_DIALOG));
}

TEST_F(StartBoosterFixture, AReplayBelowOneCountsAsOne) {
  user(1, 3);
  // Covers a missing key, zero and a negative number. Each must play at starts 1 and 2 in a row,
  // as a replay of 1 would.
  for (const std::string& replay : {std::string(), std::string(R"("replay":0,)"), std::string(R"("replay":-3,)")}) {
    SCOPED_TRACE(replay);
    auto step = make<steps::TutorialStartBoosterReminderSteps>("startBoosterReminder", replay,
                                                               "actionStartBoosterReminder");
    repository()->sesionAttempt = 1;
    EXPECT_TRUE(playsAt(*step, 3));
    repository()->sesionAttempt = 2;
    EXPECT_TRUE(playsAt(*step, 3));
    step->clean();
  }
}

TEST_F(StartBoosterFixture, TheBuyOfferPlaysOnlyWithoutTheBoosterAndOncePerStart) {
  auto step = make<steps::TutorialStartBoosterBuySteps>("startBoosterBuy", R"("replay":1,)", "actionStartBoosterBuy");
  user(1, 0);
  repository()->sesionAttempt = 1;
  open(3);
  EXPECT_FALSE(step->active());  // owns one

  // The attempt count stays at 1: an opening refused because the booster was owned must not use up
  // the offer for this level start.
  user(0, 0);
  open(3);
  EXPECT_TRUE(step->active());  // at once, no delay
  EXPECT_EQ(dialogs.requests, std::vector<std::string>{"BoosterShopTemplate startBomb top"});
  // The shop opening over it ends the offer shortly after, with its "_Done".
  open(3, "BoosterShopTemplate");
  // The end comes a moment after the shop opens and not within the event, so the juggler has to
  // move before the check.
  wait(0.1f);
  EXPECT_FALSE(step->active());
  EXPECT_EQ(step->done(), 1);
  EXPECT_FALSE(manager.tutorialStarted);

  open(3);
  EXPECT_FALSE(step->active());  // the same level start
  // A new count is a new level start, which makes the offer available again.
  repository()->sesionAttempt = 2;
  open(3);
  EXPECT_TRUE(step->active());
  close();
  EXPECT_FALSE(step->active());
  EXPECT_EQ(step->done(), 1);  // closing sends none
}

TEST_F(StartBoosterFixture, AnActionOutsideTheTableIsDroppedWithALoggedError) {
  // In place before the step is made, so the error is caught whenever the unknown action type is
  // met.
  tutorialtest::LogLines log;
  user(1, 0);
  auto step = make<steps::TutorialStartBoosterSteps>("startBooster", "", "actionTeleport");
  open(3);
  EXPECT_TRUE(step->actionQueue().empty());
  EXPECT_TRUE(log.has("Tutorial action not made, dropped: actionTeleport"));
  wait(1.1f);
  // Nothing to run: the step ends instead of holding every other tutorial back.
  EXPECT_FALSE(step->active());
  EXPECT_FALSE(manager.tutorialStarted);
}

// Needs no fixture, as the steps are only made and never bound or subscribed.
TEST(StartBoosterFactory, MakesTheMapLessonsByType) {
  TutorialStepsFactory factory;
  auto made = [&](const std::string& type) {
    domain::tutorial::TutorialConfig config(misc::JsonCodec::jsonDecode(
        R"([{"enable":1,"level":3,"data":{"tutorialType":")" + type + R"(","level":3,"actions":[]}}])"));
    return factory.createStep(config.listData().at(0));
  };
  // The cast also accepts derived classes, so this proves the family of the step and not which of
  // its lessons was made.
  for (const char* type : {"startBooster", "startBoosterReminder", "startBoosterBuy"})
    EXPECT_NE(std::dynamic_pointer_cast<steps::TutorialStartBoosterSteps>(made(type)), nullptr) << type;
  EXPECT_NE(std::dynamic_pointer_cast<steps::TutorialLeaderboardSteps>(made("leaderboard")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<steps::TutorialBonusLocationOpenSteps>(made("bonusLocationOpen")), nullptr);
  // A type the factory does not know gives null and no default step, so a caller has to check the
  // result.
  EXPECT_EQ(made("cookbook"), nullptr) << "the title's";
}

}  // namespace
