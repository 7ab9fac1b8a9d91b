#pragma once
// The board's views over the demo pack's art: the demo skeletons as the
// "GFX" library, the title's stone assets configured on them and every pool
// warmed. Needs M3_TEST_SKELETON_OUT (the built skeletons' folder).
#include <gtest/gtest.h>

#include <memory>

#include "animation/support/RigBundle.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/support/GraphicsFixture.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace graphicstest {

class DemoArtTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    for (const auto& name : animtest::demoSkeletonNames(M3_TEST_SKELETON_OUT))
      ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, name)) << name;
    library->setFactory(factory);
    vantrel::loader::AssetManager::addLibrary("GFX", library);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
    assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
    assets->configure();
    while (!vantrel::graphics::pools::ArmaturePool::ready()) vantrel::graphics::pools::ArmaturePool::warmUpNext(1000);
    while (!vantrel::graphics::pools::EffectsPool::ready()) vantrel::graphics::pools::EffectsPool::warmUpNext(1000);
  }
  void TearDown() override {
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    GraphicsTest::TearDown();
  }

  std::shared_ptr<vantrel::graphics::StoneAssets> assets;
};

}  // namespace graphicstest
