// The lists the unlock actions take in a move wait with their room from a
// board's set-up on: a cascade's unlocks, as many as it holds at once, take
// spares and give them back without a block. Counts every operator new of
// this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "support/CountingAllocator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"

namespace {

using testsupport::allocations;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::timeline::actions::ExplodeCombinationsAction;
using vantrel::game::timeline::actions::UnlockFallAction;
using vantrel::game::timeline::actions::UnlockStonesAction;

std::vector<std::shared_ptr<GameStone>> stones(int count) {
  std::vector<std::shared_ptr<GameStone>> made;
  for (int i = 0; i < count; ++i) made.push_back(std::make_shared<GameStone>(StoneType::RED, i % 9, i / 9));
  return made;
}

TEST(ActionRoom, ACascadesJoinedUnlocksTakeTheListsKeptAtSetUp) {
  UnlockFallAction::keepRoom();
  const auto board = stones(81);
  // Unlocks of several stones each, as many as a big cascade files at once.
  std::vector<std::shared_ptr<UnlockFallAction>> unlocks;
  unlocks.reserve(32);
  for (int i = 0; i < 32; ++i) unlocks.push_back(std::make_shared<UnlockFallAction>(board[static_cast<std::size_t>(i)]));
  const long before = allocations.load();
  for (auto& unlock : unlocks)
    for (int k = 0; k < 2; ++k) unlock->also(board[static_cast<std::size_t>(32 + k)]);
  unlocks.clear();
  EXPECT_EQ(allocations.load() - before, 0);
}

TEST(ActionRoom, TheUnlocksOfAChestsStonesTakeKeptListsAndAShortOneIsFreed) {
  using Spares = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, UnlockStonesAction>;
  UnlockStonesAction::keepRoom();
  const auto board = stones(81);
  std::vector<std::shared_ptr<UnlockStonesAction>> unlocks;
  unlocks.reserve(board.size() + 1);
  // The actions' own blocks first: only their lists are counted.
  std::vector<UnlockStonesAction::StoneList> lists;
  lists.reserve(board.size());
  const long before = allocations.load();
  for (const auto& stone : board) {
    lists.push_back(UnlockStonesAction::spareList());
    lists.back().push_back(stone);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  for (auto& list : lists) unlocks.push_back(std::make_shared<UnlockStonesAction>(std::move(list)));
  // A filer's own copy, with no room to spare, is not kept for the next.
  unlocks.push_back(std::make_shared<UnlockStonesAction>(UnlockStonesAction::StoneList{board[0]}));
  const std::size_t spares = Spares::spares();
  unlocks.clear();
  EXPECT_EQ(Spares::spares(), spares + board.size());
  UnlockStonesAction::keepRoom();
  const UnlockStonesAction::StoneList next = UnlockStonesAction::spareList();
  EXPECT_GE(next.capacity(), 16u);
}

// A process's first swap takes two combination lists (its matches and its
// explosion's) from a store that no move has filled yet: the set-up's
// spares wait beneath the lists kept before, which come first, as they were.
TEST(ActionRoom, AFirstSwapsCombinationListsWaitFromTheSetUpBeneathTheKeptOnes) {
  using Spares = ExplodeCombinationsAction::SpareLists;
  // The thread's store as a fresh one is, but for one list a move left.
  std::vector<ExplodeCombinationsAction::CombinationList> taken;
  while (Spares::spares() > 0) taken.push_back(Spares::take());
  ExplodeCombinationsAction::CombinationList left;
  left.reserve(5);
  const auto* leftRoom = left.data();
  Spares::give(left);
  ExplodeCombinationsAction::keepRoom();
  const std::size_t kept = Spares::spares();
  EXPECT_GT(kept, 2u);
  // Full: a later board's set-up leaves it as it is.
  ExplodeCombinationsAction::keepRoom();
  EXPECT_EQ(Spares::spares(), kept);

  ExplodeCombinationsAction::CombinationList first = Spares::take();
  EXPECT_EQ(first.data(), leftRoom);
  const long before = allocations.load();
  ExplodeCombinationsAction::CombinationList matches = Spares::take();
  ExplodeCombinationsAction::CombinationList exploded = Spares::take();
  for (auto* list : {&matches, &exploded}) {
    EXPECT_TRUE(list->empty());
    for (int k = 0; k < 3; ++k) list->push_back(std::shared_ptr<vantrel::game::Combination>());
  }
  Spares::give(exploded);
  Spares::give(matches);
  Spares::give(first);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(Spares::spares(), kept);
}

}  // namespace
