// The demo pack's booster, goal and boss-progress lessons, read from the
// demo game configuration, each played to its end by a player's touches.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LessonFixture.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/game/GameField.h"

namespace lessontest {
namespace {

std::shared_ptr<vantrel::domain::tutorial::TutorialData> demoEntry(int level) {
  std::ifstream in(std::filesystem::path(M3_SOURCE_DIR) / "content" / "commands" / "config.game.json");
  std::stringstream text;
  text << in.rdbuf();
  const Value config = vantrel::misc::JsonCodec::jsonDecode(text.str());
  const vantrel::domain::tutorial::TutorialConfig tutorials(config["response"]["tutorialConfig"]);
  for (const auto& entry : tutorials.listData())
    if (entry->enable > 0 && entry->level == level) return entry;
  return nullptr;
}

class DemoLesson : public Lesson {
 protected:
  // Plays frames until the step has no action left, at most `limit`.
  bool playsOut(int limit = 600) {
    for (int i = 0; i < limit && step->active(); ++i) frames(1);
    return !step->active();
  }
  // One framed panel and the message; nothing but its button ends the lesson.
  void endsByButton() {
    ASSERT_EQ(view->viewBlocker()->targeted().size(), 1u);
    frames(120);
    ASSERT_TRUE(step->active());
    ASSERT_TRUE(view->message()->visible());
    tap(20, 700);
    EXPECT_TRUE(playsOut());
  }
};

TEST_F(DemoLesson, TheWandLessonIsPressedAndAppliedToItsEnd) {
  auto entry = demoEntry(7);
  ASSERT_NE(entry, nullptr);
  open(7, 0);
  play(entry);
  EXPECT_EQ(screen->shownCount("wand"), 1);
  tapCell(3, 3);  // under the dimmed screen: nothing happens
  EXPECT_FALSE(game->boosters->isHandler());
  tapButton("wand");
  ASSERT_TRUE(game->boosters->isHandler());
  frames(40);
  ASSERT_EQ(step->actionIndex(), -1) << "the apply action runs";
  // Only the lesson's cell is open now.
  const auto open = cellCentre(3, 3), shut = cellCentre(1, 3);
  EXPECT_FALSE(blocked(open.x, open.y));
  EXPECT_TRUE(blocked(shut.x, shut.y));

  const auto target = game->field->getStone(3, 3);
  tapCell(3, 3);
  for (int i = 0; i < 600 && (game->boosters->isHandler() || game->busy()); ++i) frames(1);
  EXPECT_NE(game->field->getStone(3, 3), target);
  EXPECT_TRUE(playsOut());
  EXPECT_EQ(screen->shownCount("wand"), 0);
}

TEST_F(DemoLesson, TheGoalLessonEndsByItsMessagesButton) {
  auto entry = demoEntry(12);
  ASSERT_NE(entry, nullptr);
  open(12);
  play(entry);
  endsByButton();
}

TEST_F(DemoLesson, TheBossProgressLessonEndsByItsMessagesButton) {
  auto entry = demoEntry(9);
  ASSERT_NE(entry, nullptr);
  open(9);
  play(entry);
  endsByButton();
}

}  // namespace
}  // namespace lessontest
