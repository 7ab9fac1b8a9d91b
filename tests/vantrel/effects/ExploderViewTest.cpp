// Whether an explosion explodes its stone's view or only takes blockers off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/ExploderView.h"

namespace {

using namespace vantrel::game;
using vantrel::graphics::ExploderView;

// In these cases amber, sand and ink each keep the stone from exploding, whatever its type. A
// broken net does so only on a real stone: for EMPTY_NET the net is all there was, so taking it
// off leaves no blocker.
TEST(ExploderView, OnlyAnExplosionThatBrokeNoCoverLeavesTheStoneFreeToExplode) {
  struct Case {
    const char* what;
    const StoneType* type;
    std::function<void(Explosion&)> broke;
    bool noBlockers;
  } cases[] = {
      {"nothing broke", StoneType::RED, {}, true},
      {"amber", StoneType::RED, [](Explosion& e) { e.amberExploded(true); }, false},
      {"amber on an empty net", StoneType::EMPTY_NET, [](Explosion& e) { e.amberExploded(true); }, false},
      {"a net", StoneType::RED, [](Explosion& e) { e.netExploded(true); }, false},
      {"the net of an empty net", StoneType::EMPTY_NET, [](Explosion& e) { e.netExploded(true); }, true},
      {"sand", StoneType::RED, [](Explosion& e) { e.sandExploded(true); }, false},
      {"an ink element", StoneType::RED, [](Explosion& e) { e.inkElementExploded(true); }, false},
  };
  for (const Case& c : cases) {
    // A new explosion for each case, so that a flag set by one does not carry over to the next.
    // The first case has an empty function, which would throw if called, hence the test before the
    // call.
    Explosion explosion(std::make_shared<GameStone>(c.type, 0, 0));
    if (c.broke) c.broke(explosion);
    EXPECT_EQ(ExploderView::checkNoBlockers(explosion), c.noBlockers) << c.what;
  }
}

// The result is the time to wait for the animation. An exploder that was given no views must
// answer 0 for an ordinary stone as well as for an empty one.
TEST(ExploderView, WithoutViewsNothingWaitsForAnExplosionAnimation) {
  ExploderView view;
  Explosion empty(std::make_shared<GameStone>(StoneType::EMPTY, 0, 0));
  EXPECT_EQ(view.explodeStoneView(empty, true), 0.0f);
  Explosion plain(std::make_shared<GameStone>(StoneType::RED, 0, 0));
  EXPECT_EQ(view.explodeStoneView(plain, true), 0.0f);
}

}  // namespace
