// The flare layer is made with every level, and play start and shuffles
// start its timer: once a layer has been round, the next one's first start
// allocates nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>

#include "support/CountingAllocator.h"
#include "vantrel/Ticker.h"
#include "vantrel/graphics/layers/FlareLayer.h"

namespace {

namespace layers = vantrel::graphics::layers;
using testsupport::allocations;

TEST(FlareAllocation, ANewLayersFirstTimerStartAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  {
    auto earlier = std::make_shared<layers::FlareLayer>();
    earlier->startTimer();
    earlier->stopTimer();
  }
  auto layer = std::make_shared<layers::FlareLayer>();
  const long before = allocations.load();
  layer->startTimer();
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_TRUE(layer->timerRunning());
  layer->stopTimer();
}

// Levels that end with the timer running: each gone layer leaves the
// ticker's list, so the list does not grow with the boards played and the
// next layer's start finds its room.
TEST(FlareAllocation, LayersGoneWithTheirTimerRunningLeaveTheTicker) {
  vantrel::Ticker& ticker = *vantrel::Ticker::getInstance();
  const std::size_t before = ticker.listenerSec1Count();
  for (int board = 0; board < 40; ++board) {
    auto layer = std::make_shared<layers::FlareLayer>();
    layer->startTimer();
    EXPECT_EQ(ticker.listenerSec1Count(), before + 1);
  }
  EXPECT_EQ(ticker.listenerSec1Count(), before);
  auto layer = std::make_shared<layers::FlareLayer>();
  const long made = allocations.load();
  layer->startTimer();
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(allocations.load() - made, 0);
#endif
  EXPECT_EQ(ticker.listenerSec1Count(), before + 1);
  layer->stopTimer();
}

}  // namespace
