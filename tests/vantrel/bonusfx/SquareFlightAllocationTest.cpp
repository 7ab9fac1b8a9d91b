// A board's set-up leaves the squares' flights and the explosions' later
// steps nothing to make: the flights' tweens come from idle blocks, and the
// clip names those steps show are the process's copies already. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "support/CountingAllocator.h"
#include "vantrel/graphics/effects/BonusExplosions.h"
#include "vantrel/graphics/tweens/TweenSquareBonus.h"
#include "vantrel/graphics/tweens/TweenSquareNone.h"

namespace {

using testsupport::allocations;
namespace fx = vantrel::graphics::effects;
namespace tw = vantrel::graphics::tweens;

TEST(SquareFlightAllocation, AMovesFlightsAndLaterClipNamesTakeWhatTheSetUpKept) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  fx::EffectSquareChild::keepNames();
  const std::string& carried = foundation::memory::internedText("superstonesEffect");
  constexpr int FLIGHTS = 12;
  std::vector<std::shared_ptr<tw::TweenSquareNone>> plain;
  std::vector<std::shared_ptr<tw::TweenSquareBonus>> bonus;
  plain.reserve(FLIGHTS);
  bonus.reserve(FLIGHTS);
  const long before = allocations.load();
  for (int i = 0; i < FLIGHTS; ++i) {
    plain.push_back(foundation::memory::makeRecycled<tw::TweenSquareNone>(nullptr));
    bonus.push_back(foundation::memory::makeRecycled<tw::TweenSquareBonus>(carried, nullptr));
  }
  for (const char* clip : {"superGemExplosion", "doubleSuperGemExplosion", "BoosterPawAnimation",
                           "boosterExcaliburAnimation"})
    EXPECT_EQ(foundation::memory::internedText(clip), clip);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
