#include <gtest/gtest.h>

#include <numeric>

#include "animation/core/BaseArmature.h"
#include "animation/objects/ArmatureData.h"
#include "animation/support/RigBundle.h"
#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "host/headless/HeadlessEngine.h"
#include "host/system/EmbeddedTexts.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/ui/BitmapFontsManager.h"

using vantrel::graphics::pools::ArmaturePool;

namespace {

class PollekStoneAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
  }
  void TearDown() override {
    vantrel::graphics::pools::EffectsPool::reset();
    ArmaturePool::reset();
    vantrel::graphics::GraphicsFactory::reset();
    vantrel::graphics::ScoreTextPool::reset();
    vantrel::graphics::StoneViewFactory::reset();
    vantrel::loader::AssetManager::removeLibrary("GFX");
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // The demo skeletons as the "GFX" library.
  void loadDemoBundle() {
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    for (const auto& name : animtest::demoSkeletonNames(M3_TEST_SKELETON_OUT))
      ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, name)) << name;
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    vantrel::loader::AssetManager::addLibrary("GFX", library);
  }

  host::headless::HeadlessEngine engine;
  lumen::animation::Juggler juggler;
};

TEST_F(PollekStoneAssetsTest, ThePoolConfigurationComesFromTheBuiltInTextsOnce) {
  pollek::graphics::PollekStoneAssets assets;
  auto config = assets.poolConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(assets.poolConfig(), config);
  for (const char* id : {"red", "blue", "green", "yellow", "orange", "purple", "lineExplosion", "bombExplosion",
                         "stoneSelection"})
    EXPECT_TRUE(config->exists(id)) << id;
  EXPECT_TRUE(config->find("lineExplosion")->isEffect);
  EXPECT_TRUE(config->find("stoneSelection")->isCachedMesh);
}

TEST_F(PollekStoneAssetsTest, BuiltInTextsAreLoadedByPlainNameOnly) {
  EXPECT_TRUE(host::system::EmbeddedTexts::getText(pollek::graphics::PollekStoneAssets::CONFIG_STONES));
  EXPECT_FALSE(host::system::EmbeddedTexts::getText("../graphicsConfigStones"));
  EXPECT_FALSE(host::system::EmbeddedTexts::getText("noSuchText"));
}

TEST_F(PollekStoneAssetsTest, ScoreTableWarmsFifteenThousandsAndTenFiveHundreds) {
  pollek::graphics::PollekStoneAssets assets;
  const auto& table = assets.scorePoolConfig();
  ASSERT_EQ(table.size(), 13u);
  EXPECT_EQ(table[0], (std::pair<std::string, int>{"1000", 15}));
  EXPECT_EQ(table[1], (std::pair<std::string, int>{"500", 10}));
  const int total = std::accumulate(table.begin(), table.end(), 0, [](int sum, const auto& e) { return sum + e.second; });
  EXPECT_EQ(total, 15 + 10 + 11 * 5);
}

// The start-up road of the graphics on the demo bundle: every configured id
// builds, warming takes 30 per frame, and a red stone shows its armature.
TEST_F(PollekStoneAssetsTest, DemoBundleWarmsEveryConfiguredArmatureAndShowsAStone) {
  loadDemoBundle();
  auto assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
  assets->configure();
  ASSERT_TRUE(assets->fullCacheConfigured);
  EXPECT_EQ(vantrel::graphics::ScoreTextPool::idleCount(), 80u);
  // The two explosions (4 + 2 clips), each of the 48 column tiles (1 clip),
  // the chain drag's line and selection (12 + 2), the climb-out exits (4),
  // and the belts, swap-block walls and motion clips (143) are effects.
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::totalCount(), 72 + 143);
  const int total = ArmaturePool::totalCount();
  EXPECT_GT(total, ArmaturePool::WARM_UP_PER_FRAME);
  int frames = 0;
  while (!ArmaturePool::ready()) {
    ArmaturePool::warmUpNext(ArmaturePool::WARM_UP_PER_FRAME);
    ++frames;
    EXPECT_LE(ArmaturePool::warmedUpCount(), frames * ArmaturePool::WARM_UP_PER_FRAME);
  }
  EXPECT_EQ(ArmaturePool::warmedUpCount(), total);
  EXPECT_TRUE(ArmaturePool::failedIds().empty());

  pollek::graphics::PollekStoneViewClassMap classMap;
  vantrel::graphics::StoneViewFactory::initialize(classMap);
  vantrel::game::GameStone stone(vantrel::game::StoneType::RED, 0, 0);
  auto view = vantrel::graphics::StoneViewFactory::getView(vantrel::game::StoneType::RED);
  ASSERT_TRUE(vantrel::graphics::StoneViewFactory::isCompatible(view.get(), vantrel::game::StoneType::RED));
  vantrel::graphics::StoneViewFactory::update(*view, stone, *assets);
  auto* simple = dynamic_cast<vantrel::graphics::gfx::SimpleStoneGfx*>(view.get());
  ASSERT_NE(simple, nullptr);
  ASSERT_NE(simple->armatureObject(), nullptr);
  EXPECT_EQ(simple->armatureObject()->armature()->armatureData()->name, "red");
  view->dispose();
}

}  // namespace
