/*
 * Checks the order two combination sorters give. Each test builds small combinations with make(),
 * sorts a mixed list through ArrayUtils::sortArray and compares it with the full expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/misc/sort/CombinationBonusesSort.h"
#include "vantrel/misc/sort/PrioritedCombinationSorter.h"

using vantrel::game::Combination;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::misc::ArrayUtils;
using namespace vantrel::misc::sort;
using Combinations = std::vector<std::shared_ptr<Combination>>;

class CombinationSorters : public ::testing::Test {
 protected:
  // The combination gets the given number of neighbours plus one origin stone, so make(2) stands
  // for three stones. The first stones, as many as bonuses says, carry a HORIZONTAL effect.
  std::shared_ptr<Combination> make(int neighbours, const StoneEffect* creates = nullptr, int bonuses = 0) {
    Combination::StoneList list;
    for (int i = 0; i < neighbours; ++i) {
      stones.push_back(std::make_shared<GameStone>(StoneType::BLUE, i + 1, 0,
                                                   i < bonuses ? StoneEffect::HORIZONTAL : nullptr));
      list.push_back(stones.back().get());
    }
    stones.push_back(std::make_shared<GameStone>(StoneType::BLUE, 0, 0));
    auto combination = std::make_shared<Combination>(stones.back().get(), nullptr, &list, nullptr);
    combination->effectTemp = creates;
    return combination;
  }
  // Keeps the stones alive, since the combinations are given plain pointers to them.
  std::vector<std::shared_ptr<GameStone>> stones;
};

// The created effect decides first: SUPER, BOMB, VERTICAL, then NONE. Size only settles the two
// bombs, where 6 neighbours come before 4.
TEST_F(CombinationSorters, ByTheBonusTheyCreateThenLargerFirst) {
  auto three = make(2, StoneEffect::NONE);
  auto four = make(3, StoneEffect::VERTICAL);
  auto five = make(4, StoneEffect::SUPER);
  auto bomb = make(4, StoneEffect::BOMB);
  auto bigBomb = make(6, StoneEffect::BOMB);
  Combinations list{three, bomb, four, five, bigBomb};
  CombinationBonusesSort sorter;
  ArrayUtils::sortArray(list, sorter);
  EXPECT_EQ(list, (Combinations{five, bigBomb, bomb, four, three}));
}

// A bonus outweighs size: large with 4 neighbours comes before withBonus with 2. The super
// combination is last although it is the smallest.
TEST_F(CombinationSorters, PlainBeforeSuperThenFewerBonusesThenSmaller) {
  auto small = make(2);
  auto large = make(4);
  auto withBonus = make(2, nullptr, 1);
  auto super = make(1);
  super->isSuper(true);
  Combinations list{super, withBonus, large, small};
  PrioritedCombinationSorter sorter;
  ArrayUtils::sortArray(list, sorter);
  EXPECT_EQ(list, (Combinations{small, large, withBonus, super}));
}
