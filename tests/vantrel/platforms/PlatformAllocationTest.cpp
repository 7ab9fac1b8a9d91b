// A platform's step compare runs at every cycle end: once its kept lists
// have grown, comparing the moves again allocates nothing. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::platform::PlatformController;
using core::controllers::platform::activation::TypeMove;
using testsupport::allocations;

Value walker(int id, const Positions& path, bool collision) {
  Value data = Value::map({{"id", id}, {"typeActivation", 1}, {"typeMove", TypeMove::FORWARD_BACKWARD},
                           {"speed", 1}, {"period", 1}, {"collision", collision}});
  data.set("path", positions(path));
  data.set("union", positions({}));
  return data;
}

TEST(PlatformAllocation, AWarmCompareOfTheStepsAllocatesNothing) {
  if (PlatformController::remakesStepLists()) GTEST_SKIP() << "the check build makes the lists anew beside";
  // The second waits for the first: both lists and the collision test run.
  Level level({"??##", "????"}, {},
              withKeys({{1, 0, "platformData", walker(1, {{2, 0}, {3, 0}}, true)},
                        {0, 0, "platformData", walker(2, {{1, 0}, {2, 0}}, true)}}));
  auto controller = level.get<PlatformController>();
  ASSERT_EQ(controller->platforms().size(), 2u);
  level.movesMade(1);
  controller->executeCycleEndMechanic();
  controller->compareMoveCandiadates();
  const long before = allocations.load();
  controller->compareMoveCandiadates();
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace mechtest
