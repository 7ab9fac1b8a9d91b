#pragma once
// The demo pack's board atlas ("Explosions") behind the graphics factory, a
// scene and a juggler driving the tween clock; everything static reset after.
// Needs M3_TEST_SKELETON_OUT (the built skeletons' folder).
#include <gtest/gtest.h>

#include <memory>

#include "display/animation/Juggler.h"
#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace graphicstest {

class BoardAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    vantrel::graphics::GraphicsFactory::reset();
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, "Explosions"));
    library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    vantrel::graphics::GraphicsFactory::init(library);
  }
  void TearDown() override {
    vantrel::graphics::GraphicsFactory::reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }

  displaytest::LumenScene scene;
  lumen::animation::Juggler juggler;
  std::shared_ptr<vantrel::loader::AssetsLibrary> library;
};

}  // namespace graphicstest
