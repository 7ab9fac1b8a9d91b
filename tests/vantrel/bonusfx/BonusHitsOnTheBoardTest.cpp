// A bonus going off on a demo board with its view: the model schedules the
// stones it hits by the effect table, and each hit stone's burst shows the
// cell delay times its distance from the bonus after the bonus explodes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "display/display/BaseLayer.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace {

using vantrel::game::StoneEffect;

TEST(BonusHitsOnTheBoard, EachHitStoneBurstsItsCellDelayTimesItsDistanceAfterTheBonus) {
  struct Case {
    const char* what;
    const StoneEffect* effect;
    double perCell;
  } cases[] = {
      {"horizontal", StoneEffect::HORIZONTAL, 0.055}, {"vertical", StoneEffect::VERTICAL, 0.055},
      {"diagonal", StoneEffect::DIAGONAL, 0.055},     {"bomb", StoneEffect::BOMB, 0.3},
      {"big bomb", StoneEffect::BIG_BOMB, 0.1},
  };
  for (const Case& c : cases) {
    demoboard::Level level(3, 5);
    ASSERT_TRUE(level.settle()) << c.what;
    auto& field = *level.game->field;
    const int bx = field.width() / 2, by = field.height() / 2;
    auto bonus = field.getStone(bx, by);
    ASSERT_TRUE(bonus && bonus->stoneType()->regular) << c.what;
    bonus->updateStoneEffect(c.effect);
    auto explosion = level.game->factory->exploder->createExplosion(bonus, nullptr);
    level.game->timeline->addAction(level.game->factory->createExplodeAction(explosion), 0);
    auto effects = level.get<vantrel::graphics::layers::EffectsLayer>();
    lumen::display::BaseLayer& layer = *effects->stoneEffects();
    std::map<std::pair<int, int>, float> firstBurst;
    float time = 0;
    for (int frame = 0; frame < 150; ++frame) {
      level.game->displayFrame();
      for (int i = 0; i < layer.numChildren(); ++i) {
        auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(layer.getChildAt(i));
        if (!clip || clip->id().rfind("jewelExplosion_", 0) != 0) continue;
        firstBurst.emplace(std::make_pair(static_cast<int>(clip->x()) / 64, static_cast<int>(clip->y()) / 64), time);
      }
      time += m3::HeadlessGame::DISPLAY_FRAME;
    }
    // The frame that ran the bonus's own explosion is time 0.
    int measured = 0;
    for (const auto& child : explosion->explosions()) {
      auto seen = firstBurst.find({child->posX(), child->posY()});
      if (seen == firstBurst.end()) continue;  // a stone that shows no burst of its own
      const double distance = std::hypot(child->posX() - bx, child->posY() - by);
      EXPECT_NEAR(seen->second, c.perCell * distance, m3::HeadlessGame::DISPLAY_FRAME * 1.01)
          << c.what << ": " << child->posX() << "," << child->posY();
      ++measured;
    }
    EXPECT_GE(measured, 3) << c.what << ": too few hit stones burst";
  }
}

}  // namespace
