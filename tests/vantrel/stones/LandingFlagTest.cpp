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

// Past the room reserved at start-up the list grows and keeps every flag
// and its slot: clearing them in any order leaves the others listed.
TEST(LandingFlag, KeepsEveryFlagPastItsFirstRoom) {
  const long before = LandingFlag::setCount();
  std::vector<LandingFlag> flags(300);
  for (LandingFlag& flag : flags) flag = true;
  EXPECT_EQ(LandingFlag::setCount(), before + 300);
  for (std::size_t i = 0; i < flags.size(); i += 2) flags[i] = false;
  EXPECT_EQ(LandingFlag::setCount(), before + 150);
  long listed = 0;
  for (const LandingFlag* flag : LandingFlag::set())
    if (flag >= flags.data() && flag < flags.data() + flags.size()) {
      EXPECT_TRUE(*flag);
      EXPECT_EQ((flag - flags.data()) % 2, 1);
      ++listed;
    }
  EXPECT_EQ(listed, 150);
  flags.clear();
  EXPECT_EQ(LandingFlag::setCount(), before);
}
