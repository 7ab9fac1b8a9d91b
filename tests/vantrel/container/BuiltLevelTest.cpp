// The container as the board builder creates it, with the real stone
// generator behind it: a seed gives one board and one run of new stones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/LevelWiring.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/container/ContainerFixture.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameField.h"

namespace containertest {
namespace {

// The game's wiring with the board builder's own generator container.
struct BuiltLevel : vantrel::WiredLevel {
  explicit BuiltLevel(std::int32_t seed, bool simplification = false) {
    input->levelSource = std::make_shared<buildertest::RowsLevelSource>(std::initializer_list<std::string>{
        "?????",
        "?????",
        "?????",
        "?????",
    });
    input->replaySeed = seed;
    input->hand = false;
    auto balance = std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
    balance->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
    balance->runes = std::make_shared<vantrel::dataSourcesObjs::BalanceRunesDataSource>();
    balance->dropStones = std::make_shared<vantrel::dataSourcesObjs::BalanceDropStonesDataSource>();
    int percent = 40;
    for (const StoneType* kind : dealt()) {
      auto entry = balanceStone(kind);
      entry->percent = percent;
      entry->onStart = true;
      percent -= 10;
      balance->stones->children.push_back(entry);
    }
    const std::string random(StoneType::RANDOM->name());
    balance->dropStones->children.push_back(dropList(2, 0, {random, "blue", random}));
    balance->eases = {std::make_shared<vantrel::domain::EaseData>("low", 0, 80, 100, "red", "any"),
                      std::make_shared<vantrel::domain::EaseData>("medium", 3, 60, 100, "red", "any")};
    input->balanceData = balance;
    input->allowSimplification = simplification;
    build(input);
  }

  std::string boardAndFalls() {
    std::string text;
    for (const std::string& row : buildertest::rowsOf(*field)) text += row + "/";
    for (int k = 0; k < 20; ++k) {
      GameStonePtr stone = field->generateFallStone(k % 5, 0);
      text += stone ? initial(*stone) : '-';
    }
    return text;
  }

  std::shared_ptr<vantrel::FieldBuilderDO> input = std::make_shared<vantrel::FieldBuilderDO>();
};

TEST(BuiltLevel, TheBoardsContainerServesFallsFromTheListsAndTheStoneGenerator) {
  BuiltLevel level(777);
  auto container = level.injector->getInstance<generators::GeneratorContainer>();
  ASSERT_TRUE(container->stoneGenerator());
  ASSERT_TRUE(container->stoneListGenerator());
  EXPECT_EQ(level.injector->getInstance<stoneGenerators::StoneGenerator>().get(), container->stoneGenerator());
  // Moves left: column 2 gets its list (blue second), the rest is generated.
  level.field->getCounter()->setCounterValue(LevelCounter::HAS_MOVES, 20);
  std::string column2;
  for (int k = 0; k < 4; ++k) column2 += initial(*level.field->generateFallStone(2, 0));
  EXPECT_EQ('B', column2[1]);
  int counted = 0;
  for (const auto& [kind, count] : container->getStatistic()) counted += count;
  EXPECT_EQ(1, counted);
}

TEST(BuiltLevel, SameSeedSameBoardAndSameNewStones) {
  std::string first;
  {
    BuiltLevel level(777);
    first = level.boardAndFalls();
  }
  BuiltLevel again(777);
  EXPECT_EQ(first, again.boardAndFalls());
  BuiltLevel other(778);
  EXPECT_NE(first, other.boardAndFalls());
}

TEST(BuiltLevel, ABoosterEasesTheLevelOnceThroughTheContainer) {
  BuiltLevel level(777, true);
  auto container = level.injector->getInstance<generators::GeneratorContainer>();
  ASSERT_TRUE(container->ease());
  EXPECT_EQ("low", container->ease()->key);
  EXPECT_EQ(1, container->getIndexByBooster(level.input->balanceData->eases));

  vantrel::graphics::M3GameEvent eased(vantrel::graphics::M3GameEvent::BOOSTER_SIMPLIFICATION, foundation::Value(1));
  vantrel::domain::M3Repository::getInstance()->dispatchEvent(eased);
  EXPECT_EQ("medium", container->ease()->key);
  EXPECT_EQ(2, container->getIndexByBooster(level.input->balanceData->eases));
  // Once per level.
  vantrel::graphics::M3GameEvent again(vantrel::graphics::M3GameEvent::BOOSTER_SIMPLIFICATION, foundation::Value(5));
  vantrel::domain::M3Repository::getInstance()->dispatchEvent(again);
  EXPECT_EQ("medium", container->ease()->key);
}

}  // namespace
}  // namespace containertest
