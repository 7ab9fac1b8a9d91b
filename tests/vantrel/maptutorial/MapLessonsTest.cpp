/*
 * Plays the map lessons from start to end and checks what the player could touch, see and hear,
 * and what was reported. A test makes a step from one of the JSON entries, triggers it through a
 * dialog or a bus event, and moves time on with run(). The step then answers over the shared bus
 * and draws on the tutorial view, where blocked() tells the hole from the covered rest of the
 * screen. Times add up across the calls of a test, so a changed run() moves the later checks
 * against the delays they rely on. The closing checks look for the exact list of analytics events
 * and, in several tests, for listeners left on the bus.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MapLessonFixture.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/steps/TutorialBonusLocationOpenSteps.h"
#include "vantrel/tutorial/steps/TutorialLeaderboardSteps.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"

namespace maplesson {

// Defines what INJECT_DECLARE announces in the fixture header, so it belongs in one source file
// only, and outside the unnamed namespace because the class is a member of maplesson.
INJECT_CLASS(SelectingStartDialog, "tests.maplesson.SelectingStartDialog",
             "com.tramlo.pollek.windows.PollekLevelStartDialog", "{}")
    .ctor<>();

namespace {

using vantrel::tutorial::steps::TutorialBonusLocationOpenSteps;
using vantrel::tutorial::steps::TutorialLeaderboardSteps;
using vantrel::tutorial::steps::TutorialStartBoosterReminderSteps;
using vantrel::tutorial::steps::TutorialStartBoosterSteps;
using vantrel::windows::dialogManager::DialogEvent;

// The action's id and key make up its analytics names: id 1 with "Pick" is reported as "01_Pick"
// and, when completed, "01_Pick_Done".
const char* const START_BOOSTER =
    R"({"enable":1,"level":3,"data":{"tutorialType":"startBooster","level":3,"actions":[{"actionId":1,
        "actionType":"actionStartBooster","booster":"makeSuper","analyticsKey":"Pick",
        "dialogData":{"show":true,"direction":"TOP"}}]}})";
// The replay value of 2 goes with the sesionAttempt of 2 that the reminder test sets before it
// opens the dialog.
const char* const REMINDER =
    R"({"enable":1,"level":3,"data":{"tutorialType":"startBoosterReminder","level":3,"replay":2,"actions":[{"actionId":1,
        "actionType":"actionStartBoosterReminder","booster":"makeSuper","analyticsKey":"Remind",
        "dialogData":{"show":true,"direction":"TOP"}}]}})";
// Three actions played in the order of the list. Their ids number the reports, so a skipped action
// leaves a gap, such as 01 followed by 03.
const char* const LEADERBOARD =
    R"({"enable":1,"level":9,"data":{"tutorialType":"leaderboard","level":9,"actions":[
        {"actionId":1,"actionType":"actionLeaderboardStart","analyticsKey":"Start","dialogData":{"show":true,"cellX":-450,"cellY":100}},
        {"actionId":2,"actionType":"actionLeaderboardReward","analyticsKey":"Reward","dialogData":{"show":true,"cellY":60}},
        {"actionId":3,"actionType":"actionLeaderboardInfo","analyticsKey":"Info","dialogData":{"show":true,"cellY":-200}}]}})";
// Bound to step 1001, not to a level. A popup for location 1001 arms the lesson and one for 1002
// does not.
const char* const BONUS_LOCATION =
    R"({"enable":1,"step":1001,"data":{"tutorialType":"bonusLocationOpen","actions":[{"actionId":1,
        "actionType":"actionBonusLocationOpen","analyticsKey":"Open","dialogData":{"show":true,"cellX":200,"cellY":-250}}]}})";

// Reaches the connection the leaderboard lesson waits for.
class ConnectedLeaderboard : public TutorialLeaderboardSteps {
 public:
  using TutorialLeaderboardSteps::TutorialLeaderboardSteps;
  // Starts offline, so a step made by the fixture stays idle until a test sets this.
  bool connected = false;

 protected:
  bool online() const override { return connected; }
};

using vantrel::ui::field::lumenImp::items::StartBoosterTile;

struct StartDialogLessons : MapLessonTest {
  // The 0.6 s bring the dialog up but stop short of the action's start at 1 s, so the caller still
  // sees the lesson in its waiting phase.
  SelectingStartDialog* openStart(int level) {
    manager->createWindow(DialogList::GAME_START, startParams(level));
    run(0.6);
    return open<SelectingStartDialog>(DialogList::GAME_START);
  }
};

TEST_F(StartDialogLessons, TheLessonHolesTheTileOfTheRealStartDialogAndEndsWhenThePlayerPicksIt) {
  auto step = make<TutorialStartBoosterSteps>(START_BOOSTER);
  auto* dialog = openStart(3);
  ASSERT_NE(dialog, nullptr);
  StartBoosterTile* tile = dialog->getBoosterTile("makeSuper");
  ASSERT_NE(tile, nullptr);
  // The lesson has prepared but its action has not begun, and the dialog is held so that the
  // player cannot pick a tile early.
  EXPECT_TRUE(tutorial.tutorialStarted);
  EXPECT_FALSE(dialog->touchable) << "held until the hole shows";

  // Now 1.2 s after the opening, past the action's start at 1 s, so the hole and the hand are
  // there.
  run(0.6);
  EXPECT_TRUE(dialog->touchable);
  const Point onTile = centre(tile);
  EXPECT_FALSE(blocked(onTile));
  EXPECT_TRUE(blocked(Point(20, 20)));
  EXPECT_TRUE(view->helpersHand()->shown());
  EXPECT_EQ(view->helpersHand()->animation(), "tap");
  EXPECT_TRUE(view->message()->showed());
  EXPECT_EQ(view->message()->text(), vantrel::resources::T::text("tutorial_group0_startBooster_makeSuper"));
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "5_Magi_ball_appear"), 1);

  // The touch goes through the hole to the tile, the dialog dispatches START_BOOSTER_SELECTED, and
  // the step ends within that dispatch. No time has to pass before the checks below.
  touch(onTile);
  EXPECT_TRUE(tile->selected());
  EXPECT_FALSE(tutorial.tutorialStarted);
  EXPECT_FALSE(blocked(Point(20, 20)));
  EXPECT_EQ(tutorialEvents("Tutorial:MapstartBooster_"),
            (std::vector<std::string>{"00_LevelStart", "01_Pick", "01_Pick_Done"}));
  EXPECT_FALSE(listens(DialogEvent::OPEN_DIALOG)) << "the first lesson plays once per run";
  EXPECT_FALSE(listens(DialogEvent::CLOSE_DIALOG));
  EXPECT_FALSE(listens(vantrel::graphics::M3GameEvent::START_BOOSTER_SELECTED));
}

TEST_F(StartDialogLessons, ClosingTheStartDialogDuringTheLessonEndsItWithoutDoneAndLeavesTheDialogsFree) {
  // Closed before the action's 1 s start and while it runs (the close takes 0.3 s).
  for (double closeAt : {0.2, 1.5}) {
    SCOPED_TRACE(closeAt);
    // Gives each round a level 3 without attempts, so the second one starts from the same data as
    // the first.
    user(R"({"boosters":{"makeSuper":2},"levels":[{"level":3,"attempts":0}]})");
    auto step = make<TutorialStartBoosterSteps>(START_BOOSTER);
    // Empties the record before the dialog opens, so a round sees its own events only.
    analytics->designs.clear();
    manager->createWindow(DialogList::GAME_START, startParams(3));
    run(closeAt);
    manager->closeAll();
    run(0.5);
    EXPECT_FALSE(tutorial.tutorialStarted);
    // The action had started at 1 s: its start is reported, its end is not.
    const std::vector<std::string> reported =
        closeAt < 1 ? std::vector<std::string>{"00_LevelStart"} : std::vector<std::string>{"00_LevelStart", "01_Pick"};
    EXPECT_EQ(tutorialEvents("Tutorial:MapstartBooster_"), reported);
    EXPECT_FALSE(blocked(Point(20, 20)));
    // A lesson locks the manager against new windows, so opening an unrelated one shows that the
    // lock went with the lesson.
    manager->createWindow("DailyBonusTemplate");
    EXPECT_NE(manager->getWindow("DailyBonusTemplate"), nullptr) << "adding is unlocked";
    manager->closeAll();
    run(0.5);
    // The next round makes its own step, and one kept from this round would hear the same dialog
    // open.
    steps.clear();
  }
}

TEST_F(StartDialogLessons, TheReminderPulseOfTheTileStopsWhenThePlayerPicksIt) {
  // Set before the step and the dialog exist, since the reminder depends on the attempts in this
  // session.
  m3->sesionAttempt = 2;
  auto step = make<TutorialStartBoosterReminderSteps>(REMINDER);
  auto* dialog = openStart(3);
  ASSERT_NE(dialog, nullptr);
  auto* icon = dialog->getBoosterTile("makeSuper")->icon();
  ASSERT_NE(icon, nullptr);
  // Read 0.6 s after the opening, before the action starts, so it is the size of the icon at rest.
  const float rest = icon->scaleX();
  run(0.6);
  ASSERT_TRUE(step->active());
  // A quarter of a second into the pulse the icon is larger than at rest, which a check right at
  // the start could miss.
  run(0.25);
  EXPECT_GT(icon->scaleX(), rest) << "pulsing";
  EXPECT_FALSE(blocked(centre(icon))) << "the reminder draws no blocker";

  touch(centre(dialog->getBoosterTile("makeSuper")));
  EXPECT_FALSE(step->active());
  // Taken right after the pick, not compared with the resting size: the tween is dropped where it
  // stands. Were it still running, 0.3 s would change the scale.
  const float stopped = icon->scaleX();
  run(0.3);
  EXPECT_FLOAT_EQ(icon->scaleX(), stopped) << "the tween went with the action";
  EXPECT_EQ(tutorialEvents("Tutorial:MapstartBoosterReminder_"),
            (std::vector<std::string>{"00_LevelStart", "01_Remind", "01_Remind_Done"}));
}

struct LeaderboardLesson : MapLessonTest {
  std::shared_ptr<ConnectedLeaderboard> step;
  // The step starts only if the level that just ended is its own and was won for the first time,
  // so level 9 is entered as the ended one before the step is made.
  void SetUp() override {
    MapLessonTest::SetUp();
    auto& result = m3->levelResult();
    result.endedLevel(m3->user()->findLevel(9));
    step = make<ConnectedLeaderboard>(LEADERBOARD);
  }
  // The fixture's own reference is released first, otherwise clearing `steps` in the base would
  // leave this step alive and listening while the windows close.
  void TearDown() override {
    StandInLeaderboard::withReward = true;
    step.reset();
    MapLessonTest::TearDown();
  }
  void mapWindowsAdded() {
    vantrel::tutorial::TutorialEvent event(vantrel::tutorial::TutorialEvent::MAP_WINDOWS_ADDED);
    bus->dispatchEvent(event);
  }
  void closeAll() {
    // Closing takes 0.3 s, so after half a second the manager has no window left and has announced
    // it.
    manager->closeAll();
    run(0.5);
  }
};

TEST_F(LeaderboardLesson, WaitsForTheConnectionAndTheLastDialogThenLeadsFromTheRatingButtonToTheInfoButton) {
  // Shows each condition holding the lesson back in turn: first an open dialog, then the missing
  // connection, then again an open dialog. The map's event is sent only once, and the step
  // remembers it until the last window closes.
  manager->createWindow("DailyBonusTemplate");
  run(0.5);
  mapWindowsAdded();
  EXPECT_FALSE(step->active()) << "a dialog is open";
  closeAll();
  EXPECT_FALSE(step->active()) << "offline";
  step->connected = true;
  manager->createWindow("DailyBonusTemplate");
  run(0.5);
  EXPECT_FALSE(step->active());
  closeAll();
  ASSERT_TRUE(step->active()) << "started at the last closed dialog";

  // The rating button: circled, with the message.
  auto* rating = menu->rating.get();
  // The button lies in the hole, while the middle of the map is covered.
  EXPECT_FALSE(blocked(centre(rating)));
  EXPECT_TRUE(blocked(Point(600, 360)));
  EXPECT_TRUE(view->message()->showed());
  EXPECT_EQ(view->message()->text(), vantrel::resources::T::text("tutorial_group0_leaderboard_actionLeaderboardStart"));
  ASSERT_EQ(view->arrows().size(), 1u);

  // The tap passes through the hole to the button's own listener, which opens the map menu. That
  // opening ends the first action.
  tap(rating);
  auto* board = open<StandInMapMenuDialog>(DialogList::MAP_MENU_DIALOG);
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(view->message()->showed()) << "hidden at once";
  // The index runs down through the three actions: 1 while the reward action waits, 0 once it
  // runs, and -1 when the info action has its turn.
  EXPECT_EQ(step->actionIndex(), 1) << "the reward action waits 0.5 s";
  run(0.45);
  EXPECT_EQ(step->actionIndex(), 1);
  // Together 0.55 s, just past the 0.5 s wait, after 0.45 s had shown that nothing starts early.
  run(0.1);
  EXPECT_EQ(step->actionIndex(), 0);
  // The action itself turns the menu from SETTINGS to RATING, picks the world top and scrolls to
  // the row once, because the dialog was opened without asking for a tab.
  EXPECT_EQ(board->tab, "RATING");
  EXPECT_TRUE(board->worldTop);
  EXPECT_EQ(board->scrolls, 1);
  run(0.65);
  auto* reward = board->getRevardItem();
  EXPECT_FALSE(blocked(centre(reward)));
  EXPECT_TRUE(blocked(Point(20, 20)));
  EXPECT_TRUE(view->message()->showed());

  // The reward action ends on a touch anywhere, even on the covered part, and the info action
  // follows at once. That one ends through its button.
  touch(Point(20, 20));
  auto* info = board->getButtonInfo();
  EXPECT_FALSE(blocked(centre(info)));
  EXPECT_TRUE(blocked(Point(20, 20)));
  tap(info);
  EXPECT_FALSE(tutorial.tutorialStarted);
  EXPECT_EQ(tutorialEvents("Tutorial:Mapleaderboard_"),
            (std::vector<std::string>{"00_LevelStart", "01_Start", "01_Start_Done", "02_Reward", "02_Reward_Done",
                                      "03_Info", "03_Info_Done"}));
  // Any of these events would start the lesson again if the step still listened for them.
  for (const char* type : {DialogEvent::OPEN_DIALOG, DialogEvent::CLOSE_DIALOG,
                           vantrel::tutorial::TutorialEvent::MAP_WINDOWS_ADDED,
                           vantrel::tutorial::TutorialEvent::MAP_STATE_STOP})
    EXPECT_FALSE(listens(type)) << type << ": once per run";
}

// The game's map menu dialog, opened on its settings tab by the rating button.
struct LeaderboardOverTheMapMenu : LeaderboardLesson {
  void SetUp() override {
    LessonDialogsHelper::realMapMenu = true;
    LeaderboardLesson::SetUp();
  }
  // The base closes the real dialog first. The flag is static, so it is turned off for the tests
  // of other fixtures.
  void TearDown() override {
    LeaderboardLesson::TearDown();
    LessonDialogsHelper::realMapMenu = false;
  }
};

TEST_F(LeaderboardOverTheMapMenu, TheLessonTurnsTheMenuToTheWorldTopAndHighlightsItsRewardRowThenTheInfoButton) {
  using vantrel::ui::menu::MapMenuDialog;
  step->connected = true;
  mapWindowsAdded();
  ASSERT_TRUE(step->active());
  tap(menu->rating.get());
  auto* dialog = open<MapMenuDialog>(DialogList::MAP_MENU_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->currentTab(), "SETTINGS");
  // Held by a nearly clear blocker while the menu opens.
  run(0.45);
  // The blocker is almost invisible but still takes touches, so the player cannot change the tab
  // before the lesson does.
  EXPECT_GT(view->viewBlocker()->alpha(), 0.f);
  EXPECT_LE(view->viewBlocker()->alpha(), 0.05f);
  EXPECT_TRUE(blocked(Point(640, 360)));
  run(0.1);
  EXPECT_EQ(dialog->currentTab(), "RATING");
  ASSERT_NE(dialog->getLeaderboardTab(), nullptr);
  // The real dialog shows the friends' list first, and its reward row belongs to the world top, so
  // the lesson has to switch the list as well as the tab.
  EXPECT_TRUE(dialog->leaderboardTab().worldTop());
  run(0.65);
  auto* reward = dialog->getLeaderboardTab()->getRevardItem();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(blocked(centre(reward)));
  // A point 70 above the row's centre is covered, so the hole follows the single row and not the
  // whole list.
  EXPECT_TRUE(blocked(Point(centre(reward).x, centre(reward).y - 70))) << "the row above it";
  EXPECT_EQ(view->message()->text(), vantrel::resources::T::text("tutorial_group0_leaderboard_actionLeaderboardReward"));

  touch(Point(20, 20));
  auto* info = dialog->getLeaderboardTab()->getButtonInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(blocked(centre(info)));
  tap(info);
  EXPECT_FALSE(step->active());
  EXPECT_EQ(open<MapMenuDialog>(DialogList::MAP_MENU_DIALOG), dialog) << "the info button leaves the menu open";
  EXPECT_EQ(tutorialEvents("Tutorial:Mapleaderboard_"),
            (std::vector<std::string>{"00_LevelStart", "01_Start", "01_Start_Done", "02_Reward", "02_Reward_Done",
                                      "03_Info", "03_Info_Done"}));
}

// The dialog alone: the tab it is asked for, its buttons, its texts.
TEST_F(LeaderboardOverTheMapMenu, TheMenuOpensOnTheAskedTabAndItsButtonsSwitchAndCloseIt) {
  using vantrel::ui::menu::MapMenuDialog;
  using vantrel::resources::T;
  struct Case {
    const char* asked;
    const char* shown;
  };
  // A known name opens its tab. A name that is no tab, like QUESTS, and a window without
  // parameters both fall back to SETTINGS.
  for (const Case& c : {Case{"RATING", "RATING"}, Case{"MAIL", "MAIL"}, Case{"QUESTS", "SETTINGS"}, Case{nullptr, "SETTINGS"}}) {
    SCOPED_TRACE(c.asked ? c.asked : "no parameters");
    manager->createWindow(DialogList::MAP_MENU_DIALOG, c.asked ? std::make_shared<P::MapMenuDialogParams>(c.asked) : nullptr);
    run(0.6);
    auto* dialog = open<MapMenuDialog>(DialogList::MAP_MENU_DIALOG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentTab(), c.shown);
    for (const auto& tab : MapMenuDialog::tabs()) {
      auto* panel = dialog->getNamedObject(tab.panel);
      ASSERT_NE(panel, nullptr) << tab.panel;
      // Compares every panel with the expected tab, so one left visible behind the right one is
      // caught too.
      EXPECT_EQ(panel->visible(), std::string(tab.name) == c.shown) << tab.name;
      EXPECT_EQ(dialog->getTextField(std::string(tab.button) + ".tfLabel")->text(), T::text(tab.label));
    }
    // The leaderboard exists for a lesson only while its tab shows, which is why a step has to
    // cope with null here.
    EXPECT_EQ(dialog->getLeaderboardTab() != nullptr, std::string(c.shown) == "RATING");
    // The next case needs a newly made dialog, since the tab is chosen as it opens.
    closeAll();
  }

  manager->createWindow(DialogList::MAP_MENU_DIALOG, std::make_shared<P::MapMenuDialogParams>("SETTINGS"));
  run(0.6);
  auto* dialog = open<MapMenuDialog>(DialogList::MAP_MENU_DIALOG);
  ASSERT_NE(dialog, nullptr);
  tap(dialog->getNamedObject("PopupCanvas.TabRating"));
  EXPECT_EQ(dialog->currentTab(), "RATING");
  // The friends' list first; the reward row belongs to the world top.
  EXPECT_EQ(dialog->getLeaderboardTab()->getRevardItem(), nullptr);
  // True asks for the world top, and only that list has the reward row.
  dialog->getLeaderboardTab()->selectTab(true);
  EXPECT_NE(dialog->getLeaderboardTab()->getRevardItem(), nullptr);
  tap(dialog->getNamedObject("PopupCanvas.ButtonClose"));
  run(0.6);
  EXPECT_EQ(open<MapMenuDialog>(DialogList::MAP_MENU_DIALOG), nullptr);
}

TEST_F(LeaderboardLesson, StartsOnlyAfterTheFirstCompletionOfItsLevel) {
  struct Case {
    const char* name;
    const char* levels;
    // The level entered as just ended, which must be one of those in `levels` for findLevel to
    // find it.
    int ended;
    bool starts;
  };
  const Case cases[] = {
      {"first completion", R"([{"level":9,"completed":1}])", 9, true},
      {"won a second time", R"([{"level":9,"completed":2}])", 9, false},
      {"another level", R"([{"level":8,"completed":1}])", 8, false},
      {"not won", R"([{"level":9,"completed":0}])", 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user(std::string(R"({"levels":)") + c.levels + "}");
    // Looked up again after user(), because the result has to refer to the level of the new user
    // and not of the replaced one.
    m3->levelResult().endedLevel(m3->user()->findLevel(c.ended));
    // In the first round the step from SetUp is still listening too, but it stays offline and does
    // not start.
    step = make<ConnectedLeaderboard>(LEADERBOARD);
    step->connected = true;
    mapWindowsAdded();
    EXPECT_EQ(step->active(), c.starts);
    // A lesson left running would keep its blocker and its started flag into the next case.
    if (step->active()) step->skipTutorial();
    steps.clear();
  }
}

TEST_F(LeaderboardLesson, WithoutARewardRowTheRewardActionEndsAtOnce) {
  // Set before the tap, because the reward action asks for the row soon after the menu has opened.
  StandInLeaderboard::withReward = false;
  step->connected = true;
  mapWindowsAdded();
  ASSERT_TRUE(step->active());
  tap(menu->rating.get());
  run(0.55);
  EXPECT_EQ(step->actionIndex(), -1) << "on to the info action";
  auto* board = open<StandInMapMenuDialog>(DialogList::MAP_MENU_DIALOG);
  EXPECT_FALSE(blocked(centre(board->getButtonInfo())));
  // Nothing is reported for action 02, neither start nor end, and 03 has no "_Done" because the
  // test stops while the info action still waits for its button.
  EXPECT_EQ(tutorialEvents("Tutorial:Mapleaderboard_"),
            (std::vector<std::string>{"00_LevelStart", "01_Start", "01_Start_Done", "03_Info"}));
}

TEST_F(LeaderboardLesson, SkippingDuringTheStartActionLeavesNothingListeningForTheLeaderboard) {
  step->connected = true;
  mapWindowsAdded();
  ASSERT_TRUE(step->active());
  // Skipping clears the drawing and the listeners but does not count as done, so the report stops
  // at "01_Start".
  step->skipTutorial();
  EXPECT_FALSE(listens(DialogEvent::OPEN_DIALOG));
  tap(menu->rating.get());
  // Three times the reward action's 0.5 s wait, so a delayed start left behind by the skipped
  // lesson would show by now.
  run(1.5);
  EXPECT_NE(open<StandInMapMenuDialog>(DialogList::MAP_MENU_DIALOG), nullptr);
  EXPECT_FALSE(blocked(Point(20, 20))) << "nothing drawn";
  EXPECT_FALSE(step->active());
  EXPECT_EQ(tutorialEvents("Tutorial:Mapleaderboard_"), (std::vector<std::string>{"00_LevelStart", "01_Start"}));
}

TEST_F(LeaderboardLesson, WithTheLeaderboardClosedAgainTheRewardAndInfoActionsEndAndTheLessonGoesOn) {
  step->connected = true;
  mapWindowsAdded();
  tap(menu->rating.get());
  // Closes the menu within the 0.5 s before the reward action. Both remaining actions then find no
  // leaderboard and end without a report, and the lesson still has to clean up.
  manager->closeAll();
  run(1);
  EXPECT_FALSE(step->active());
  EXPECT_FALSE(tutorial.tutorialStarted);
  EXPECT_FALSE(blocked(Point(20, 20)));
  EXPECT_EQ(tutorialEvents("Tutorial:Mapleaderboard_"),
            (std::vector<std::string>{"00_LevelStart", "01_Start", "01_Start_Done"}));
}

TEST_F(LeaderboardLesson, AfterTheMapStopsAClosedDialogNoLongerStartsIt) {
  step->connected = true;
  manager->createWindow("DailyBonusTemplate");
  run(0.5);
  mapWindowsAdded();
  // The map's event had armed the step behind an open dialog. Stopping the map takes that back, so
  // the closing that follows starts nothing, while a new event from the map arms it again.
  vantrel::tutorial::TutorialEvent stop(vantrel::tutorial::TutorialEvent::MAP_STATE_STOP);
  bus->dispatchEvent(stop);
  closeAll();
  EXPECT_FALSE(step->active());
  mapWindowsAdded();
  EXPECT_TRUE(step->active()) << "the next map visit";
}

struct BonusLocationLesson : MapLessonTest {
  std::shared_ptr<TutorialBonusLocationOpenSteps> step;
  void SetUp() override {
    MapLessonTest::SetUp();
    step = make<TutorialBonusLocationOpenSteps>(BONUS_LOCATION);
  }
  void TearDown() override {
    step.reset();
    MapLessonTest::TearDown();
  }
  // Opens the popup for the given location and returns once it is shown. The location in its
  // parameters is what the step compares with its own number.
  pollek::windows::PollekTemplateDialog* popup(int location) {
    auto data = std::make_shared<vantrel::domain::LocationData>(location, 100001, 100003);
    manager->createWindow(DialogList::BONUS_LOC_OPEN_DIALOG, std::make_shared<P::BonusLocationOpenDialogParams>(data));
    run(0.5);
    return open<pollek::windows::PollekTemplateDialog>(DialogList::BONUS_LOC_OPEN_DIALOG);
  }
};

TEST_F(BonusLocationLesson, APopupOfAnotherLocationLeavesTheManagerUnlocked) {
  auto* shown = popup(1002);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(step->armed());
  manager->createWindow("DailyBonusTemplate");
  // An unarmed step leaves the manager alone, so the second window waits in the queue as usual and
  // opens when the popup closes.
  EXPECT_EQ(manager->queueWindowsCount(), 1) << "queued behind the popup";
  tap(shown->getNamedObject("PopupCanvas.ButtonOk"));
  run(0.5);
  EXPECT_NE(manager->getWindow("DailyBonusTemplate"), nullptr);
  EXPECT_FALSE(step->active());
}

TEST_F(BonusLocationLesson, ArmedByItsPopupItStartsWhenTheDialogsAreClosedEndsOnTheNextTouchAndMakesTheHeldRequests) {
  auto* shown = popup(1001);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(step->armed());
  manager->createWindow("DailyBonusTemplate");
  // An armed step locks the manager, so the request never reaches the queue. The step keeps it in
  // heldBack instead, and without that the window would be lost.
  EXPECT_EQ(manager->queueWindowsCount(), 0) << "dropped by the locked manager";
  EXPECT_EQ(step->heldBack().size(), 1u);

  tap(shown->getNamedObject("PopupCanvas.ButtonOk"));
  run(0.5);
  EXPECT_EQ(manager->currentWindow(), nullptr);
  EXPECT_TRUE(tutorial.tutorialStarted);
  // The lesson prepares as the last window goes, but the action needs a little longer: 0.75 s
  // after the tap in all.
  run(0.25);
  ASSERT_TRUE(step->active());
  auto* lock = menu->bonusLock.get();
  EXPECT_FALSE(blocked(centre(lock)));
  EXPECT_TRUE(blocked(Point(600, 360)));
  EXPECT_TRUE(view->message()->showed());
  EXPECT_EQ(view->message()->text(), vantrel::resources::T::text("tutorial_group0_bonusLocationOpen"));
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "5_Magi_ball_appear"), 1);

  // This point is covered by the blocker, and still the touch ends the lesson, as any next touch
  // does here.
  touch(Point(600, 360));
  EXPECT_FALSE(step->active());
  EXPECT_FALSE(tutorial.tutorialStarted);
  EXPECT_FALSE(blocked(Point(600, 360)));
  run(0.5);
  // The request kept since the popup is repeated after the lock is gone, so the window opens
  // although nobody asked for it twice.
  EXPECT_NE(manager->getWindow("DailyBonusTemplate"), nullptr) << "the held request is made again";
  EXPECT_EQ(tutorialEvents("Tutorial:MapbonusLocationOpen_"),
            (std::vector<std::string>{"00_LevelStart", "01_Open", "01_Open_Done"}));
  // CREATE_DIALOG is the event the step needs to notice requests while locked, so it has to be
  // dropped along with the other two.
  for (const char* type : {DialogEvent::OPEN_DIALOG, DialogEvent::CLOSE_DIALOG, DialogEvent::CREATE_DIALOG})
    EXPECT_FALSE(listens(type)) << type;
}

TEST_F(BonusLocationLesson, ARequestForTheMapMenuEndsTheLessonAndTheMenuOpens) {
  tap(popup(1001)->getNamedObject("PopupCanvas.ButtonOk"));
  run(0.75);
  ASSERT_TRUE(step->active());
  // Unlike the daily bonus window, a request for the map menu is not held back: it ends the lesson
  // within the call, and the menu then opens normally.
  manager->createWindow(DialogList::MAP_MENU_DIALOG);
  EXPECT_FALSE(step->active());
  run(0.5);
  EXPECT_NE(manager->getWindow(DialogList::MAP_MENU_DIALOG), nullptr);
}

TEST_F(MapLessonTest, TheMessagesButtonEndsTheActionWithOneDone) {
  // The same lesson with a buttonCallback, which gives the message a button. It needs an entry of
  // its own, so the test uses the base fixture and opens the popup itself.
  auto step = make<TutorialBonusLocationOpenSteps>(
      R"({"enable":1,"step":1001,"data":{"tutorialType":"bonusLocationOpen","actions":[{"actionId":1,
          "actionType":"actionBonusLocationOpen","analyticsKey":"Open",
          "dialogData":{"show":true,"cellX":200,"cellY":-250,"buttonCallback":"closeDialog"}}]}})");
  auto data = std::make_shared<vantrel::domain::LocationData>(1001, 100001, 100003);
  manager->createWindow(DialogList::BONUS_LOC_OPEN_DIALOG, std::make_shared<P::BonusLocationOpenDialogParams>(data));
  run(0.5);
  manager->closeAll();
  run(0.75);
  ASSERT_TRUE(step->active());
  ASSERT_TRUE(view->message()->buttonVisible());
  // Ending by the button must take the same path as ending by a touch, so "01_Open_Done" is
  // expected exactly once.
  tap(view->message()->getNamedObject("TutorialMessageBlock.ButtonOk"));
  EXPECT_FALSE(step->active());
  EXPECT_EQ(tutorialEvents("Tutorial:MapbonusLocationOpen_"),
            (std::vector<std::string>{"00_LevelStart", "01_Open", "01_Open_Done"}));
}

}  // namespace
}  // namespace maplesson
