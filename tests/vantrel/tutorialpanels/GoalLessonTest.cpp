// Goal and boss panel lessons: the frame around the panel view, the arrow
// and the message aimed at it, no stone movable, only the message's button
// ending the action, and the frame drawn again after a resize.
#include "LessonFixture.h"

#include "display/display/DisplayObjectContainer.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/tutorial/actionUtils/BossProgressUtill.h"
#include "vantrel/tutorial/actionUtils/BossRequirementUtill.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/tutorial/actionUtils/RequirementUtill.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lessontest {
namespace {

using vantrel::tutorial::actionUtils::BossProgressUtill;
using vantrel::tutorial::actionUtils::BossRequirementUtill;
using vantrel::tutorial::actionUtils::RequirementUtill;

constexpr int GOALS_LEVEL = 12;  // ice and stones: two goal items
constexpr int BOSS_LEVEL = 37;
constexpr int OPPONENT_LEVEL = 41;

// Builds a lesson with one action. The slot number is pasted into the JSON unchecked, so a test
// can ask for a slot that matches no goal: goalLesson(-1) gives "slotId":-1. The raw string is
// split around the number and both halves together must stay valid JSON.
std::string goalLesson(int slot) {
  return R"([{"actionId":1,"actionType":"actionShowRequirement","requirement":{"slotId":)" + std::to_string(slot) +
         R"(},"arrowData":{"direction":"TOP"},"dialogData":{"show":true,"buttonCallback":"closeDialog"}}])";
}

class PanelLesson : public Lesson {
 protected:
  // The index counts from zero while a lesson's slotId counts from one, so icon(1) is the goal of
  // slot 2. A missing item or one of another type gives null, which the first test uses to prove
  // there is no third goal.
  lumen::display::DisplayObject* icon(int index) {
    auto* item = dynamic_cast<vantrel::ui::field::interfaces::IRequirementsPanelItem*>(
        screen->screen()->requirements()->getRequirementItem(index));
    return item ? item->iconContainer() : nullptr;
  }
  // The icon's frame on the stage: its size and 3 pixels, around its origin.
  Rectangle frameOf(lumen::display::DisplayObject& v) {
    const float w = v.width(), h = v.height();
    // The corners are taken as plus and minus half the size, so the result is right only for a
    // view centred on its own origin. A 60 by 60 icon gives local corners (-33, -33) and (33, 33).
    const auto a = v.localToGlobal(Point(-w / 2 - 3, -h / 2 - 3));
    const auto b = v.localToGlobal(Point(w / 2 + 3, h / 2 + 3));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  static void expectRect(const Rectangle& actual, const Rectangle& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.05) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.05) << what;
  }
  template <class Util>
  Util* first() {
    // Looks at the first util only, so it relies on the panel's util leading the action's list. No
    // running action, or another type in front, gives null.
    return step->action() ? dynamic_cast<Util*>(step->action()->utils()[0].get()) : nullptr;
  }
  // A reference to the blocker's own list, so each call reads the frames as they stand now, also
  // after a resize or the lesson's end.
  const std::vector<Rectangle>& holes() { return view->viewBlocker()->targeted(); }
  bool everyStoneHeld() {
    // Cells without a stone are passed over; a single stone that may still be swapped is enough to
    // fail.
    for (int x = 0; x < game->field->width(); ++x)
      for (int y = 0; y < game->field->height(); ++y)
        if (const auto& stone = game->field->getStone(x, y); stone && stone->allowedSwap) return false;
    return true;
  }
};

TEST_F(PanelLesson, AGoalSlotIsFramedWithItsMarginAndTheArrowAndMessageAimAtIt) {
  open(GOALS_LEVEL);
  auto* one = icon(0);
  auto* second = icon(1);
  ASSERT_TRUE(one && second);
  ASSERT_EQ(icon(2), nullptr);
  // The frame takes in the icon with its margin on every side.
  for (auto* v : {one, second}) {
    const auto box = onStage(*v), frame = frameOf(*v);
    EXPECT_NEAR(box.x - frame.x, 3, 0.05);
    EXPECT_NEAR(frame.right() - box.right(), 3, 0.05);
    EXPECT_NEAR(box.y - frame.y, 3, 0.05);
    EXPECT_NEAR(frame.bottom() - box.bottom(), 3, 0.05);
  }
  // Slot -1 asks for one frame round every goal, so the expected hole is the union of both icon
  // frames, margins included.
  const Rectangle all = frameOf(*one).union_(frameOf(*second));
  struct Case {
    int slot;
    lumen::display::DisplayObject* aimed;
    Rectangle frame;
  };
  // Slot 2 aims at icon(1). Slot -1 frames both goals but aims the arrow and the message at the
  // first. Slots 0 and 3 lie just outside the two goals on either side and must aim at nothing.
  const Case cases[] = {{2, second, frameOf(*second)}, {-1, one, all}, {1, one, frameOf(*one)},
                        {0, nullptr, {}}, {3, nullptr, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    // The view's records grow over the whole test, so they are emptied before each case; otherwise
    // the counts of one below would include earlier lessons.
    view->arrows.clear();
    view->messageTargets.clear();
    play(goalLesson(c.slot), GOALS_LEVEL);
    auto* util = first<RequirementUtill>();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->view().get(), c.aimed);
    // The util exists even for a slot without a goal; it merely has no view, and with no view
    // there is nothing to frame or aim at.
    if (!c.aimed) {
      EXPECT_TRUE(holes().empty()) << "no frame";
      EXPECT_EQ(step->action()->utils().size(), 4u) << "no arrow or message of its own";
      EXPECT_TRUE(view->arrows.empty());
      EXPECT_TRUE(view->messageTargets.empty());
    } else {
      ASSERT_EQ(holes().size(), 1u);
      expectRect(holes()[0], c.frame, "frame");
      ASSERT_EQ(view->arrows.size(), 1u);
      EXPECT_EQ(view->arrows[0]->target.get(), c.aimed);
      EXPECT_EQ(view->arrows[0]->arrowData->direction, std::optional<std::string>("TOP"));
      ASSERT_EQ(view->messageTargets.size(), 1u);
      EXPECT_EQ(view->messageTargets[0].get(), c.aimed);
      // Board permissions travel through the game's timeline, so frames have to run before the
      // stones can be asked.
      frames(2);
      EXPECT_TRUE(everyStoneHeld());
    }
    // The next play replaces the step but keeps the view and the dispatcher, so this one is
    // cleaned first to let go of them.
    step->clean();
    frames(40);
  }
}

TEST_F(PanelLesson, OnlyTheMessagesButtonEndsAGoalAction) {
  open(GOALS_LEVEL);
  play(goalLesson(1), GOALS_LEVEL);
  // Two seconds' worth of frames at sixty a second: waiting alone must not end the action.
  frames(120);
  ASSERT_TRUE(step->active());
  ASSERT_TRUE(everyStoneHeld());
  // A stone cannot be dragged away and the board takes no taps: still waiting.
  game->drag(game->field->getStone(2, 2), vantrel::game::Direction::RIGHT);
  // Lets the board finish whatever the drag could have started before the step and the move count
  // are read; otherwise a late swap would go unnoticed.
  settle();
  frames(60);
  EXPECT_TRUE(step->active());
  EXPECT_EQ(game->movesUsed(), 0);
  ASSERT_TRUE(view->message()->visible());
  EXPECT_TRUE(view->message()->buttonVisible());
  // A touch on the dimmed screen counts as the message's button.
  tap(20, 700);
  frames(60);
  EXPECT_FALSE(step->active()) << "the button ended the lesson";
  EXPECT_FALSE(view->message()->visible());
  EXPECT_TRUE(holes().empty());
}

TEST_F(PanelLesson, AfterAResizeTheFrameIsDrawnAgainAtOnceAtFullAlpha) {
  open(GOALS_LEVEL);
  play(goalLesson(2), GOALS_LEVEL);
  frames(60);
  auto* second = icon(1);
  // The panel moved by the new layout.
  screen->screen()->x(screen->screen()->x() - 100);
  // A value no finished drawing leaves behind. No frame runs between the resize and the check, so
  // only a redraw that sets full alpha directly passes; a fade would still be below 1.
  view->viewBlocker()->alpha(0.3f);
  step->resize();
  EXPECT_FLOAT_EQ(view->viewBlocker()->alpha(), 1) << "no fade";
  // Still one hole: the redraw replaces the old frame instead of adding a second.
  ASSERT_EQ(holes().size(), 1u);
  expectRect(holes()[0], frameOf(*second), "moved with the panel");
}

TEST_F(PanelLesson, TheBossProgressFrameTakesInTheBarAndTheHero) {
  open(BOSS_LEVEL);
  play(R"([{"actionId":1,"actionType":"actionBossProgress","arrowData":{"direction":"LEFT"},
             "dialogData":{"show":true,"buttonCallback":"closeDialog"}}])",
       BOSS_LEVEL);
  auto* util = first<BossProgressUtill>();
  ASSERT_NE(util, nullptr);
  auto* bar = screen->screen()->bossProgressbarElement();
  auto* hero = screen->screen()->heroContainerElement();
  ASSERT_TRUE(bar && hero);
  // The frame covers two elements, but the bar alone is the util's view, and the arrow follows the
  // view.
  EXPECT_EQ(util->view().get(), bar);
  ASSERT_EQ(holes().size(), 1u);
  // Unlike a goal icon's frame, this one has no margin. A bar from x 100 to 300 and a hero from
  // 280 to 360 would give a single hole from 100 to 360.
  expectRect(holes()[0], onStage(*bar).union_(onStage(*hero)), "bar and hero");
  ASSERT_EQ(view->arrows.size(), 1u);
  EXPECT_EQ(view->arrows[0]->target.get(), bar);
  frames(2);
  EXPECT_TRUE(everyStoneHeld());

  // Moves the bar and the hero together; their bounds are measured again below, so the expected
  // frame moves down by the same 40.
  screen->screen()->y(screen->screen()->y() + 40);
  step->resize();
  ASSERT_EQ(holes().size(), 1u);
  expectRect(holes()[0], onStage(*bar).union_(onStage(*hero)), "after the resize");
}

TEST_F(PanelLesson, OnAnOpponentLevelTheBossGoalSlotsFrameEachSidesGoal) {
  open(OPPONENT_LEVEL);
  auto* panel = screen->screen()->bossAIPanel();
  ASSERT_NE(panel, nullptr);
  // Slot 1 belongs to the player's goal and slot 2 to the boss's, each with its own container on
  // the opponent panel.
  const std::pair<int, lumen::display::DisplayObject*> cases[] = {{1, panel->playerRequirementContainer()},
                                                                  {2, panel->bossRequirementContainer()}};
  for (const auto& [slot, container] : cases) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    ASSERT_NE(container, nullptr);
    view->arrows.clear();
    play(R"([{"actionId":1,"actionType":"actionBossRequirement","requirement":{"slotId":)" + std::to_string(slot) +
             R"(},"arrowData":{"direction":"TOP"},"dialogData":{"show":true,"buttonCallback":"closeDialog"}}])",
         OPPONENT_LEVEL);
    auto* util = first<BossRequirementUtill>();
    ASSERT_NE(util, nullptr);
    EXPECT_EQ(util->view().get(), container);
    ASSERT_EQ(holes().size(), 1u);
    // A fixed hole in the container's coordinates.
    const auto a = container->localToGlobal(Point(-32, -32)), b = container->localToGlobal(Point(-5, -5));
    // The hole does not depend on the container's size. For an unscaled container at (400, 100) it
    // starts at (368, 68) and is 27 by 27.
    expectRect(holes()[0], Rectangle(a.x, a.y, b.x - a.x, b.y - a.y), "fixed");
    ASSERT_EQ(view->arrows.size(), 1u);
    EXPECT_EQ(view->arrows[0]->target.get(), container);
    step->clean();
    frames(40);
  }
}

TEST_F(PanelLesson, ABossGoalOnABoardWithoutABossPanelItemFramesNothing) {
  open(BOSS_LEVEL);
  play(R"([{"actionId":1,"actionType":"actionBossRequirement","requirement":{"slotId":1},
             "dialogData":{"show":true,"buttonCallback":"closeDialog"}}])",
       BOSS_LEVEL);
  auto* util = first<BossRequirementUtill>();
  ASSERT_NE(util, nullptr);
  EXPECT_EQ(util->view(), nullptr);
  EXPECT_TRUE(holes().empty());
  // The same four utils as for a goal slot without an item: the message data adds none when there
  // is no view to aim it at.
  EXPECT_EQ(step->action()->utils().size(), 4u);
}

}  // namespace
}  // namespace lessontest
