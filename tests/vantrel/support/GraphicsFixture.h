#pragma once
// A graphics library for the board's view tests: the "GFX" library around a
// factory that holds bundles written from source text or the demo skeletons,
// a juggler driving the tween clock, and everything static reset after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/support/RigBundle.h"
#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/SystemMemory.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace graphicstest {

// Two armatures: "Explosions" (the factory's default name) and "gem", in the
// skeleton "Explosions", whose atlas is the board's texture atlas.
inline const char* kKit = R"(skeleton Explosions frameRate=24 version=1.0 transforms=local
image body shape=square color=#ff0000 w=20 h=10
image dot shape=circle color=#00ff00 w=8 h=8 pad=2
armature Explosions
bone root
bone body parent=root
skin default
slot body parent=body z=0
display body type=image pX=10 pY=5
animation boom duration=12 loop=0
timeline root
key duration=12
timeline body
key duration=6 scX=1 scY=1
key duration=6 scX=2 scY=2
armature gem
bone root
bone body parent=root
skin default
slot body parent=body z=0
display body type=image pX=10 pY=5
display dot type=image
animation idle duration=12 loop=0
timeline root
key duration=12
timeline body
key duration=6 displayIndex=0
key duration=6 displayIndex=1
animation pop duration=6 loop=1
timeline root
key duration=6
timeline body
key duration=6 scX=1.5 scY=1.5
)";

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    resetStatics();
    factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    library = std::make_shared<vantrel::loader::AssetsLibrary>();
  }
  void TearDown() override {
    resetStatics();
    vantrel::loader::AssetManager::removeLibrary("GFX");
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  static void resetStatics() {
    vantrel::graphics::pools::EffectsPool::reset();
    vantrel::graphics::pools::ArmaturePool::reset();
    vantrel::graphics::GraphicsFactory::reset();
    vantrel::graphics::ScoreTextPool::reset();
    vantrel::graphics::StoneViewFactory::reset();
    host::system::SystemMemory::setOverride(std::nullopt);
    vantrel::ApplicationConfig::setMobileCanvas(false);
  }
  // The kit bundle in the factory, the library ready and registered.
  void readyKit() {
    factory->readGfxObkect(animtest::bundleFromSource(kKit));
    library->setFactory(factory);
    vantrel::loader::AssetManager::addLibrary("GFX", library);
    vantrel::graphics::GraphicsFactory::init(library);
  }
  void step(float seconds = 0.1f, int frames = 1) {
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }

  host::headless::HeadlessEngine engine;
  lumen::animation::Juggler juggler;
  std::shared_ptr<vantrel::loader::ExtLumenFactory> factory;
  std::shared_ptr<vantrel::loader::AssetsLibrary> library;
};

}  // namespace graphicstest
