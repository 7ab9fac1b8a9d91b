// Level lessons played by touches through the display list, headless: the
// click, swipe and combination lessons with their message, and the step's
// end, skip, analytics and leaving of the level.
#include <gtest/gtest.h>

#include <functional>

#include "LessonFixture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"

namespace lessontest {
namespace {

using vantrel::game::LevelCounter;
using vantrel::game::StoneEffect;

// The click lesson: (1, 1) a lock, (2, 1) a swipe stone under the hand,
// (3, 1) an empty place; those three cells open, the rest dimmed.
const std::initializer_list<std::string> CLICK_BOARD = {"RGBY", "GLY.", "RGBY", "GBYR"};
// The adjacent literals join into one JSON object, so each piece must carry its own commas. Cells
// (1, 1) and (3, 1) are opened as well as (2, 1), so the dimming is not what stops a tap there.
const std::string CLICK =
    R"({"actionId":1,"actionType":"actionClick","analyticsKey":"Click",)"
    R"("dialogData":{"show":true,"cellPivot":true,"cellX":2,"cellY":1,"moves":1},)"
    R"("arrowData":{"direction":"TOP","cellPivot":true,"pX":2,"pY":1},)"
    R"("tutorialPoints":[{"x":1,"y":1,"shoved":true,"unlocked":true},)"
    R"({"x":2,"y":1,"shoved":true,"unlocked":true,"hand":"click"},{"x":3,"y":1,"shoved":true,"unlocked":true}]})";

// The swipe lesson: the swipe stone (0, 1) and its chain R R R; (3, 3) is a
// second swipe stone.
const std::initializer_list<std::string> SWIPE_BOARD = {"GBGY", "YRYR", "YBRB", "BGYG"};
// Only the two swipe stones carry `unlocked`; the chain cells are merely `shoved`. (3, 3) is
// missing from helpData, which makes it the wrong stone for this lesson although it can be
// touched.
const std::string SWIPE =
    R"({"actionId":1,"actionType":"actionSwipe","analyticsKey":"Swipe",)"
    R"("dialogData":{"show":true,"cellPivot":true,"cellX":1,"cellY":1,"moves":1},)"
    R"("helpData":{"stone":{"x":0,"y":1},"stones":[{"x":1,"y":1},{"x":2,"y":2},{"x":3,"y":1}]},)"
    R"("tutorialPoints":[{"x":0,"y":1,"shoved":true,"unlocked":true},{"x":1,"y":1,"shoved":true},)"
    R"({"x":2,"y":2,"shoved":true},{"x":3,"y":1,"shoved":true},{"x":3,"y":3,"shoved":true,"unlocked":true}]})";

// Three moves on separate parts of the board: (2, 0) with (3, 0), (6, 0)
// with (7, 0) and (2, 3) with (3, 3).
const std::initializer_list<std::string> MOVES_BOARD = {"RRGRBBYB", "GBYGYGRY", "BYBYRYGR", "GGYGYRBR"};
// The points open just the first pair. The later moves at (6, 0) and (2, 3) lie outside them, so
// they can only work if the board is open again after the first move.
const std::string COMBINATION_3 =
    R"({"actionId":1,"actionType":"actionCombination","analyticsKey":"Combination",)"
    R"("dialogData":{"show":true,"cellPivot":true,"cellX":2,"cellY":1,"moves":3},)"
    R"("tutorialPoints":[{"x":2,"y":0,"shoved":true,"unlocked":true},{"x":3,"y":0,"shoved":true,"unlocked":true,"hand":"swipe_right"}]})";
// Its id 2 is how a test sees that the action after the first one has started.
const std::string THEN_MESSAGE =
    R"({"actionId":2,"actionType":"actionShowDialog","analyticsKey":"Message",)"
    R"("dialogData":{"show":true,"drawBlocker":true,"buttonCallback":"closeDialog"}})";

// One row of the table: `setup` runs before the lesson begins and may be null, `play` runs once
// action 1 is confirmed running, and `check` runs 60 frames after `play` returns.
struct PlayCase {
  const char* name;
  // This is a view and not a copy of the strings; the boards used are constants at namespace scope
  // and so outlive the table.
  std::initializer_list<std::string> board;
  std::string actions;
  std::function<void(Lesson&)> setup;
  std::function<void(Lesson&)> play;
  std::function<void(Lesson&)> check;
};

// The effect is set on the finished board and has to be there before begin(). The cell must hold a
// stone, as nothing checks for null.
void clickStone(Lesson& l) { l.level.stone(2, 1)->effect(StoneEffect::SWIPE); }

// Both stones get the same effect, so that only their place in the lesson tells the expected swipe
// from the other one.
void swipeStones(Lesson& l) {
  l.level.stone(0, 1)->effect(StoneEffect::SWIPE);
  l.level.stone(3, 3)->effect(StoneEffect::SWIPE);
}

// The demonstration is still the last thing the view was told about the swipe.
bool demonstrating(const Lesson& l) {
  const auto& notes = l.view->notes;
  // Reads from the newest note back and passes over arrow notes: showSwipe, hideSwipe, showArrow
  // gives false, while showSwipe, showArrow gives true.
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
    if (*it == "showSwipe") return true;
    if (*it == "hideSwipe") return false;
  }
  return false;
}

// Each case builds its own Lesson, whose destructor takes the listeners and the tween clock down
// before the next case starts.
TEST(LessonPlay, TouchesAndMovesEndTheActionsOnlyAsTheLessonSays) {
  const PlayCase cases[] = {
      {"a tap on an empty place does nothing", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) { l.tap(3, 1); },
       [](Lesson& l) {
         EXPECT_EQ(l.runningAction(), 1);
         EXPECT_TRUE(l.view->messageShown());
       }},
      {"a tap on a stone that cannot move does nothing", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) { l.tap(1, 1); },
       [](Lesson& l) {
         EXPECT_EQ(l.runningAction(), 1);
         EXPECT_TRUE(l.view->messageShown());
       }},
      {"a tap on the dimmed board never reaches it", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) { l.tap(0, 0); },
       [](Lesson& l) {
         // A running action alone could not tell a blocked touch from an ignored one; with nothing
         // selected, the tap was stopped in front of the board.
         EXPECT_EQ(l.touch->selected(), nullptr);
         EXPECT_EQ(l.runningAction(), 1);
       }},
      {"the expected tap ends the click lesson, its last action", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) { l.tap(2, 1); },
       [](Lesson& l) {
         EXPECT_EQ(l.runningAction(), 0);
         EXPECT_EQ(l.heard("clean"), 1);
         EXPECT_FALSE(l.view->messageShown());
         // (0, 0) is not among the lesson's points, so it was held until the lesson ended.
         EXPECT_TRUE(l.stoneMayMove(0, 0)) << "the board is free again";
         EXPECT_EQ(l.heard("unlockHints"), 1) << "moves remain";
       }},
      {"the last action sends no unlockHints once no move is left", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) {
         // Making the two counters equal is how the case reaches "no move left". It must come
         // before the tap, because the tap is what ends the action.
         l.level.counter()->setCounterValue(LevelCounter::HAS_MOVES, l.level.counter()->getValue(LevelCounter::MOVE_COUNT));
         l.tap(2, 1);
       },
       [](Lesson& l) {
         // The clean event shows that the lesson did end, so the missing unlockHints below is not
         // just a lesson still running.
         EXPECT_EQ(l.heard("clean"), 1);
         EXPECT_EQ(l.heard("unlockHints"), 0);
       }},
      {"a camera move releases every stone and hides arrow and message", CLICK_BOARD, CLICK, clickStone,
       [](Lesson& l) {
         // The event is put on the bus by hand; no camera has to move for the step to react.
         vantrel::graphics::M3GameEvent camera(vantrel::graphics::M3GameEvent::CAMERA_MOVE_ANIMATION_START);
         l.bus->dispatchEvent(camera);
       },
       [](Lesson& l) {
         EXPECT_TRUE(l.stoneMayMove(0, 0));
         EXPECT_TRUE(l.stoneMayMove(3, 3));
         EXPECT_FALSE(l.view->messageShown());
         EXPECT_FALSE(l.view->arrowShown);
       }},
      {"a swipe on another stone leaves the demonstration running", SWIPE_BOARD, SWIPE, swipeStones,
       [](Lesson& l) { l.down(inputtest::TouchBoard::centre(3), inputtest::TouchBoard::centre(3)); },
       [](Lesson& l) {
         // The finger went down on (3, 3) and was not lifted. No hideSwipe note may follow the
         // showSwipe one.
         EXPECT_TRUE(demonstrating(l));
         EXPECT_EQ(l.runningAction(), 1);
       }},
      {"the expected swipe ends the demonstration and, with its move, the lesson", SWIPE_BOARD, SWIPE, swipeStones,
       [](Lesson& l) {
         const float c0 = inputtest::TouchBoard::centre(0), c1 = inputtest::TouchBoard::centre(1),
                     c2 = inputtest::TouchBoard::centre(2), c3 = inputtest::TouchBoard::centre(3);
         l.down(c0, c1);
         // From (0, 1) the finger visits (1, 1), (2, 2) and (3, 1), the chain R R R in the order
         // of helpData. The frames in between let the level follow each step.
         for (auto [x, y] : {std::pair{c1, c1}, std::pair{c2, c2}, std::pair{c3, c1}}) {
           l.move(x, y);
           l.run(2);
         }
         l.up(c3, c1);
         // The lesson ends with the move and not with the lifted finger, so the chain has to play
         // out first.
         l.settle();
       },
       [](Lesson& l) {
         EXPECT_FALSE(demonstrating(l));
         EXPECT_EQ(l.runningAction(), 0);
         EXPECT_EQ(l.heard("clean"), 1);
       }},
      {"a message with moves 3 stays through two move ends and closes as the third move starts", MOVES_BOARD,
       COMBINATION_3 + "," + THEN_MESSAGE, nullptr,
       [](Lesson& l) {
         // Each swap completes a row of three: RRGR becomes RRRG here, BBYB becomes BBBY at (6,
         // 0), and GGYG becomes GGGY at (2, 3).
         l.swap(2, 0, 1, 0);
         EXPECT_TRUE(l.view->messageShown()) << "after the first move";
         l.swap(6, 0, 1, 0);
         EXPECT_TRUE(l.view->messageShown()) << "after the second move";
         EXPECT_EQ(l.runningAction(), 1);
         // A bare drag, because swap() would also settle and so run past the moment at which the
         // message closes.
         l.drag(2, 3, 40, 0);
         bool closedAtStart = false;
         vantrel::game::timeline::GameTimeline* timeline = l.level.timeline;
         for (int i = 0; i < 600 && !closedAtStart; ++i) {
           l.run(1);
           // Both must hold in the same frame: a message that closed only after the cycle was over
           // would leave the flag false.
           if (timeline->cycleStarted() && !l.view->messageShown()) closedAtStart = true;
         }
         EXPECT_TRUE(closedAtStart) << "closed while the third move runs";
         EXPECT_EQ(l.runningAction(), 1) << "the next action waits for the move's end";
         l.settle();
       },
       [](Lesson& l) {
         EXPECT_EQ(l.runningAction(), 2);
         EXPECT_TRUE(l.view->messageShown()) << "the next action's message";
       }},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lesson lesson(c.board, c.actions);
    if (c.setup) c.setup(lesson);
    lesson.begin();
    // A failed ASSERT leaves the whole test, so the remaining cases do not run; the trace above
    // names the case at fault.
    ASSERT_EQ(lesson.runningAction(), 1);
    c.play(lesson);
    // 60 frames are one second of the display clock, which gives the fades time to finish before
    // the check.
    lesson.run(60);
    c.check(lesson);
  }
}

}  // namespace
}  // namespace lessontest
