// The cascade end's two looks at a settled board, the no-move check and the
// analysis' start that takes its moves, keep their lists from one look to
// the next: warm, neither allocates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "pollek/support/PlayedLevel.h"
#include "support/CountingAllocator.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using testsupport::allocations;

TEST(CascadeEndLook, AWarmNoMoveCheckAndAnalysisStartAllocateNothing) {
  for (const int number : {4, 8, 12}) {
    SCOPED_TRACE("level " + std::to_string(number));
    tween::Tween::destroy();
    lumen::animation::Juggler juggler;
    lumen::animation::Juggler::setCurrent(&juggler);
    {
      auto level = playtest::demoLevel(number);
      playtest::PlayedLevel game(*level, number, 7);
      auto* hints = game.injector->getInstance<unitTest::behaviorPatterns::HintsManager>().get();
      auto* shuffle = game.injector->getInstance<controllers::ShuffleController>().get();
      hints->stopAnalyzeCombinations();
      game.settle();
      hints->stopAnalyzeCombinations();
      // As the cascade end runs them: the check's moves go to the analysis.
      auto look = [&] {
        hints->stopAnalyzeCombinations();
        // The stopped analysis' candidate leaves the timeline as it would
        // before the next cascade end, letting its move go.
        game.settle();
        EXPECT_FALSE(shuffle->needToRefresh());
        hints->startAnalyzeCombinations();
        ASSERT_NE(hints->getCombinations(), nullptr);
        EXPECT_FALSE(hints->getCombinations()->empty());
      };
      for (int n = 0; n < 4; ++n) look();
      const long before = allocations.load();
      look();
      look();
      EXPECT_EQ(allocations.load() - before, 0);
      hints->stopAnalyzeCombinations();
    }
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
}

}  // namespace
}  // namespace hintstest
