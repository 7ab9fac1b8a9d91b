// Booster lessons played by touches: the booster lent to a player who owns
// none and taken back, the real one used by a player who owns some, the
// buttons held back after the press, and taps on held stones swallowed
// before the booster sees them.
#include "LessonFixture.h"

#include "foundation/events/Event.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/tutorial/TutorialActionItem.h"

namespace lessontest {
namespace {

constexpr int LEVEL = 5;
const char* const WAND_LESSON = R"([{"actionId":1,"actionType":"actionBoosterWandSelect","booster":"wand"},
                                     {"actionId":2,"actionType":"actionBoosterWandApply","booster":"wand"}])";
const char* const BOOSTERS[] = {"wand", "paw", "move", "lollipop"};

class BoosterLesson : public Lesson {
 protected:
  int shown() { return screen->shownCount("wand"); }
  int owned() { return repository()->user()->boosters()->getCount("wand"); }
  int enabledButtons() {
    int count = 0;
    for (const char* name : BOOSTERS)
      if (auto* b = button(name); b && b->hasEventListener("triggered")) ++count;
    return count;
  }
  void seconds(float s) { frames(static_cast<int>(s * 60) + 1); }
};

TEST_F(BoosterLesson, APlayerWhoOwnsNonePressesTheLentWandAndAppliesItWhereTheLessonAllows) {
  open(LEVEL, 0);
  int presses = 0;
  auto counter = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++presses; });
  game->dispatcher->addEventListener(vantrel::booster::BoosterEvent::BOOSTER, counter);
  play(WAND_LESSON, LEVEL);
  EXPECT_EQ(shown(), 1) << "lent";
  EXPECT_EQ(game->boosters->testBooster().value_or(""), "wand");
  // The hole is the wand's button: its size, where it is drawn.
  auto* wand = button("wand");
  const auto rect = screen->screen()->boostersPanel()->getButtonRect("wand");
  ASSERT_EQ(view->viewBlocker()->targeted().size(), 1u);
  const auto hole = view->viewBlocker()->targeted()[0];
  const auto box = view->viewBlocker()->globalToLocal(Point(onStage(*wand).x, onStage(*wand).y));
  EXPECT_NEAR(hole.x, box.x, 0.01);
  EXPECT_NEAR(hole.y, box.y, 0.01);
  const auto far = view->viewBlocker()->globalToLocal(wand->localToGlobal(Point(rect.width, rect.height)));
  EXPECT_NEAR(hole.right(), far.x, 0.01);
  EXPECT_NEAR(hole.bottom(), far.y, 0.01);
  EXPECT_EQ(view->helpersHand()->animation(), "tap_swaped");
  frames(40);
  for (int c = 0; c < game->field->width(); ++c) {
    const auto& stone = game->field->getStone(c, 2);
    if (stone) { EXPECT_FALSE(stone->allowedSwap) << c << ": no stone may be swapped"; }
  }

  // The other buttons lie under the dimmed screen; the wand's is open.
  tapButton("paw");
  EXPECT_EQ(presses, 0);
  tapButton("wand");
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(game->boosters->isHandler());
  EXPECT_EQ(enabledButtons(), 0) << "every button is held back";
  EXPECT_EQ(step->actionIndex(), 0) << "the apply action is next";

  seconds(0.55f);  // the blocker fades, then the apply action starts
  EXPECT_EQ(step->actionIndex(), -1);
  EXPECT_EQ(enabledButtons(), 0);
  seconds(0.3f);
  EXPECT_EQ(enabledButtons(), 0);
  seconds(0.3f);
  EXPECT_EQ(enabledButtons(), 4) << "back 0.5 s after the select action's utilities went";
  EXPECT_EQ(shown(), 1);

  // A stone the level's cell data keeps in place.
  const auto held = game->field->getStone(1, 1);
  ASSERT_TRUE(held);
  held->allowedMove = false;
  // Written as the game's own writers do: the hints' copy is told the place.
  if (const auto* at = held->standingIn()) vantrel::game::CompactBoard::valuesWritten(*at);
  tapCell(1, 1);
  settle();
  EXPECT_EQ(game->field->getStone(1, 1), held) << "the tap never reached the wand";
  EXPECT_TRUE(game->boosters->isHandler()) << "the wand still waits";

  const auto target = game->field->getStone(3, 3);
  ASSERT_TRUE(target && target->allowedMove);
  tapCell(3, 3);
  for (int i = 0; i < 600 && (game->boosters->isHandler() || game->busy()); ++i) frames(1);
  EXPECT_FALSE(game->boosters->isHandler());
  EXPECT_NE(game->field->getStone(3, 3), target) << "the wand took it";
  seconds(0.6f);
  EXPECT_FALSE(step->active()) << "the last action is over";
  EXPECT_EQ(shown(), 0) << "taken back";
  EXPECT_EQ(owned(), 0) << "a lent wand costs nothing";
  EXPECT_FALSE(game->boosters->testBooster());
}

TEST_F(BoosterLesson, APlayerWhoOwnsSomeSeesAndSpendsTheRealCount) {
  open(LEVEL, 2);
  play(WAND_LESSON, LEVEL);
  EXPECT_EQ(shown(), 2);
  EXPECT_FALSE(game->boosters->testBooster()) << "nothing lent";
  tapButton("wand");
  ASSERT_TRUE(game->boosters->isHandler());
  seconds(0.55f);
  const auto target = game->field->getStone(3, 3);
  tapCell(3, 3);
  for (int i = 0; i < 600 && (game->boosters->isHandler() || game->busy()); ++i) frames(1);
  EXPECT_NE(game->field->getStone(3, 3), target);
  EXPECT_EQ(owned(), 1) << "spent through the server call";
  step->clean();
  EXPECT_EQ(shown(), 1);
}

TEST_F(BoosterLesson, CleaningDuringTheSelectActionTakesTheLentWandBack) {
  open(LEVEL, 0);
  play(WAND_LESSON, LEVEL);
  ASSERT_EQ(shown(), 1);
  step->clean();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(game->boosters->testBooster());
  seconds(0.6f);
  EXPECT_EQ(enabledButtons(), 4);
}

}  // namespace
}  // namespace lessontest
