// The flare layer is made with every level, and play start and shuffles
// start its timer: once a layer has been round, the next one's first start
// allocates nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/Ticker.h"
#include "vantrel/domain/SingletonManager.h"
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
  [[maybe_unused]] const long made = allocations.load();
  layer->startTimer();
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(allocations.load() - made, 0);
#endif
  EXPECT_EQ(ticker.listenerSec1Count(), before + 1);
  layer->stopTimer();
}

// The first board of a process: its layer makes the ticker, whose lists
// have room for a screen's listeners, so the timer's first start (in a
// move) makes no ticker and grows no list.
TEST(FlareAllocation, ALayerMakesTheTickerAndANewTickersListsHaveRoom) {
  using vantrel::Ticker;
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  ASSERT_EQ(Ticker::existingInstance(), nullptr);
  auto layer = std::make_shared<layers::FlareLayer>();
  Ticker* ticker = Ticker::existingInstance();
  ASSERT_NE(ticker, nullptr);
  std::vector<Ticker::Callback> calls;
  for (int i = 0; i < 16; ++i) calls.push_back(Ticker::callback([](float) {}));
  const long before = allocations.load();
  for (const auto& call : calls) {
    ticker->addListenerSec1(call);
    ticker->addListener(call);
  }
  // Taken off later, as during a pass, twice: the waiting list keeps its room.
  for (int round = 0; round < 2; ++round) {
    for (const auto& call : calls) ticker->removeListener(call);
    ticker->doRemove();
    EXPECT_EQ(ticker->listenerSec1Count(), 0u);
    EXPECT_EQ(ticker->listenerCount(), 0u);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
