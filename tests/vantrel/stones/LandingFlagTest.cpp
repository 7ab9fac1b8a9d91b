#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/StoneType.h"

using vantrel::game::GameStone;
using vantrel::game::LandingFlag;
using vantrel::game::StoneType;

TEST(LandingFlag, CountsTheFlagsSetOverEveryStoneAlive) {
  const long before = LandingFlag::setCount();
  std::vector<std::shared_ptr<GameStone>> stones;
  for (int i = 0; i < 4; ++i) stones.push_back(std::make_shared<GameStone>(StoneType::RED, i, 0));
  EXPECT_EQ(LandingFlag::setCount(), before);

  stones[0]->lastStepMove = true;
  stones[1]->lastStepMove = true;
  stones[1]->lastStepMove = true;  // set twice, counted once
  stones[2]->lastStepMove = false;
  EXPECT_EQ(LandingFlag::setCount(), before + 2);
  EXPECT_TRUE(stones[0]->lastStepMove);
  EXPECT_FALSE(stones[2]->lastStepMove);

  // Flag to flag, as a board copy takes them.
  stones[2]->lastStepMove = stones[0]->lastStepMove;
  stones[0]->lastStepMove = stones[3]->lastStepMove;
  EXPECT_EQ(LandingFlag::setCount(), before + 2);
  {
    LandingFlag copy(stones[1]->lastStepMove);
    EXPECT_EQ(LandingFlag::setCount(), before + 3);
  }
  EXPECT_EQ(LandingFlag::setCount(), before + 2);

  // A stone that leaves with its flag set takes it from the count.
  stones.erase(stones.begin() + 1);
  EXPECT_EQ(LandingFlag::setCount(), before + 1);
  stones.clear();
  EXPECT_EQ(LandingFlag::setCount(), before);
}
