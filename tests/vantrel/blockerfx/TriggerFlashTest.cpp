// A platform trigger's hit on the demo trigger level: flashes fly from the
// trigger to the platforms it moves, the platform glow lights them and goes
// out when the last flash arrives.
#include <gtest/gtest.h>

#include "tests/vantrel/blockerfx/BlockerFixture.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/ParticleSystems.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"

namespace {

using namespace vantrel::game;
using blockerfx::BoardWithView;
namespace fx = vantrel::graphics::effects;
using foundation::geom::Point;

// True as soon as one particle system of the glow has started; a glow with no systems gives false.
bool anyStarted(const vantrel::graphics::layers::PlatformGlowLayer& glow) {
  for (const auto& [type, systems] : glow.systems())
    if (systems->started) return true;
  return false;
}

TEST(TriggerFlash, FlashesFlyToTheMovingPlatformsWhichGlowUntilTheyArrive) {
  BoardWithView board(68);
  GameField& field = board.field();
  GameStonePtr trigger;
  // Testing trigger in both loop conditions ends the scan at the first trigger stone, row by row,
  // so a later one cannot replace it.
  for (int y = 0; y < field.height() && !trigger; ++y)
    for (int x = 0; x < field.width() && !trigger; ++x)
      if (const GameStonePtr& stone = field.getStone(x, y); stone && stone->platformTrigger) trigger = stone;
  ASSERT_TRUE(trigger);
  auto platforms = board.level.get<core::controllers::platform::PlatformController>();
  // A platform counts when it carries the trigger's id and has a position after its current index.
  // A platform with no next position gets no flash, so counting it would break the comparison with
  // the clips below.
  int moving = 0;
  for (const auto& platform : platforms->platforms())
    if (platform->data()->id == trigger->platformTrigger->id &&
        core::controllers::platform::PlatformController::getNextPosition(*platform, platform->currentIndex() + 1))
      ++moving;
  ASSERT_GT(moving, 0);

  const BoardWithView::Bound bound = board.bindKind(PrepareEffect::TRIGER);
  bound.effect->show(BoardWithView::explosionOf(trigger), PrepareEffectData(PrepareEffect::TRIGER, 1));
  const auto flashes = BoardWithView::clips(*board.effects().stoneEffects());
  ASSERT_EQ(static_cast<int>(flashes.size()), moving);
  // The cast relies on the effect bound for TRIGER being an EffectTriger. The same explosion is
  // used as in show, so one expected name serves for the whole list.
  const std::string colour = static_cast<fx::EffectTriger*>(bound.effect)->clipName(*BoardWithView::explosionOf(trigger));
  for (const auto& id : flashes) EXPECT_EQ(id, "stoneSuperFlash_" + colour);
  EXPECT_TRUE(bound.sounds->empty());
  auto* glow = board.level.get<vantrel::graphics::FieldWrapper>()->platformGlowLayer();
  ASSERT_TRUE(glow);
  EXPECT_TRUE(anyStarted(*glow));
  // The glow has to outlast this step and be out after the six that follow; the check in between
  // catches a glow that stops too early.
  board.level.graphics.step(0.25f, 1);
  EXPECT_TRUE(anyStarted(*glow));
  board.level.graphics.step(0.05f, 6);
  EXPECT_FALSE(anyStarted(*glow));
}

// The margin is taken off each axis on its own, not along the line of flight: from (0, 0) to (200,
// 200) both coordinates end at 200 - D. Flying left from x = 200 to 0, the flash ends at D, still
// on the trigger's side.
TEST(TriggerFlash, AFlashStopsShortOfThePlatformOnTheSideFacingTheTrigger) {
  fx::EffectTriger effect;
  constexpr float D = fx::EffectTriger::DISTANCE;
  struct Case {
    Point from, to, end;
  } cases[] = {
      {{0, 0}, {200, 0}, {200 - D, 0}},
      {{200, 0}, {0, 0}, {D, 0}},
      {{0, 0}, {200, 200}, {200 - D, 200 - D}},
      {{100, 100}, {100, 100}, {100 + D, 100}},  // a tie: the first margin wins
  };
  for (const Case& c : cases) {
    const Point end = effect.getMinDistance(c.from, c.to);
    EXPECT_FLOAT_EQ(end.x, c.end.x);
    EXPECT_FLOAT_EQ(end.y, c.end.y);
  }
}

}  // namespace
