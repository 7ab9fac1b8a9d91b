// The level step around its lessons: the message's texts, the message that
// waits for its button, skip, the analytics of a lesson, leaving the level
// and a swipe lesson without its stone.
#include <gtest/gtest.h>

#include <algorithm>

#include "LessonFixture.h"
#include "foundation/MemoryLog.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/resources/T.h"

namespace lessontest {
namespace {

using vantrel::game::StoneEffect;
using vantrel::resources::T;

const std::initializer_list<std::string> BOARD = {"RGBY", "GLY.", "RGBY", "GBYR"};
// Only (2, 1) is opened, so (0, 0) can serve as the probe for a held board in the tests below.
const std::string CLICK =
    R"({"actionId":1,"actionType":"actionClick","analyticsKey":"Click",)"
    R"("dialogData":{"show":true,"cellPivot":true,"cellX":2,"cellY":1,"moves":1},)"
    R"("tutorialPoints":[{"x":2,"y":1,"shoved":true,"unlocked":true,"hand":"click"}]})";
// The id stays 2 even where this is the only action, so runningAction() gives 2 and the analytics
// names carry 02.
const std::string BUTTON_MESSAGE =
    R"({"actionId":2,"actionType":"actionShowDialog","analyticsKey":"Message",)"
    R"("dialogData":{"show":true,"drawBlocker":true,"buttonCallback":"closeDialog"}})";

// The run type of the build, put back at the end.
struct RunType {
  // The old type is saved in the initialiser, before the body replaces it.
  explicit RunType(const char* type) : before(vantrel::PlatformInfo::getAppType()) {
    vantrel::PlatformInfo::setGameRunType(type);
  }
  ~RunType() {
    // A destructor is noexcept by default, so an exception leaving it would end the whole test
    // program.
    try {
      vantrel::PlatformInfo::setGameRunType(before);
    } catch (...) {
      // The type before the test was none of the known ones; it is stored all the same.
    }
  }
  std::string before;
};

// For group 2, level 5, action 1 the cases show the order: the group's id with the _mobile suffix,
// the same id without it, then the plain id of group 0.
TEST(LessonTexts, TheMessageTakesTheFirstOfItsThreeIdsThatHasAText) {
  struct Case {
    const char* name;
    const char* runType;
    int group;
    std::vector<std::pair<std::string, std::string>> texts;
    std::string shown;
  };
  const Case cases[] = {
      {"mobile build, group 2: the mobile text", "mobile", 2,
       {{"tutorial_group2_level5_action1_mobile", "tap it"}, {"tutorial_group2_level5_action1", "click it"}}, "tap it"},
      {"mobile build with the plain text only", "mobile", 2, {{"tutorial_group2_level5_action1", "click it"}},
       "click it"},
      {"a group without texts falls back to group 0", "canvas", 2,
       {{"tutorial_group0_level5_action1", "the first group's"}, {"tutorial_group2_level5_action2", "another action"}},
       "the first group's"},
      {"the mobile text is for mobile builds only", "canvas", 0,
       {{"tutorial_group0_level5_action1_mobile", "tap it"}, {"tutorial_group0_level5_action1", "click it"}},
       "click it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The texts are shared by the whole process, so those of the previous case have to go first.
    T::clear();
    for (const auto& [id, text] : c.texts) T::setText(id, text);
    // Declared before the lesson and therefore destroyed after it, so the lesson lives wholly
    // under the case's run type.
    RunType type(c.runType);
    Lesson lesson(BOARD, CLICK, false, c.group);
    lesson.begin();
    ASSERT_EQ(lesson.view->texts.size(), 1u);
    EXPECT_EQ(lesson.view->texts[0], c.shown);
  }
  // None of the three: whatever the localisation gives for a missing id.
  T::clear();
  // The group defaults to 0, and the run type is the one from before the loop, since each RunType
  // has put it back.
  Lesson lesson(BOARD, CLICK);
  lesson.begin();
  ASSERT_EQ(lesson.view->texts.size(), 1u);
  EXPECT_EQ(lesson.view->texts[0], T::domainText("tutorial", "group0_level5_action1"));
}

TEST(LessonStep, AMessageWithTheCloseButtonWaitsForItAndReportsItsEnd) {
  testsupport::RecordingAnalytics recorded;
  Lesson lesson(BOARD, BUTTON_MESSAGE);
  lesson.begin();
  lesson.run(120);
  EXPECT_EQ(lesson.runningAction(), 2);
  EXPECT_TRUE(lesson.view->messageShown());
  // Together with the 120 frames above this makes 360 frames, six seconds of the display clock,
  // without the message closing by itself.
  lesson.run(240);
  EXPECT_EQ(lesson.heard("clean"), 0) << "nothing but the button ends it";
  EXPECT_EQ(lesson.runningAction(), 2);
  // The button's handler is called directly, so no touch has to find the button on the stage.
  lesson.view->message()->btnOkClickHandler();
  lesson.run(60);
  EXPECT_EQ(lesson.heard("clean"), 1);
  EXPECT_EQ(lesson.analytics.events(),
            (std::vector<std::string>{"Tutorial:Level05_00_LevelStart", "Tutorial:Level05_02_Message",
                                      "Tutorial:Level05_02_Message_Done"}));
}

TEST(LessonStep, AClickLessonReportsItsStartActionAndEndInOrder) {
  // The comma makes the two objects one JSON list, so the message follows the click lesson.
  Lesson lesson(BOARD, CLICK + "," + BUTTON_MESSAGE);
  lesson.level.stone(2, 1)->effect(StoneEffect::SWIPE);
  lesson.begin();
  lesson.tap(2, 1);
  lesson.run(60);
  // Guards the next line: the button handler must be called on the second action's message and not
  // on the first's.
  ASSERT_EQ(lesson.runningAction(), 2);
  lesson.view->message()->btnOkClickHandler();
  lesson.run(60);
  // The number after the level is the action's id in two digits, with 00 for the level itself.
  // Action 1 must report Done before action 2 reports its start.
  EXPECT_EQ(lesson.analytics.events(),
            (std::vector<std::string>{"Tutorial:Level05_00_LevelStart", "Tutorial:Level05_01_Click",
                                      "Tutorial:Level05_01_Click_Done", "Tutorial:Level05_02_Message",
                                      "Tutorial:Level05_02_Message_Done"}));
}

TEST(LessonStep, SkipReportsLevelSkipWithoutTheActionsDoneAndLeavesTheBoardPlayable) {
  Lesson lesson(BOARD, CLICK + "," + BUTTON_MESSAGE, true);
  lesson.begin();
  ASSERT_TRUE(lesson.view->skip) << "the skip button is offered";
  EXPECT_FALSE(lesson.stoneMayMove(0, 0));
  // A copy is needed because hideSkip() clears the view's member, which could destroy the callback
  // while it is still running.
  auto skip = lesson.view->skip;
  skip();
  lesson.run(60);
  // The click action has started but gets no Done, and the message action does not appear at all.
  EXPECT_EQ(lesson.analytics.events(),
            (std::vector<std::string>{"Tutorial:Level05_00_LevelStart", "Tutorial:Level05_01_Click",
                                      "Tutorial:Level05_00_LevelSkip"}));
  EXPECT_EQ(lesson.heard("skip"), 1);
  EXPECT_EQ(lesson.heard("clean"), 1);
  EXPECT_EQ(lesson.heard("unlockHints"), 1);
  EXPECT_EQ(lesson.runningAction(), 0);
  EXPECT_FALSE(lesson.view->messageShown());
  EXPECT_FALSE(lesson.view->isTutorial()) << "the blocker lets touches through";
  // Empty cells are left out because stoneMayMove() is false for them as well.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if (lesson.level.stone(x, y)) { EXPECT_TRUE(lesson.stoneMayMove(x, y)) << x << "," << y; }
  EXPECT_EQ(lesson.levelState->completed, 1);
}

TEST(LessonStep, LeavingTheLevelCleansTheStepAndTheNextRequestRunsItAgain) {
  Lesson lesson(BOARD, CLICK);
  lesson.begin();
  ASSERT_EQ(lesson.runningAction(), 1);
  // Sent through the level state itself and not the bus. The state manager keeps the same state,
  // so the lesson can begin again further down.
  vantrel::state::StateEvent leave(vantrel::state::StateEvent::REQUEST_STATE, "map_state");
  lesson.levelState->dispatchEvent(leave);
  lesson.run(60);
  EXPECT_EQ(lesson.heard("clean"), 1);
  EXPECT_EQ(lesson.runningAction(), 0);
  EXPECT_FALSE(lesson.view->messageShown());
  EXPECT_FALSE(lesson.view->isTutorial());
  // The state's later events reach the step no more.
  foundation::events::Event play(vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_STARTED);
  // This is the event with which begin() starts play; after the clean it must start nothing.
  lesson.levelState->dispatchEvent(play);
  EXPECT_EQ(lesson.runningAction(), 0);

  // The fixture neither binds nor subscribes again here; prepare() and the two start events have
  // to be enough for a second run.
  lesson.begin();
  EXPECT_EQ(lesson.runningAction(), 1);
  EXPECT_TRUE(lesson.view->messageShown());
  // One text from each begin(): the second run shows the message anew.
  EXPECT_EQ(lesson.view->texts.size(), 2u);
  EXPECT_FALSE(lesson.stoneMayMove(0, 0));
}

TEST(LessonStep, ASwipeLessonWithoutItsStoneEndsAtOnceWithAWarning) {
  // The log outlives single tests, so its length is noted first and only lines added after it are
  // searched.
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  Lesson lesson({"GBGY", ".RYR", "YBRB", "BGYG"},
                R"({"actionId":1,"actionType":"actionSwipe","dialogData":{"show":true,"moves":2},)"
                R"("helpData":{"stone":{"x":0,"y":1},"stones":[{"x":1,"y":1}]},)"
                R"("tutorialPoints":[{"x":0,"y":1,"shoved":true,"unlocked":true}]})");
  // The cell must be empty before begin(), as the lesson looks for its swipe stone there.
  lesson.level.wiring.field->getCell(0, 1)->putStone(nullptr);
  lesson.begin();
  lesson.run(60);
  const auto& lines = foundation::MemoryLog::instance().lines();
  EXPECT_TRUE(std::any_of(lines.begin() + static_cast<long>(mark), lines.end(), [](const std::string& line) {
    return line.find("swipe of action 1 has no stone at its cell") != std::string::npos;
  })) << "a warning names the action";
  // No touch was made and the message asks for 2 moves, so the step must have ended the lesson by
  // itself.
  EXPECT_EQ(lesson.heard("clean"), 1) << "the lesson does not hold the board for ever";
  EXPECT_TRUE(lesson.stoneMayMove(1, 1));
  // Without the stone the demonstration must not even have started.
  EXPECT_TRUE(std::find(lesson.view->notes.begin(), lesson.view->notes.end(), "showSwipe") == lesson.view->notes.end());
}

}  // namespace
}  // namespace lessontest
