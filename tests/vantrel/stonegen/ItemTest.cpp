/*
 * Checks the layers that the generator is built on: the config that turns a balance entry into
 * weight, kind, effect and counter key, the item that applies quotas, periods and limits, and the
 * group that holds items and sub-groups. Configs are built straight from entries, while most items
 * and groups come out of a started level, whose counters hold the state they share. The tests
 * change that state by setting the move counter or by creating, counting and collecting stones,
 * then ask the same item again. Entries get their settings before the level is started, because
 * the items are made from them at that point.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/stoneGenerators/BonusGenerator.h"
#include "vantrel/game/stoneGenerators/StoneListGenerator.h"
#include "vantrel/game/stoneGenerators/GeneratorFilterRegulars.h"
#include "vantrel/stonegen/GeneratorFixture.h"

namespace stonegentest {
namespace {

TEST(StoneGeneratorItemConfig, WeightsAreTruncatedHundredthsOfAPercent) {
  struct Case {
    double percent;
    int weight;
  } cases[] = {{33.33, 3333}, {0.004, 0}, {12.5, 1250}, {100, 10000}};
  for (const Case& c : cases) {
    StoneGeneratorItemConfig config(*entry(StoneType::RED, c.percent), nullptr);
    EXPECT_EQ(config.percent, c.weight) << c.percent;
    EXPECT_EQ(config.constantPercent, c.weight) << c.percent;
  }
}

TEST(StoneGeneratorItemConfig, KindsCarryingTheirEffectMarksAndDelayedEffects) {
  // The kind's own effect replaces the HORIZONTAL that the entry asks for.
  StoneGeneratorItemConfig super(*entry(StoneType::SUPER, 5, StoneEffect::HORIZONTAL), nullptr);
  EXPECT_EQ(super.effect, StoneEffect::SUPER);

  // A mark is not kept as an effect: it sets a flag, leaves the effect null and adds its own
  // ending to the counter key, so marked reds are counted apart from plain ones.
  auto markEntry = entry(StoneType::RED);
  markEntry->setEffectById("mark");
  StoneGeneratorItemConfig marked(*markEntry, nullptr);
  EXPECT_TRUE(marked.isMark);
  EXPECT_EQ(marked.effect, nullptr);
  EXPECT_EQ(marked.getLevelCountAvailableKey(), "available_red_mark");

  // The entry names no level, yet the config has 2: a bomb brings its own level whatever the entry
  // says.
  StoneGeneratorItemConfig bomb(*entry(StoneType::BLUE, 5, StoneEffect::BOMB), nullptr);
  EXPECT_EQ(bomb.level, 2);
  EXPECT_EQ(bomb.getLevelCountAvailableKey(), "available_blue_effect_bomb");

  StoneGeneratorItemConfig plain(*entry(StoneType::RED), nullptr);
  EXPECT_EQ(plain.getLevelCountAvailableKey(), "available_red");
}

TEST(StoneGeneratorItemConfig, RandomColoursDealEachColourOncePerRound) {
  GenLevel level;
  level.random->initSeed(3);
  auto e = entry(StoneType::RANDOM);
  e->rndColors = "red;blue,1;green";
  StoneGeneratorItemConfig config(*e, level.random.get());
  // The key lists the colours by name, not in the order of the text, which has red first.
  EXPECT_EQ(config.getLevelCountAvailableKey(), "available_blue_green_red_");
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> dealt;
    for (int i = 0; i < 3; ++i) {
      // Read before the drop, because getStoneTypeForDrop moves stoneType on to the colour after
      // it.
      const StoneType* shown = config.stoneType;
      const StoneType* drop = config.getStoneTypeForDrop();
      EXPECT_EQ(drop, shown) << "stoneType shows the next colour";
      dealt.emplace_back(drop->name());
    }
    // The order within a round is random, so the names are sorted before the comparison. A colour
    // dealt twice in three draws would still show, as another would be missing.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"blue", "green", "red"})) << "round " << round;
  }
}

// Empty pieces between, before or after semicolons are kept: "red;blue;" splits into red, blue and
// an empty piece, so three kinds with one EMPTY, and ";" alone gives two EMPTY.
TEST(StoneGeneratorItemConfig, EmptyEntriesOfTheColourListCountAsTheEmptyKind) {
  struct Case {
    const char* text;
    std::size_t kinds;
    long empty;
  } cases[] = {{"red;blue;", 3, 1}, {";red", 2, 1}, {"red;;blue", 3, 1}, {"red", 1, 0}, {";", 2, 2}};
  for (const Case& c : cases) {
    auto e = entry(StoneType::RANDOM);
    e->rndColors = c.text;
    StoneGeneratorItemConfig config(*e, nullptr);
    ASSERT_EQ(config.randomStoneTypes.size(), c.kinds) << c.text;
    EXPECT_EQ(std::count(config.randomStoneTypes.begin(), config.randomStoneTypes.end(), StoneType::EMPTY), c.empty)
        << c.text;
  }
}

TEST(StoneGeneratorItemConfig, ThumbnailsShowOnlyFlaggedColours) {
  // The part after the comma is the flag. Here 0 hides red, while no flag and the unreadable x
  // both leave the colour shown.
  auto e = entry(StoneType::RANDOM);
  e->rndColors = "red,0;blue;green,x";
  StoneGeneratorItemConfig config(*e, nullptr);
  // No random source: the shuffle draws from the process-wide one.
  auto shown = config.getDisplayableThumbStoneTypes();
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, (std::vector<const StoneType*>{StoneType::BLUE, StoneType::GREEN}));
  StoneGeneratorItemConfig plain(*entry(StoneType::RED), nullptr);
  // An entry with a fixed kind gives no list at all, not an empty one, so callers have to test the
  // result before reading it.
  EXPECT_FALSE(plain.getDisplayableThumbStoneTypes());
}

TEST(StoneGeneratorItemConfig, RandomLineAlternatesBetweenTheLineEffects) {
  GenLevel level;
  level.random->initSeed(11);
  StoneGeneratorItemConfig config(*entry(StoneType::RED, 5, StoneEffect::VIRTUAL_LINE), level.random.get());
  EXPECT_TRUE(config.isRandomStoneEffect);
  // The key names both line effects, so horizontal and vertical stones of this entry draw on one
  // quota.
  EXPECT_EQ(config.getLevelCountAvailableKey(), "available_red_effect_horizontal_effect_vertical");
  for (int i = 0; i < 10; ++i) {
    // As with the colours, effect shows what the next drop will carry and must be read before that
    // drop.
    const StoneEffect* current = config.effect;
    EXPECT_EQ(config.getStoneEffectForDrop(), current);
    EXPECT_TRUE(config.effect == StoneEffect::HORIZONTAL || config.effect == StoneEffect::VERTICAL);
  }
}

TEST(StoneGeneratorItem, QuotaFollowsTheBoardAndIsSharedByKey) {
  GenLevel level;
  level.draw({"R.B", "..."});
  auto common = level.add(entry(StoneType::RED));
  common->count = 3;
  level.start();
  StoneGeneratorItem& red = *level.item(0);
  EXPECT_EQ(red.getLevelSessionAvailable(), 2) << "3 allowed, one on the board";
  EXPECT_TRUE(red.isAvailableForFall(false, 1, 1));

  // Creating a stone takes nothing from the quota. The two decreases that follow bring it from 2
  // to 0 by themselves, and it is then closed for falls and start stones alike until one is given
  // back.
  auto stone = red.createStone(true);
  EXPECT_EQ(stone->stoneType(), StoneType::RED);
  EXPECT_TRUE(red.decreaseAvailableIfFit(stone.get()));
  EXPECT_TRUE(red.decreaseAvailableIfFit(stone.get()));
  EXPECT_EQ(red.getLevelSessionAvailable(), 0);
  EXPECT_FALSE(red.isAvailableForFall(false, 1, 1));
  EXPECT_FALSE(red.isAvailableForStart(false, nullptr, 1, 1));
  EXPECT_TRUE(red.increaseAvailableIfFit(stone.get()));
  EXPECT_EQ(red.getLevelSessionAvailable(), 1);

  GameStone blue(StoneType::BLUE, 0, 0);
  EXPECT_FALSE(red.decreaseAvailableIfFit(&blue));
  EXPECT_FALSE(red.decreaseAvailableIfFit(nullptr));

  // A second red entry shares the counter; its reset wins.
  auto other = std::make_shared<StoneGeneratorItem>(std::make_shared<StoneGeneratorItemConfig>(*entry(StoneType::RED), nullptr));
  // The count has to be set before the injection, which resets the shared counter: 5 allowed less
  // the one red on the board makes 4, and the first item reads that value too.
  other->config()->count = 5;
  level.injector->injectInto(other);
  EXPECT_EQ(red.getLevelSessionAvailable(), 4);
}

// An entry for a random line takes a stone with either line effect, but the kind and the mark must
// agree as well. A red without an effect does not fit.
TEST(StoneGeneratorItem, FitNeedsKindEffectAndMark) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED, 10, StoneEffect::VIRTUAL_LINE));
  level.start();
  StoneGeneratorItem& line = *level.item(0);
  struct Case {
    const StoneType* type;
    const StoneEffect* effect;
    bool mark;
    bool fits;
  } cases[] = {{StoneType::RED, StoneEffect::HORIZONTAL, false, true},
               {StoneType::RED, StoneEffect::VERTICAL, false, true},
               {StoneType::RED, StoneEffect::NONE, false, false},
               {StoneType::RED, StoneEffect::VERTICAL, true, false},
               {StoneType::BLUE, StoneEffect::VERTICAL, false, false}};
  for (const Case& c : cases) {
    GameStone stone(c.type, 0, 0, c.effect);
    stone.mark = c.mark;
    EXPECT_EQ(line.checkStoneFit(&stone), c.fits) << c.type->name() << " " << c.effect->name() << " " << c.mark;
  }
}

// A one-row level whose only entry drops blue every third move, and may
// restart its wait when a blue stone is collected.
void startPeriodicBlue(GenLevel& level, bool collects) {
  level.draw({"..."});
  // The add call hands back the same entry that the balance holds, so the period settings made
  // here reach the item when the level starts.
  auto e = level.add(entry(StoneType::BLUE));
  e->isPeriod = true;
  e->isCollectPeriod = collects;
  e->period = 3;
  level.start();
}

TEST(StoneGeneratorItem, PeriodsCountFromTheLastDropAndCollect) {
  GenLevel level;
  startPeriodicBlue(level, true);
  StoneGeneratorItem& blue = *level.item(0);
  // With a period of 3 the entry becomes ready at move 3 and stays ready at 4, since nothing has
  // dropped in between.
  const int readyAt[] = {0, 0, 0, 1, 1, 0, 0, 1};
  for (int made = 0; made <= 4; ++made) {
    level.moves(made);
    EXPECT_EQ(blue.isPeriodical(true), readyAt[made] == 1) << "moves " << made;
  }
  // The wait now runs from move 4, so the entry is ready again at 4 + 3 = 7.
  blue.createStone(true);  // dropped at moves made 4
  for (int made = 4; made <= 7; ++made) {
    level.moves(made);
    EXPECT_EQ(blue.isPeriodical(true), made >= 7) << "after drop, moves " << made;
  }
  GameStone collected(StoneType::BLUE, 0, 0);
  // Collected at move 7, when the entry was ready. Asked with false, the item leaves the wait out
  // of account and still answers that it is periodic.
  EXPECT_TRUE(blue.updateCollectPeriodIfFit(&collected));
  EXPECT_FALSE(blue.isPeriodical(true)) << "collecting restarts the wait";
  EXPECT_TRUE(blue.isPeriodical(false));
  // Offered through the generator, as every exploded stone is.
  level.moves(10);
  ASSERT_TRUE(blue.isPeriodical(true));
  level.generator->updateCollectPeriod(&collected);
  EXPECT_FALSE(blue.isPeriodical(true)) << "the generator's groups reach the collecting entry";
  EXPECT_FALSE(blue.isAvailableForStart(false, nullptr, 0, 0)) << "periodic entries are never start stones";
}

TEST(StoneGeneratorItem, TheContainerPassesExplodedStonesOnlyWhereAnEntryCollects) {
  for (const bool collects : {true, false}) {
    GenLevel level;
    startPeriodicBlue(level, collects);
    auto& i = *level.injector;
    // These services are mapped before injectInto, which hands them to the container. The
    // generator mapped is the level's own, so the container reaches the very item that is checked
    // below.
    fieldtest::mapValue<StoneGenerator>(i, level.generator);
    i.map<foundation::events::IEventDispatcher>().toValue(foundation::Value(
        std::static_pointer_cast<foundation::Object>(std::make_shared<foundation::events::EventDispatcher>())));
    fieldtest::mapValue<LevelCompleteController>(i, std::make_shared<LevelCompleteController>());
    fieldtest::mapValue<BonusGenerator>(i, std::make_shared<BonusGenerator>());
    fieldtest::mapValue<StoneListGenerator>(i, std::make_shared<StoneListGenerator>());
    auto container = std::make_shared<generators::GeneratorContainer>();
    i.injectInto(container);
    ASSERT_EQ(container->stoneGenerator(), level.generator.get());
    StoneGeneratorItem& blue = *level.item(0);
    // Ten moves are well past the period of 3, so the entry is ready before the stone is offered,
    // and a change afterwards can come from the collecting alone.
    level.moves(10);
    ASSERT_TRUE(blue.isPeriodical(true));
    GameStone collected(StoneType::BLUE, 0, 0);
    container->updateCollectPeriod(&collected);
    EXPECT_EQ(blue.isPeriodical(true), !collects) << (collects ? "a collecting entry restarts its wait"
                                                               : "a periodic entry that does not collect keeps it");
    container->dispose();
  }
}

// Two reds on the board meet the maximum of 2 but fall short of the minimum of 3, so one item can
// be full and still wanted. startFall holds it back at move 0 and lets it go at move 3.
TEST(StoneGeneratorItem, MaximumsMinimumsAndFirstFall) {
  GenLevel level;
  level.draw({"RR.", "..."});
  auto e = level.add(entry(StoneType::RED));
  e->onField = 2;
  e->minimum = 3;
  e->startFall = 3;
  level.start();
  StoneGeneratorItem& red = *level.item(0);
  EXPECT_FALSE(red.checkCountOnField(false, 2, 0)) << "two of two on the board";
  EXPECT_FALSE(red.checkCountOnField(true, 2, 0)) << "the active area is the board";
  EXPECT_TRUE(red.isMinimumUnresolved(0, 0, true));
  EXPECT_TRUE(red.isMinimumUnresolved(0, 0, false));
  EXPECT_FALSE(red.checkFallStart());
  level.moves(3);
  EXPECT_TRUE(red.checkFallStart());
  EXPECT_TRUE(red.isItemMatchesFilter(false, true, true, false, 0, 0));
  EXPECT_FALSE(red.isItemMatchesFilter(true, true, true, false, 0, 0));
}

// The limit of 2 stands in the runes balance and not in the entry. The two runes are counted as
// they are created, although neither is put on the board.
TEST(StoneGeneratorItem, LevelWideRuneLimitCountsMadeRunes) {
  GenLevel level;
  level.draw({"..."});
  level.balance->runes->runeOnField = 2;
  level.addRune(entry(StoneType::RUNE_CLAW));
  level.start();
  StoneGeneratorItem& rune = *level.item(0);
  EXPECT_TRUE(rune.checkCountOnField(true, 0, 0));
  rune.createStone(false);
  rune.createStone(false);
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_COUNT_ON_FIELD), 2);
  EXPECT_FALSE(rune.checkCountOnField(true, 0, 0));
  EXPECT_FALSE(rune.isAvailableForFall(true, 0, 0));
}

TEST(StoneGeneratorGroup, AnItemChosenFiveTimesInARowSitsOutTheSixth) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED));
  level.add(entry(StoneType::BLUE));
  level.start();
  StoneGeneratorGroup& group = *level.generator->commonGroup();
  StoneGeneratorItem* red = level.item(0);
  for (int i = 0; i < 5; ++i) {
    // Asked before each choice, so the list is still whole after four choices in a row; the fifth
    // one bars the item.
    EXPECT_EQ(group.getAvailableStoneTypesForFall(false, false).size(), 2u) << i;
    group.onStoneItemChosen(red);
  }
  // The result is a reference to a list, so its content is checked before the next query, which
  // may refill it.
  StoneGeneratorGroup::ItemRefs& left = group.getAvailableStoneTypesForFall(false, false);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], level.item(1));
  EXPECT_EQ(group.getAvailableStoneTypesForFall(false, true).size(), 2u) << "no restrictions";

  // The second group shares the red item with the first one. With no other item to fall instead,
  // the limit on repeats is not applied, even after seven choices.
  StoneGeneratorGroup single("common", level.counter.get(), level.stoneCounter.get());
  single.addItem(group.stoneGeneratorItems()[0]);
  for (int i = 0; i < 7; ++i) single.onStoneItemChosen(red);
  EXPECT_EQ(single.getAvailableStoneTypesForFall(false, false).size(), 1u) << "a single item keeps falling";
}

TEST(StoneGeneratorGroup, SubGroupsAndCountersGoToTheFirstFittingItem) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED))->count = 5;
  level.add(entry(StoneType::RED, 20))->count = 5;
  level.addRune(entry(StoneType::RUNE_EYE));
  level.start();
  StoneGeneratorGroup& group = *level.generator->commonGroup();
  EXPECT_EQ(group.getSubGroup(StoneGeneratorGroup::SUBGROUP_REGULARS).stoneGeneratorItems().size(), 2u);
  EXPECT_EQ(group.getSubGroup(StoneGeneratorGroup::SUBGROUP_RUNES).stoneGeneratorItems().size(), 1u);
  EXPECT_EQ(group.getSubGroup("unknown").stoneGeneratorItems().size(), 0u);
  // Both red entries share one counter; only one of them takes the stone.
  GameStone red(StoneType::RED, 0, 0);
  // Both red items fit the stone and share the counter. If each of them took it, the quota would
  // go from 5 to 3 and not to 4.
  EXPECT_TRUE(group.decreaseAvailableCounters(&red));
  EXPECT_EQ(level.item(0)->getLevelSessionAvailable(), 4);
  // Sub-group items first, then own items.
  EXPECT_EQ(group.getItemsFiltered(false, false, false, false, 0, 0).size(), 3u + 3u);
}

TEST(StoneGeneratorGroup, AvailableCountersReachACountedItemHeldOnlyByASubGroup) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED));
  level.start();
  StoneGeneratorGroup& group = *level.generator->commonGroup();
  GameStone red(StoneType::RED, 0, 0);
  EXPECT_FALSE(group.decreaseAvailableCounters(&red)) << "no item with a count";
  EXPECT_FALSE(group.increaseAvailableCounters(&red));
  // As the bonus items are kept: in the sub-group only.
  auto config = std::make_shared<StoneGeneratorItemConfig>(*entry(StoneType::RED), nullptr);
  // The count is set before the injection, and the item goes into the bonus sub-group but not into
  // the group's own list. The counters must therefore look in the sub-groups to find it.
  config->count = 3;
  auto counted = std::make_shared<StoneGeneratorItem>(config);
  level.injector->injectInto(counted);
  group.getSubGroup(StoneGeneratorGroup::SUBGROUP_BONUS).addItem(counted);
  // The starting value is read from the item, so the checks show the change of one down and one
  // back up.
  const int start = counted->getLevelSessionAvailable();
  EXPECT_TRUE(group.decreaseAvailableCounters(&red));
  EXPECT_EQ(counted->getLevelSessionAvailable(), start - 1);
  EXPECT_TRUE(group.increaseAvailableCounters(&red));
  EXPECT_EQ(counted->getLevelSessionAvailable(), start);
  GameStone blue(StoneType::BLUE, 0, 0);
  EXPECT_FALSE(group.decreaseAvailableCounters(&blue)) << "a kind no counted item takes";
}

}  // namespace
}  // namespace stonegentest
