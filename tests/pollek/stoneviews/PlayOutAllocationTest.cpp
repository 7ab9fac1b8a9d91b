// A won level's play-out starts in the middle of its last move: its state,
// the slot the board keeps it in, the glow's fade and the state's listener
// come from what earlier boards left, so a later board's start allocates
// nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "support/CountingAllocator.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/states/BonusState.h"

namespace stoneviewstest {
namespace {

using testsupport::allocations;
using vantrel::graphics::states::BonusState;

// Starts the play-out on a fresh board of the level; what that allocated.
long startPlayOut(const vantrel::DataSources& level, int seed) {
  m3::HeadlessGame game(level, 1, seed);
  game.settle();
  vantrel::graphics::FieldWrapper* board = game.factory->fieldWrapper;
  EXPECT_NE(board, nullptr);
  if (!board) return -1;
  const std::string name = BonusState::NAME;
  const long before = allocations.load();
  board->setState(name);
  const long made = allocations.load() - before;
  // A state made for this board, as a new one is.
  auto* state = dynamic_cast<BonusState*>(board->currentState());
  EXPECT_NE(state, nullptr);
  EXPECT_EQ(board->getState(name), board->currentState());
  if (state) { EXPECT_FALSE(state->bonusesGiven()); }
  // Played on, the state's steps run on this board's timeline.
  game.settle();
  return made;
}

TEST(PlayOutAllocation, ALaterBoardStartsItsPlayOutWithoutAllocating) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto level = pack.load(1);
  m3::HeadlessGame::prepare(*level);
  startPlayOut(*level, 1);
  EXPECT_EQ(startPlayOut(*level, 2), 0);
}

}  // namespace
}  // namespace stoneviewstest
