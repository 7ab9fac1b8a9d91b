#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "vantrel/match/MatchFixture.h"

// Counts every allocation of this test program while armed.
namespace {
bool armed = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (armed) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace matchtest;

TEST(MatchAllocation, NoMatchAndNoMoveCostNoAllocation) {
  Board board({"RGBY", "BYRG", "RGBY", "BYRG"});
  const auto stones = board.stones();
  CombinationList result;
  // The first search sizes the scratch lists.
  board.finder->findAll(stones, true, result);
  ASSERT_TRUE(result.empty());
  ASSERT_FALSE(board.anyMove());

  armed = true;
  allocations = 0;
  board.finder->findAll(stones, true, result);
  const bool anyMove = board.anyMove();
  armed = false;
  EXPECT_TRUE(result.empty());
  EXPECT_FALSE(anyMove);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
