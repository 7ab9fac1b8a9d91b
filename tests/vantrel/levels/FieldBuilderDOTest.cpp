/*
 * Checks the input record for building a field in three steps: the values a new record starts
 * with, the effect of the mechanics mode on the old-mode flag, and the goal lookups. Each test
 * makes its own record, so no state passes between them. The lookups run over a small list whose
 * two goals share a colour, and the expected results are compared by pointer.
 */
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/requirements/LevelRequirement.h"

using foundation::Value;
using vantrel::FieldBuilderDO;
using vantrel::game::requirements::LevelRequirement;

namespace {

TEST(FieldBuilderDOTest, NewInputDefaults) {
  FieldBuilderDO input;
  EXPECT_TRUE(input.hand);
  EXPECT_EQ(input.levelForAnalytics, 1);
  EXPECT_EQ(input.replaySeed, -1);
  EXPECT_EQ(input.loseStreak + input.indexByBoosters + input.completedCnt + input.uniqueStonePercent + input.levelVersion, 0);
  EXPECT_FALSE(input.reload || input.saveColor || input.randomizeColor || input.isBonus || input.allowSimplification ||
               input.easeUnique || input.fallingUniqueStones || input.fallingStart || input.gameModeBossFight ||
               input.gameModeBossAI || input.gameModeHard || input.oldMode);
  EXPECT_FALSE(input.levelSource || input.balanceData || input.hornData || input.cameras || input.inkwellData ||
               input.boosters);
  EXPECT_FALSE(input.mechanicsMode().has_value());
}

// The mode is set to "old" a second time before it is cleared. Without that step the flag would
// already be false from "dynamic", and the last check would prove nothing about an empty mode.
TEST(FieldBuilderDOTest, MechanicsModeSetsOldMode) {
  FieldBuilderDO input;
  input.mechanicsMode("old");
  EXPECT_TRUE(input.oldMode);
  input.mechanicsMode("dynamic");
  EXPECT_FALSE(input.oldMode);
  input.mechanicsMode("old");
  input.mechanicsMode(std::nullopt);
  EXPECT_FALSE(input.oldMode);
}

TEST(FieldBuilderDOTest, GoalLookups) {
  FieldBuilderDO input;
  auto goal = [](const char* json_type, const char* stone, const char* subtype) {
    Value map = Value::map({{"type", json_type}, {"count", 1}});
    // A null stone or subtype leaves its key out of the map altogether, so the stone goal below
    // has no "subType" at all.
    if (stone) map.set("stone", stone);
    if (subtype) map.set("subType", subtype);
    return std::make_shared<LevelRequirement>(map);
  };
  auto blocker = goal("blocker", "red", "ice");
  auto stone = goal("stone", "red", nullptr);
  input.requirements = {blocker, stone};
  // Both goals are red and the blocker comes first in the list. Taking the first goal with a
  // matching stone would return the blocker, so the order of these two goals matters to this
  // check.
  EXPECT_EQ(input.getRequirementByStone("red"), stone);
  EXPECT_EQ(input.getRequirementByType("blocker"), blocker);
  EXPECT_EQ(input.getRequirementByType("moves"), nullptr);
  EXPECT_EQ(input.getRequirementByStone("blue"), nullptr);
  EXPECT_EQ(input.getRequirementBySubtype("ice"), blocker);
  EXPECT_EQ(input.getRequirementBySubtype("sand"), nullptr);
}

}  // namespace
