// The effects layer: blocker (prepare) groups played entry by entry, the
// spawn marker's clean-up, and nothing left to run once the level is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "display/tween/Tween.h"
#include "tests/vantrel/support/DemoBoardScene.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/EffectEvent.h"
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace {

using namespace vantrel::game;
using vantrel::graphics::EffectsConfiguration;
using vantrel::graphics::layers::EffectsLayer;
namespace fx = vantrel::graphics::effects;

// Both recorders write to this one list and it outlives each test, so SetUp() has to empty it;
// entries left from an earlier test would break the exact comparisons.
std::vector<std::string> played;

class RecordingPrepare : public fx::PrepeareEffectBase {
 public:
  void show(const std::shared_ptr<Explosion>&, const PrepareEffectData& data) override {
    // The text is the effect's own name() and then the level. The tests expect NET to be named
    // "net_1", so a NET entry of level 2 is recorded as "net_1 2".
    played.push_back(std::string(data.effect->name()) + " " + std::to_string(data.level));
  }
};

class RecordingCell : public fx::ConcreteEffectBase {
 public:
  void show(int x, int y, int level, const std::shared_ptr<Explosion>&, const Direction*) override {
    played.push_back("ice at " + std::to_string(x) + "," + std::to_string(y) + " level " + std::to_string(level));
  }
};

class Table : public EffectsConfiguration {
 public:
  void buildEffects() override {
    addEffect(PrepareEffect::NET, std::make_shared<RecordingPrepare>());
    addEffect(PrepareEffect::SAND, std::make_shared<RecordingPrepare>());
    addEffect(ConcreteEffect::ICE, std::make_shared<RecordingCell>());
  }
};

// Puts the test's table and dispatcher straight into the members the layer works with. Both are
// raw pointers to members of the fixture, so the layer must be gone before they are.
class Layer : public EffectsLayer {
 public:
  explicit Layer(EffectsConfiguration* table, foundation::events::IEventDispatcher* ed) {
    _effectsConfiguration = table;
    _ed = ed;
  }
};

class EffectsLayerTest : public ::testing::Test {
 protected:
  // The juggler is made current before the layer exists, so that every delayed call of the test
  // lands on the clock that step() advances. Tweens left from an earlier test are dropped first.
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    played.clear();
    table.initialise();
    layer = std::make_shared<Layer>(&table, &ed);
    layer->initialise();
  }
  // The layer goes first, while the dispatcher, the table and the juggler it worked with still
  // exist. The current juggler is cleared because it is a member of this fixture and the pointer
  // would otherwise dangle.
  void TearDown() override {
    layer.reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  void step(float seconds) { juggler.advanceTime(seconds); }
  // A stone under a net of two levels and sand: two groups.
  std::shared_ptr<Explosion> blockedStone() {
    auto stone = std::make_shared<GameStone>(StoneType::RED, 1, 1);
    // Each inner list is one group, used up by one showPrepareEffects() call; its entries play in
    // the order given here.
    stone->listPrepareEffects = {
        {std::make_shared<PrepareEffectData>(PrepareEffect::NET, 2), std::make_shared<PrepareEffectData>(PrepareEffect::NET, 1),
         std::make_shared<PrepareEffectData>(PrepareEffect::SAND, 1)},
        {std::make_shared<PrepareEffectData>(PrepareEffect::SAND, 2)},
    };
    auto explosion = std::make_shared<Explosion>(stone);
    // The gap between the entries of a group, in seconds: the first group plays at 0, 0.25 and
    // 0.5.
    explosion->prepeareDelay(0.25f);
    return explosion;
  }

  lumen::animation::Juggler juggler;
  foundation::events::EventDispatcher ed;
  Table table;
  std::shared_ptr<Layer> layer;
};

using Vec = std::vector<std::string>;

TEST_F(EffectsLayerTest, PlaysOneGroupACallEachEntryOnePrepareDelayAfterTheLast) {
  auto explosion = blockedStone();
  layer->showPrepareEffects(explosion);
  EXPECT_EQ(played, Vec{"net_1 2"});
  step(0.2f);
  EXPECT_EQ(played, Vec{"net_1 2"});
  step(0.1f);
  EXPECT_EQ(played, (Vec{"net_1 2", "net_1 1"}));
  step(0.25f);
  EXPECT_EQ(played, (Vec{"net_1 2", "net_1 1", "sand 1"}));
  // Four more delays pass, so a second group that started by itself would show up here.
  step(1);
  EXPECT_EQ(played.size(), 3u) << "the second group waits for the next call";
  layer->showPrepareEffects(explosion);
  EXPECT_EQ(played.back(), "sand 2");
  layer->showPrepareEffects(explosion);
  EXPECT_EQ(played.size(), 4u) << "no group left";
}

TEST_F(EffectsLayerTest, TheLevelsEndCancelsWhatIsStillPending) {
  layer->showPrepareEffects(blockedStone());
  auto marked = std::make_shared<GameStone>(StoneType::RED, 2, 2);
  layer->highlightSpawnTargetCell(*marked);
  // At this point two entries of the first group and the marker's clean-up are still waiting.
  // preDestroy() runs on the living layer, and the reset then drops the fixture's reference to it.
  layer->preDestroy();
  layer.reset();
  // Under the sanitizer a call left pending would run on the freed layer.
  step(3);
  EXPECT_EQ(played, Vec{"net_1 2"});
}

TEST_F(EffectsLayerTest, TheSpawnMarkersCleanUpEmptiesTheStoneEffects) {
  // A sprite the marker did not add. It shows that the clean-up empties the whole container and
  // does not look for its own picture.
  auto other = std::make_shared<lumen::display::Sprite>();
  layer->stoneEffects()->addChild(other);
  auto marked = std::make_shared<GameStone>(StoneType::RED, 2, 2);
  layer->highlightSpawnTargetCell(*marked);
  step(1);
  // A second mark one second after the first, so their clean-ups fall due at different times. By
  // 2.6 s the container must be empty.
  layer->highlightSpawnTargetCell(*marked);
  step(1.6f);
  EXPECT_EQ(layer->stoneEffects()->numChildren(), 0) << "the first clean-up takes every child";
  EXPECT_EQ(other->parent(), nullptr);
  // Time for the second mark's own clean-up, counted from 1 s, to meet a container that is already
  // empty.
  step(1);
  EXPECT_EQ(layer->stoneEffects()->numChildren(), 0);
}

TEST_F(EffectsLayerTest, TheShowEffectEventPlaysTheCellEffectItNames) {
  using vantrel::graphics::effects::EffectEvent;
  // Goes through the dispatcher and calls no method of the layer, so the test depends on the layer
  // listening to the dispatcher it was given.
  auto show = [&](const ConcreteEffect* effect, int x, int y, int level) {
    EffectEvent event(effect, x, y, level);
    ed.dispatchEvent(event);
  };
  show(ConcreteEffect::ICE, 3, 4, 1);
  show(ConcreteEffect::ICE, 0, 1, 2);
  // Table binds ICE but not POSTER, so this event finds no effect to play and must add nothing to
  // the list.
  show(ConcreteEffect::POSTER, 0, 1, 1);
  EXPECT_EQ(played, (Vec{"ice at 3,4 level 1", "ice at 0,1 level 2"})) << "an unbound cell effect shows nothing";
  layer->preDestroy();
  show(ConcreteEffect::ICE, 3, 4, 1);
  EXPECT_EQ(played.size(), 2u) << "no longer listening";
}

// A level left while its stones explode: its effects, their delayed calls
// and its layers go with it, and the clock runs on without them.
TEST(EffectsLeftMidExplosion, ALevelLeftWhileItsStonesExplodeLeavesNothingToRun) {
  demoboard::Level level(3, 3);
  ASSERT_TRUE(level.settle());
  ASSERT_TRUE(level.game->playRandomMove(level.random));
  // Twelve frames, a fifth of a second at 60 a second, so the level is dropped soon after the move
  // was made.
  for (int i = 0; i < 12; ++i) level.game->displayFrame();
  level.scene.reset();
  level.game.reset();
  // Four seconds of 1/60 s steps. There is no expectation to read: the test holds if these steps
  // reach nothing that went with the scene or the game.
  level.graphics.step(1.0f / 60, 240);
}

}  // namespace
