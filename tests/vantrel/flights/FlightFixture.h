#pragma once
// Pooled effect clips on a headless display list, flown on the fake clock of
// the graphics fixture's juggler.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"

namespace flighttest {

// "spark" (0.5 s), "beam" (0.7 s), "square" (carries a clip in bone "2",
// which stands 6 right of and 10 above the clip's origin) and "bonus".
inline const char* kFlightKit = R"(skeleton flightKit frameRate=10 version=1.0 transforms=local
image dot shape=circle color=#ffffff w=8 h=8
image bar shape=capsule color=#ffffff w=28 h=6
armature spark
bone root
bone dot parent=root
skin default
slot dot parent=dot z=0
display dot type=image pX=4 pY=4
animation play duration=5 loop=1
timeline root
key duration=5
timeline dot
key duration=5
armature beam
bone root
bone bar parent=root
skin default
slot bar parent=bar z=0
display bar type=image pX=0 pY=3
animation play duration=7 loop=1
timeline root
key duration=7
timeline bar
key duration=7
armature square
bone root
bone body parent=root
bone 2 parent=root x=6 y=-10
skin default
slot body parent=body z=0
display bar type=image pX=14 pY=3
slot 2 parent=2 z=1
display dot type=image pX=4 pY=4
animation play duration=10 loop=0
timeline root
key duration=10
timeline body
key duration=10
timeline 2
key duration=10 x=6 y=-10
)";

class FlightTest : public graphicstest::GraphicsTest {
 protected:
  static constexpr float FRAME = 1.f / 60;

  void SetUp() override {
    GraphicsTest::SetUp();
    readyKit();
    factory->readGfxObkect(animtest::bundleFromSource(kFlightKit));
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    vantrel::graphics::StoneAssets assets;
    assets.appendConfig(*config, R"({
      "spark": {"type": "fast", "armature": "spark", "animations": ["play"], "count": 3, "isEffect": true},
      "beam": {"type": "fast", "armature": "beam", "animations": ["play"], "count": 2, "isEffect": true},
      "square": {"type": "fast", "armature": "square", "animations": ["play"], "count": 2, "isEffect": true},
      "bonus": {"type": "fast", "armature": "spark", "animations": ["play"], "count": 2, "isEffect": true}})");
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(100);
    vantrel::graphics::pools::EffectsPool::init(config, {});
    vantrel::graphics::pools::EffectsPool::warmUpNext(100);
    layer = std::make_shared<lumen::display::Sprite>();
  }
  void TearDown() override {
    layer->removeChildren();
    layer.reset();
    GraphicsTest::TearDown();
  }

  // A clip of the id in the layer, as the effects hand them to their flights.
  std::shared_ptr<vantrel::graphics::pools::EffectAnimation> clip(const std::string& id, bool loop = true) {
    auto c = vantrel::graphics::pools::EffectsPool::getFromPool(id, loop);
    EXPECT_TRUE(c) << id;
    if (c) layer->addChild(c);
    return c;
  }
  static std::size_t idle(const std::string& id) { return vantrel::graphics::pools::EffectsPool::idleCount(id); }

  // Steps the clock a frame at a time until done answers true; the time
  // taken, or -1 after limit seconds.
  float runUntil(const std::function<bool()>& done, float limit = 6) {
    float t = 0;
    while (t < limit) {
      step(FRAME);
      t += FRAME;
      if (done()) return t;
    }
    return -1;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds - FRAME / 2; t += FRAME) step(FRAME);
  }

  std::shared_ptr<lumen::display::Sprite> layer;
};

}  // namespace flighttest
