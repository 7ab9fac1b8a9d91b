/*
 * Checks how level goals and boss settings are read from loosely typed values and how goals are
 * then named, counted, compared and ordered. Most tests build a goal from key and value pairs
 * through one helper and query the result. Boss settings are reached through a goal's data or by
 * calling parse directly, and may themselves hold a list of goals. Much of the checking concerns
 * odd input: numbers as text, wrong kinds of value, unknown names and absent keys, which yield
 * defaults or empty results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementSubtype.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/misc/sort/LevelRequirementQueueSorter.h"

using foundation::Value;
using vantrel::game::StoneEffect;
using vantrel::game::requirements::BossSettings;
using vantrel::game::requirements::LevelRequirement;
using vantrel::game::requirements::RequirementSubtype;
using vantrel::game::requirements::RequirementTypes;

namespace {

// Keys left out are truly absent from the map, which lets the tests reach the defaults.
std::shared_ptr<LevelRequirement> goal(std::initializer_list<std::pair<const char*, Value>> entries) {
  return std::make_shared<LevelRequirement>(Value::map(entries));
}

}  // namespace

TEST(LevelRequirement, ReadsAStoneGoal) {
  auto red = goal({{"type", "stone"}, {"stone", "red"}, {"count", 30}, {"extra", "kept"}});
  EXPECT_EQ(red->getType(), "stone");
  EXPECT_EQ(red->count, 30);
  EXPECT_EQ(red->getCount(), 30);
  // With no startCount in the data, the start count falls back to the count.
  EXPECT_EQ(red->getStartCount(), 30);
  EXPECT_EQ(red->name(), "red");
  EXPECT_EQ(red->getKey(), "red");
  EXPECT_FALSE(red->getEffects().has_value());
  EXPECT_EQ(red->bossSettings(), nullptr);
  EXPECT_FALSE(red->isGoalFail());
  EXPECT_FALSE(red->isSpreading());
  EXPECT_FALSE(red->getSubType().has_value());
  // Keys the goal has no field for remain readable through getParam; a key that was not given
  // reads as none.
  EXPECT_EQ(red->getParam("extra"), Value("kept"));
  EXPECT_TRUE(red->getParam("missing").isNone());
}

TEST(LevelRequirement, NamesKeysAndSpreadingByType) {
  struct Case {
    Value data;
    std::string name;
    std::string key;
    bool spreading;
  };
  // The name comes from the subType for blockers and bonus_bonus, from the stone for runes, and
  // from the type itself for water or boss_fight. A bonus without effects gets the placeholder
  // name, yet its key is still the type. The last case holds no map at all and ends with an empty
  // key. Spreading depends on the subtype for blockers: sand spreads, a net does not.
  const Case cases[] = {
      {Value::map({{"type", "blocker"}, {"subType", "destroySand"}, {"count", 5}}), "destroySand", "destroySand", true},
      {Value::map({{"type", "blocker"}, {"subType", "destroyNet"}}), "destroyNet", "destroyNet", false},
      {Value::map({{"type", "water"}}), "water", "water", true},
      {Value::map({{"type", "ink_element"}}), "ink_element", "ink_element", true},
      {Value::map({{"type", "rune"}, {"stone", "rune_claw"}}), "rune_claw", "rune_claw", false},
      {Value::map({{"type", "bonus_bonus"}, {"subType", "lineBomb"}}), "lineBomb", "lineBomb", false},
      {Value::map({{"type", "boss_fight"}}), "boss_fight", "boss_fight", false},
      {Value::map({{"type", "bonus"}}), "WO-WO-WO", "bonus", false},
      {Value(), "WO-WO-WO", "", false},
  };
  for (const Case& c : cases) {
    LevelRequirement requirement(c.data);
    EXPECT_EQ(requirement.name(), c.name) << c.name;
    EXPECT_EQ(requirement.getKey(), c.key) << c.name;
    EXPECT_EQ(requirement.isSpreading(), c.spreading) << c.name;
  }
}

TEST(LevelRequirement, ReadsFlagsNumbersAndAnAreaLeniently) {
  auto area = std::make_shared<vantrel::game::selector::Area>(1, 2, 3, 4);
  // Numbers may arrive as text ("25", "3") and flags as numbers (1).
  auto moves = goal({{"type", "moves"}, {"count", "25"}, {"goal", "fail"}, {"allOnTheField", 1},
                     {"damage", 7.9}, {"queue", "3"}, {"area", Value(area)}, {"startCount", "bad"}});
  EXPECT_TRUE(moves->isGoalFail());
  EXPECT_EQ(moves->name(), "moves");
  EXPECT_EQ(moves->count, 25);
  EXPECT_TRUE(moves->allOnTheField);
  // The fraction is cut off, not rounded: 7.9 gives 7.
  EXPECT_EQ(moves->getDamage(), 7);
  EXPECT_EQ(moves->queue, 3);
  EXPECT_EQ(moves->area, area);
  // Text that is no number reads as 0.
  EXPECT_EQ(moves->startCount, 0);
  EXPECT_FALSE(goal({{"goal", "pass"}, {"allOnTheField", "yes"}})->isGoalFail());
  // A map does not count as a true flag, even though the key is present.
  EXPECT_FALSE(goal({{"allOnTheField", Value::map()}})->allOnTheField);
  // An area has to be an Area object; text is not parsed into one.
  EXPECT_EQ(goal({{"area", "1,2"}})->area, nullptr);
}

TEST(LevelRequirement, AddedCountsAndStartCount) {
  auto ten = goal({{"count", 10}});
  // The added part raises both the current and the start count: 10 + 3 = 13.
  ten->addCountAdd(3);
  EXPECT_EQ(ten->getCount(), 13);
  EXPECT_EQ(ten->getStartCount(), 13);
  ten->addCountAdd(2);
  // Reset drops everything added so far, here 3 + 2, and leaves the base of 10.
  ten->addCountReset();
  EXPECT_EQ(ten->getCount(), 10);
  // A startCount given in the data wins over the count.
  EXPECT_EQ(goal({{"count", 10}, {"startCount", 7}})->getStartCount(), 7);
  // Replaces the base count; nothing is added at this point, so getCount gives exactly 4.
  ten->updateCount(4);
  EXPECT_EQ(ten->getCount(), 4);
}

TEST(LevelRequirement, GivesEveryGoalItsOwnId) {
  auto a = goal({{"type", "ice"}});
  auto b = goal({{"type", "ice"}});
  // Equal data still gives different ids, so an id tells goals apart but says nothing about their
  // content.
  EXPECT_FALSE(a->uniqueID.empty());
  EXPECT_NE(a->uniqueID, b->uniqueID);
}

TEST(LevelRequirement, ParsesEffectsByIdOrName) {
  auto bonus = goal({{"type", "bonus"},
                     {"effects", Value::array({Value::map({{"id", "effect_bomb"}}), Value::map({{"name", "effect_super"}}),
                                               Value::map({{"id", "no_such_effect"}}), "effect_bomb"})}});
  ASSERT_TRUE(bonus->getEffects().has_value());
  // The list keeps one entry per input, in order. An unknown id and a bare string both become NONE
  // instead of being dropped, so positions still match the data.
  EXPECT_EQ(*bonus->getEffects(), (LevelRequirement::EffectList{StoneEffect::BOMB, StoneEffect::SUPER,
                                                                  StoneEffect::NONE, StoneEffect::NONE}));
  // Effects that are not an array count as no effects at all, not as an empty list.
  EXPECT_FALSE(goal({{"effects", "effect_bomb"}})->getEffects().has_value());
}

// A goal without effects matches either list, so sameness is not transitive: `one` equals `none`
// and `none` equals `two`, but `one` differs from `two`. The stone must agree in any case.
TEST(LevelRequirement, SameGoalsCompareEffectsOnlyWhenBothHaveThem) {
  auto bomb = Value::map({{"id", "effect_bomb"}});
  auto one = goal({{"type", "bonus"}, {"effects", Value::array({bomb})}});
  auto two = goal({{"type", "bonus"}, {"effects", Value::array({bomb, Value::map({{"id", "effect_super"}})})}});
  auto none = goal({{"type", "bonus"}});
  auto otherStone = goal({{"type", "bonus"}, {"stone", "red"}});
  EXPECT_FALSE(one->isSame(*two));
  EXPECT_TRUE(one->isSame(*none));
  EXPECT_TRUE(none->isSame(*two));
  EXPECT_FALSE(none->isSame(*otherStone));

  // The first match in list order is returned: `otherStone` is skipped for its stone, and `two`
  // comes before `one`.
  EXPECT_EQ(LevelRequirement::findSameRequirement(none.get(), {otherStone, two, one}), two);
  EXPECT_EQ(LevelRequirement::findSameRequirement(nullptr, {one}), nullptr);
  EXPECT_EQ(LevelRequirement::findSameRequirement(otherStone.get(), {one, two}), nullptr);
}

TEST(LevelRequirement, PicksTheTextIdOfTheFirstDecidingGoal) {
  // A null second entry means the goal has no stone key.
  auto of = [](std::initializer_list<std::pair<const char*, const char*>> goals) {
    LevelRequirement::List list;
    for (const auto& [type, stone] : goals) {
      list.push_back(stone ? goal({{"type", type}, {"stone", stone}}) : goal({{"type", type}}));
    }
    return LevelRequirement::getTxtIdByRequirements(&list);
  };
  EXPECT_EQ(LevelRequirement::getTxtIdByRequirements(nullptr), "collect_start");
  EXPECT_EQ(of({}), "collect_start");
  // Moves and scores decide nothing, so the default text remains.
  EXPECT_EQ(of({{"moves", nullptr}, {"scores", nullptr}}), "collect_start");
  EXPECT_EQ(of({{"stone", "motion"}, {"ice", nullptr}}), "motion_start");
  EXPECT_EQ(of({{"moves", nullptr}, {"water", nullptr}}), "cleanup_start");
  // The same two goals in either order give different texts, because the earlier one decides.
  EXPECT_EQ(of({{"ice", nullptr}, {"fish", nullptr}}), "ice_start");
  EXPECT_EQ(of({{"fish", nullptr}, {"ice", nullptr}}), "crowns_start");
  // A plain stone goal is passed over and the search goes on to boss_ai; only certain stones, such
  // as "motion", decide by themselves.
  EXPECT_EQ(of({{"stone", "red"}, {"boss_ai", nullptr}}), "bossfight_ai_start");
  EXPECT_EQ(of({{"bonus_bonus", nullptr}}), "mix_start");
}

TEST(LevelRequirement, SortsByQueue) {
  vantrel::misc::sort::LevelRequirementQueueSorter<LevelRequirement> sorter;
  auto first = goal({{"queue", 1}});
  auto second = goal({{"queue", 2}});
  // Callers may rely on the sign only: a lower queue sorts first.
  EXPECT_LT(sorter.compare(first, second), 0);
  EXPECT_GT(sorter.compare(second, first), 0);
  EXPECT_EQ(sorter.compare(first, first), 0);
}

TEST(BossSettings, ReadsJsonTextWithFixUps) {
  auto boss = goal({{"type", "boss_fight"},
                    {"bossSettings", R"({"moveSpawn":0,"animations":["boss.swf","x.swf.swf","plain"],"nope":1,"idSpawn":"4","speedUp":true,"percentSpawn":null})"}});
  const auto& settings = boss->bossSettings();
  ASSERT_NE(settings, nullptr);
  // A spawn interval of 0 becomes the largest 32-bit integer.
  EXPECT_EQ(settings->moveSpawn, 2147483647);
  // Every ".swf" in a name is replaced, not just the last one; names without it are kept.
  EXPECT_EQ(settings->animations, (std::vector<std::string>{"boss.zip", "x.zip.zip", "plain"}));
  EXPECT_EQ(settings->idSpawn, 4);
  EXPECT_TRUE(settings->speedUp);
  // An explicit null is treated like a missing key and leaves the default.
  EXPECT_EQ(settings->percentSpawn, BossSettings::DEFAULT_PERCENT);
  // From here on the keys are absent from the text, or null in effect, and the defaults show. The
  // unknown key "nope" did not stop the parsing.
  EXPECT_EQ(settings->movesToChangeRequirement, 1);
  EXPECT_EQ(settings->typeChangeRequirement, BossSettings::TYPE_CHANGE_SIMPLE);
  EXPECT_EQ(settings->maxActiveTacks, 4);
  EXPECT_FALSE(settings->flowerRandom);
  EXPECT_TRUE(settings->requirements.empty());
  EXPECT_TRUE(settings->testData.isNone());
}

TEST(BossSettings, ReadsAMapWithOpponentGoals) {
  // The settings are given as a map this time, not as JSON text, and the nested maps under
  // "requirements" become goals of their own.
  auto settingsMap = Value::map({{"typeChangeRequirement", "cycle"},
                                 {"moveSpawn", 6},
                                 {"requirements", Value::array({Value::map({{"type", "stone"}, {"stone", "red"}}),
                                                                Value::map({{"type", "cell_color"}})})},
                                 {"testData", Value::map({{"ckQueue", true}})}});
  auto ai = goal({{"type", "boss_ai"}, {"bossSettings", settingsMap}});
  const auto& settings = ai->bossSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->typeChangeRequirement, "cycle");
  EXPECT_EQ(settings->moveSpawn, 6);
  ASSERT_EQ(settings->requirements.size(), 2u);
  EXPECT_EQ(settings->requirements[0]->name(), "red");
  EXPECT_EQ(settings->requirements[1]->getType(), "cell_color");
  // testData is kept as a raw value and looked up by key.
  EXPECT_EQ(settings->testData["ckQueue"], Value(true));
}

TEST(BossSettings, AbsentOrBrokenDataGivesNoSettings) {
  BossSettings settings;
  EXPECT_EQ(settings.parse(Value()), nullptr);
  EXPECT_EQ(settings.parse(Value("not json")), nullptr);
  // Valid JSON is not enough: the text has to hold a map.
  EXPECT_EQ(settings.parse(Value("[1,2]")), nullptr);
  EXPECT_EQ(settings.parse(Value(12)), nullptr);
  // On success parse returns the object it filled. A none value for the requirements is accepted
  // and gives an empty list.
  EXPECT_EQ(settings.parse(Value::map({{"requirements", Value()}})), &settings);
  EXPECT_TRUE(settings.requirements.empty());
  // Broken settings do not spoil the goal; it simply has none.
  EXPECT_EQ(goal({{"bossSettings", "{broken"}})->bossSettings(), nullptr);
}

TEST(RequirementTypes, VocabularyMatchesTheCounterKeys) {
  EXPECT_EQ(RequirementTypes::ALL.size(), 60u);
  // These types are too broad to serve as names: a rune or stone goal, for instance, is named by
  // its stone and a blocker by its subType.
  for (std::string_view namedByStone : {"rune", "stone", "bonus", "bonus_bonus", "milk", "blocker"}) {
    EXPECT_FALSE(RequirementTypes::isName(namedByStone)) << namedByStone;
  }
  EXPECT_TRUE(RequirementTypes::isName("flower_levels"));
  EXPECT_TRUE(RequirementTypes::isName("destroyAmber"));
  // The same words are spelled out in separate vocabularies, so a change to one must be made in
  // the others too.
  EXPECT_EQ(RequirementSubtype::MILK_2, StoneEffect::MILK_2->name());
  EXPECT_EQ(RequirementSubtype::MILK_3, StoneEffect::MILK_3->name());
  EXPECT_EQ(RequirementTypes::MILK_2, StoneEffect::MILK_2->name());
}
