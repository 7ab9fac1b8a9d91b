// Goal and quest icons: the key of a goal and its texture, by goal type.
#include <gtest/gtest.h>

#include <memory>

#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"

namespace {

using vantrel::game::requirements::LevelRequirement;
using vantrel::ui::field::lumenImp::RequirementsIconsHelper;

// A null argument leaves the field as a new LevelRequirement has it, so a row can tell a field
// that was not given from one that was.
LevelRequirement goal(const char* type, const char* stone, const char* subType) {
  LevelRequirement g;
  g.type = type;
  if (stone) g.stone = stone;
  if (subType) g.subType = subType;
  return g;
}

TEST(RequirementsIconsTest, EachGoalTypeGetsTheIconOfItsKey) {
  // The key is the type, an underscore, then the stone kind or, failing that, the subtype. "rune"
  // with stone "rune_eye" therefore gives "rune_rune_eye", the word standing twice, and "ice" with
  // neither keeps its trailing underscore as "ice_". The icon names are matched letter for letter,
  // odd spellings included, since they are lookup names and not display text.
  struct Case {
    const char* type;
    const char* stone;
    const char* subType;
    const char* key;
    const char* icon;
  } cases[] = {
      {"stone", "blue", nullptr, "stone_blue", "requirementIconBue"},
      {"stone", "blocker_moved", nullptr, "stone_blocker_moved", "ReqStoneBockerMovedClass"},
      {"stone", "plate", nullptr, "stone_plate", "requirementIconPlate"},
      {"bonus", nullptr, "line", "bonus_line", "requirementIconAnyLine"},
      {"bonus", nullptr, "diagonal", "bonus_diagonal", "requirementIconCross"},
      {"bonus_bonus", nullptr, "lineSquare", "bonus_bonus_lineSquare", "requirementIconSquareLine"},
      {"ice", nullptr, nullptr, "ice_", "requirementIconIce"},
      {"boss_fight", nullptr, nullptr, "boss_fight_", "ClapsIcon"},
      {"boss_ai", nullptr, nullptr, "boss_ai_", "ReqBossClass"},
      {"cell_color", nullptr, "colorCell2", "cell_color_colorCell2", "requirementIconColorCell2"},
      {"rune", "rune_eye", nullptr, "rune_rune_eye", "requirementIconRuneEye"},
      {"milk", nullptr, "effect_milk_3", "milk_effect_milk_3", "requirementIconMilk3"},
      {"blocker", nullptr, "destroySand", "blocker_destroySand", "requirementIconSand"},
      {"motion_stone", nullptr, "effect_motion_5", "motion_stone_effect_motion_5", "requirementIconMotion_5"},
      // The stone kind wins over the subtype; an empty one counts as none.
      {"stone", "red", "line", "stone_red", "requirementIconRed"},
      {"bonus", "", "bomb", "bonus_bomb", "requirementIconAnyBomb"},
      // Not in the table.
      {"ice", "red", nullptr, "ice_red", "StarProgressInner"},
      {"clouds", nullptr, nullptr, "clouds_", "StarProgressInner"},
  };
  // Key and icon are checked apart, so a failure tells a wrongly built key from a wrong table
  // entry. "ice_red" is a well-formed key that the table lacks, and it must end at the fallback
  // icon instead of raising an error.
  for (const Case& c : cases) {
    const LevelRequirement g = goal(c.type, c.stone, c.subType);
    EXPECT_EQ(RequirementsIconsHelper::getNameFromRequirement(g), c.key);
    EXPECT_EQ(RequirementsIconsHelper::getIcon(g), c.icon) << c.key;
  }
}

TEST(RequirementsIconsTest, TheTableHoldsEveryGoalKeyAndQuestOnceAndQuestsFallBackToo) {
  // 64 goal rows of which "stone_plate" comes twice, and 22 quests.
  EXPECT_EQ(RequirementsIconsHelper::icons().size(), 63u + 22u);
  // Quest names are used as keys as they stand, without the type prefix that goals get.
  // "stone_blue" is a goal key and still resolves through the quest lookup, because goals and
  // quests share one table.
  struct Case {
    const char* quest;
    const char* icon;
  } cases[] = {
      {"BlueQuest", "requirementIconBue"},  {"MarchQuest", "IconQuestMatchThree"},
      {"SendLiveQuest", "IconQuestLifes"},  {"LineBombQuest", "requirementIconLineBomb"},
      {"UnknownQuest", "StarProgressInner"}, {"stone_blue", "requirementIconBue"},
  };
  for (const Case& c : cases) EXPECT_EQ(RequirementsIconsHelper::getIconForQuest(c.quest), c.icon) << c.quest;
  EXPECT_EQ(RequirementsIconsHelper::getIconByName("BlueQuest"), "requirementIconBue") << "one map for both";
  EXPECT_EQ(RequirementsIconsHelper::getIconByName(""), "StarProgressInner");
}

}  // namespace
