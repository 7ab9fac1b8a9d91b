/*
 * Builds TutorialConfig from JSON text and checks what its records hold for given, missing and
 * wrongly typed values. A bad value does not stop the load: it is logged with its path, the field
 * takes its read default, and the rest is still read. A list element that is not an object is
 * dropped, except among the stones of helpData, where it becomes a stone at 0, 0. The defaults of
 * a record that was read can differ from those of one made in code.
 */
#include <gtest/gtest.h>

#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/tutorial/TutorialLog.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionHelpData.h"
#include "vantrel/domain/tutorial/TutorialActionRequirementData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialCellData.h"

namespace {

using namespace vantrel::domain::tutorial;

TutorialConfig configOf(const std::string& json) { return TutorialConfig(vantrel::misc::JsonCodec::jsonDecode(json)); }

// The one action of a configuration with one entry, read from its action JSON.
std::shared_ptr<TutorialActionsData> actionOf(const std::string& action) {
  const TutorialConfig config = configOf(R"([{"enable":1,"level":3,"data":{"tutorialType":"level","actions":[)" + action + "]}}]");
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(config.listData().size(), 1u);
  EXPECT_EQ(config.listData()[0]->stepData->actions.size(), 1u);
  // The shared pointer keeps the action alive after the local config is gone.
  return config.listData()[0]->stepData->actions[0];
}

struct DialogCase {
  const char* name;
  const char* dialog;
  int moves, scale, timeoutMs;
  float cellX, cellLX;
  const char* direction;  // null: no direction
};

// Moves are cut to a whole number with 1 as the least: 0 and 1.9 give 1, 3.7 gives 3. For scale,
// absent and 0 differ: absent means 100, while a given 0 stays 0. cellLX is not derived from
// cellX, so cellX 4 alone leaves it at 0, even with "landscape" set.
TEST(TutorialRecordsTest, DialogDataReadsTheConfigurationsRules) {
  const DialogCase cases[] = {
      {"moves 0", R"({"moves":0})", 1, 100, 0, 0, 0, nullptr},
      {"moves 1", R"({"moves":1})", 1, 100, 0, 0, 0, nullptr},
      {"moves 1.9", R"({"moves":1.9})", 1, 100, 0, 0, 0, nullptr},
      {"moves absent", R"({})", 1, 100, 0, 0, 0, nullptr},
      {"moves 3", R"({"moves":3.7})", 3, 100, 0, 0, 0, nullptr},
      {"scale 0", R"({"scale":0,"timeoutMs":1500})", 1, 0, 1500, 0, 0, nullptr},
      {"cellLX without cellX", R"({"cellX":4,"cellY":2,"landscape":true})", 1, 100, 0, 4, 0, nullptr},
      {"cellLX given", R"({"cellX":4,"cellLX":6.5})", 1, 100, 0, 4, 6.5f, nullptr},
      {"direction read", R"({"direction":"LEFT"})", 1, 100, 0, 0, 0, "LEFT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto action = actionOf(std::string(R"({"actionType":"actionClick","dialogData":)") + c.dialog + "}");
    ASSERT_TRUE(action->dialogData);
    const auto& dialog = *action->dialogData;
    EXPECT_EQ(dialog.moves, c.moves);
    EXPECT_EQ(dialog.scale, c.scale);
    EXPECT_EQ(dialog.timeoutMs, c.timeoutMs);
    EXPECT_FLOAT_EQ(dialog.cellX, c.cellX);
    EXPECT_FLOAT_EQ(dialog.cellLX, c.cellLX);
    EXPECT_FLOAT_EQ(dialog.cellLY, 0);
    // A std::string must not be built from a null pointer, so an expected absence takes its own
    // branch.
    if (c.direction) {
      EXPECT_EQ(dialog.direction, std::optional<std::string>(c.direction));
    } else {
      EXPECT_FALSE(dialog.direction);
    }
  }
  // Made in code, a message points right and stays for one move.
  TutorialActionDialogData made;
  // A record read without "direction" has none, as the cases above show; RIGHT is the default of
  // the made one.
  EXPECT_EQ(made.direction, std::optional<std::string>("RIGHT"));
  EXPECT_EQ(made.moves, 1);
  EXPECT_EQ(made.scale, 100);
}

TEST(TutorialRecordsTest, SubRecordsKeepTheirOwnDefaults) {
  const auto action = actionOf(R"({"actionId":4,"actionType":"actionSwipe","requirement":{},"arrowData":{"direction":"TOP","pX":3,"scale":5},
      "helpData":{"stones":[{"x":2,"y":1},7]},
      "tutorialPoints":[{"x":1,"y":1,"hand":"tap"},{"x":2,"y":2,"shoved":true},{"x":3,"y":4,"unlocked":true,"hand":"swipe_up"}]})");
  EXPECT_EQ(action->actionId, 4);
  ASSERT_TRUE(action->requirement);
  EXPECT_EQ(action->requirement->slotId, 0);  // read: 0, though a made record starts at 1
  EXPECT_EQ(TutorialActionRequirementData().slotId, 1);
  ASSERT_TRUE(action->arrowData);
  // The "scale":5 of the JSON has no effect on the arrow: the record stays at 1.
  EXPECT_FLOAT_EQ(action->arrowData->scale, 1.0f);
  EXPECT_EQ(action->arrowData->pX, 3);
  EXPECT_EQ(action->arrowData->direction, std::optional<std::string>("TOP"));
  ASSERT_TRUE(action->helpData);
  EXPECT_EQ(action->helpData->stone->x, 0);  // no "stone": the default first stone
  ASSERT_EQ(action->helpData->stones.size(), 2u);
  EXPECT_EQ(action->helpData->stones[0]->x, 2);
  EXPECT_EQ(action->helpData->stones[1]->x, 0);  // not an object: a stone at 0, 0
  // A missing key leaves the pointer null, whereas the empty object given for "requirement" did
  // make a record.
  EXPECT_FALSE(action->dialogData);
  EXPECT_FALSE(action->common);
  ASSERT_EQ(action->tutorialPoints.size(), 3u);
  EXPECT_TRUE(action->tutorialPoints[1]->shoved);
  // The first and the third point both have a hand; the later one, at 3, 4, is returned.
  const auto hand = action->handPoint();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->x, 3);
  EXPECT_EQ(hand->y, 4);
  EXPECT_EQ(hand->hand, std::optional<std::string>("swipe_up"));
  EXPECT_TRUE(hand->unlocked);
}

TEST(TutorialRecordsTest, EntriesAndTheLastLevelWithTutorial) {
  EXPECT_TRUE(configOf("[]").listData().empty());
  EXPECT_EQ(configOf("[]").lastLevelWithTutorial(), 0);
  EXPECT_EQ(TutorialConfig().lastLevelWithTutorial(), 0);

  const TutorialConfig config =
      configOf(R"([{"enable":1,"level":4,"testAB":2,"id":7,"data":{"tutorialType":"level","level":4,"startImmediately":true,"skip":true}},
                   {"enable":0,"level":9},
                   {"enable":1,"level":2,"data":null}])");
  ASSERT_EQ(config.listData().size(), 3u);
  // The highest of the entry levels 4, 9 and 2, not the level of the last entry. The 9 comes from
  // an entry without "data", so the entry's own level is what counts there.
  EXPECT_EQ(config.lastLevelWithTutorial(), 9);  // a disabled entry counts too
  const auto& first = *config.listData()[0];
  EXPECT_EQ(first.testAB, 2);
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ(first.stepData->tutorialType, std::optional<std::string>("level"));
  EXPECT_TRUE(first.stepData->startImmediately);
  EXPECT_TRUE(first.stepData->skip);
  const auto& third = *config.listData()[2];
  EXPECT_FALSE(third.stepData->tutorialType);  // "data" null: a default step
  EXPECT_EQ(third.stepData->level, 0);
  EXPECT_TRUE(third.stepData->actions.empty());
}

TEST(TutorialRecordsTest, BadEntriesAreLoggedAndTheRestLoads) {
  tutorialtest::LogLines log;
  const TutorialConfig config = configOf(R"([5, "x",
      {"enable":"1","level":2,"data":{"tutorialType":3,"skip":1,"actions":[
          [1], {"actionType":"actionClick","completeHand":"yes","dialogData":[],"tutorialPoints":[4,{"x":1,"hand":2}]}]}},
      {"enable":1,"level":6,"data":{"tutorialType":"level","level":6}}])");
  // The number and the string at positions 0 and 1 are dropped, so listData()[0] is
  // tutorialConfig[2] in the messages below: those keep the position in the JSON.
  ASSERT_EQ(config.listData().size(), 2u);
  EXPECT_EQ(config.lastLevelWithTutorial(), 6);
  const auto& bad = *config.listData()[0];
  // A quoted "1" is not converted: enable falls back to 0, the value of a disabled entry, while
  // the level after it is still read.
  EXPECT_EQ(bad.enable, 0);
  EXPECT_EQ(bad.level, 2);
  EXPECT_FALSE(bad.stepData->tutorialType);
  EXPECT_FALSE(bad.stepData->skip);
  // Again the element that is not an object goes and its neighbour stays, so the kept action is
  // actions[1] in the log.
  ASSERT_EQ(bad.stepData->actions.size(), 1u);
  const auto& action = *bad.stepData->actions[0];
  EXPECT_EQ(action.actionType, std::optional<std::string>("actionClick"));
  EXPECT_FALSE(action.completeHand);
  EXPECT_FALSE(action.dialogData);
  ASSERT_EQ(action.tutorialPoints.size(), 1u);
  EXPECT_EQ(action.tutorialPoints[0]->x, 1);
  EXPECT_FALSE(action.tutorialPoints[0]->hand);
  EXPECT_EQ(config.listData()[1]->stepData->level, 6);

  for (const char* named : {"tutorialConfig[0] is not an object", "tutorialConfig[1] is not an object",
                            "tutorialConfig[2].enable is not a number", "tutorialConfig[2].data.tutorialType is not a string",
                            "tutorialConfig[2].data.skip is not true or false", "tutorialConfig[2].data.actions[0] is not an object",
                            "tutorialConfig[2].data.actions[1].completeHand", "tutorialConfig[2].data.actions[1].dialogData is not an object",
                            "tutorialConfig[2].data.actions[1].tutorialPoints[0] is not an object",
                            "tutorialConfig[2].data.actions[1].tutorialPoints[1].hand is not a string"})
    EXPECT_TRUE(log.has(named)) << named;
}

}  // namespace
