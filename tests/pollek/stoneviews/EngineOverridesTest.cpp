// The engine operations the title's effects and layers override are reached
// through the engine's own calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "foundation/Value.h"
#include "foundation/geom/Point.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/effects/ClimbAndBossFlights.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/support/GraphicsFixture.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace stoneviewstest {
namespace {

using foundation::geom::Point;
using vantrel::graphics::layers::EffectsLayer;

// Records the flights asked of it and lands each at once.
class LandingEffects : public EffectsLayer {
 public:
  // Lands without a clock: the callback runs inside this call, and the null return means there is
  // no tween to advance. The entry in events is written before the callback, so anything the
  // callback causes is recorded after the landing.
  std::shared_ptr<tween::RepeatTween> createStarTween(const Point& startPoint, const Point& targetPoint, double,
                                                      const StarCallback& callback, const foundation::Value& param,
                                                      lumen::display::DisplayObjectContainer*, DisplayPtr, bool,
                                                      std::optional<double>, std::optional<double>, std::optional<bool>,
                                                      std::optional<double>) override {
    flights.push_back({startPoint, targetPoint});
    events.push_back("landed");
    if (callback) callback(param);
    return nullptr;
  }
  // A fixed point that differs from the stone's own place, so a test can tell that this override
  // was asked.
  Point getPointForRequirements(const vantrel::graphics::FlyToPanelData&) const override { return {5, 6}; }
  // Records the call in the same list as the landing, which lets a test check their order.
  void completeTween(const std::shared_ptr<vantrel::graphics::FlyToPanelData>&) override {
    events.push_back("completeTween");
  }
  struct Flight {
    Point from, to;
  };
  std::vector<Flight> flights;
  std::vector<std::string> events;
};

class LeftEdgeRockets : public vantrel::graphics::effects::EffectBossAIBonus {
 public:
  Point getStartPoint() const override { return {0, 360}; }
};

// Adds nothing to the graphics fixture; it gives these tests their own suite name.
class EngineOverrides : public graphicstest::GraphicsTest {};

TEST_F(EngineOverrides, TheComputersRocketsLeaveFromTheOverriddenStartPoint) {
  auto effects = std::make_shared<LandingEffects>();
  auto rockets = std::make_shared<LeftEdgeRockets>();
  // The effect is given a raw pointer; effects is declared before rockets and so outlives it.
  rockets->effectsLayer(effects.get());
  auto stone = std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 2, 1);
  rockets->startFly(nullptr, stone);
  ASSERT_EQ(effects->flights.size(), 1u);
  EXPECT_EQ(effects->flights[0].from, Point(0, 360));
  // The target is the middle of the stone's 64-unit cell. A stone made with 2 and 1 gives 2 * 64 +
  // 32 = 160 and 64 + 32 = 96.
  EXPECT_EQ(effects->flights[0].to, Point(2 * 64 + 32, 64 + 32));
}

// A goal item flies from its stone to the panel's point, and the layer
// hears of its landing before the caller does.
TEST_F(EngineOverrides, AGoalItemsFlightToThePanelIsCompletedBeforeItsCallback) {
  auto effects = std::make_shared<LandingEffects>();
  auto item = std::make_shared<vantrel::graphics::FlyToPanelData>(
      std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 0, 0), nullptr, nullptr, "stone");
  // The layer has to wrap the caller's callback: createStarTween runs whatever it is given, and
  // completeTween must be recorded before that callback.
  effects->createEffectTweenToPanel(item, std::make_shared<lumen::display::Sprite>(), {300, 40},
                                    [&](const foundation::Value&) { effects->events.push_back("callback"); });
  ASSERT_EQ(effects->flights.size(), 1u);
  EXPECT_EQ(effects->flights[0].from, Point(5, 6));
  EXPECT_EQ(effects->flights[0].to, Point(300, 40));
  EXPECT_EQ(effects->events, (std::vector<std::string>{"landed", "completeTween", "callback"}));
  // A null item must give no tween and start no flight, so the count stays at 1.
  EXPECT_EQ(effects->createEffectTweenToPanel(nullptr, nullptr, {}, {}), nullptr);
  EXPECT_EQ(effects->flights.size(), 1u);
}

class PointingPanel : public vantrel::ui::field::interfaces::IRequirementsPanel {
 public:
  // Ignores its argument, so the null requirement passed by the test still gets this point.
  Point getPointForRequirement(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>&) const override {
    return {120, 80};
  }
};

class ScreenWithPanel : public vantrel::ui::field::interfaces::IGameFieldUI {
 public:
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  // The method is const but the interface returns a pointer to non-const, so the member's
  // constness is cast away.
  vantrel::ui::field::interfaces::IRequirementsPanel* requirements() const override {
    return const_cast<PointingPanel*>(&panel);
  }
  PointingPanel panel;
};

TEST_F(EngineOverrides, TheGoalsPointIsThePanelsAndTheOriginWithoutOne) {
  EffectsLayer effects;
  // No screen is set yet, so the layer has no panel to ask and must fall back to the origin.
  EXPECT_EQ(effects.getPointForRequirement(nullptr), Point());
  ScreenWithPanel screen;
  effects.gameFieldUi(&screen);
  EXPECT_EQ(effects.getPointForRequirement(nullptr), Point(120, 80));
}

}  // namespace
}  // namespace stoneviewstest
