#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <typeinfo>
#include <vector>

#include "animation/core/BaseArmature.h"
#include "animation/objects/ArmatureData.h"
#include "animation/support/RigBundle.h"
#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "host/headless/HeadlessEngine.h"
#include "host/engine/Texture.h"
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
#include "vantrel/game/StoneEffect.h"
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/gfx/SuperGfx.h"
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
  for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple", "pink"})
    for (const char* burst : {"lineExplosion_", "bombExplosion_", "superBombExplosion_"}) {
      const std::string id = std::string(burst) + colour;
      ASSERT_TRUE(config->exists(id)) << id;
      EXPECT_TRUE(config->find(id)->isEffect) << id;
    }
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
  // the belts, swap-block walls and motion clips (143), the teleports' front
  // halves (2 + 2), the chest items (4 + 4 + 4 + 2 + 2), the seven colours'
  // flash beams (2 each) and the ink drop (3) are effects.
  // ... and the bursts of matched stones, nine a colour, the sixteen
  // blocker breaks (2 each), the stone blink (3) and the friend-help bubble,
  // and each colour's bonus bursts: four line, two bomb and one big bomb clip.
  // The cell items (seven, 2 each), the cell effects' bursts (28) and each
  // of the twelve column parts' three breaks and removal (1 each). The special
  // stones' clips: eight ice-cream balls (1 each) and two wave balls (4), the horn's
  // wave (4), the paw (6), the rocket and its burst (4 each), the sword (1) and
  // the star (4). The bonus play's: the super burst (4), the double super
  // burst (1), the leaves (8), each colour's lollipop flash (1), the combo
  // balls and the boss spawn (2 each) and the gravity arrows (1). The title's
  // own: each colour's super burst and rocket flight (2 each), climb-out
  // breaks to four sides, climber move flash and flight (1 each), and the
  // four runes' goal flights.
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::totalCount(),
            72 + 143 + 4 + 16 + 14 + 3 + 7 * 9 + 16 * 2 + 3 + 1 + 7 * (4 + 2 + 1) + 7 * 2 + 28 + 12 * 4 +
                (8 + 2 * 4 + 4 + 6 + 4 + 4 + 1 + 4) + (4 + 1 + 8 + 7 + 2 + 2 + 1) +
                7 * (2 + 2 + 4 + 1 + 1) + 4);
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
  view->beginCreate();
  auto* simple = dynamic_cast<vantrel::graphics::gfx::SimpleStoneGfx*>(view.get());
  ASSERT_NE(simple, nullptr);
  ASSERT_NE(simple->armatureObject(), nullptr);
  EXPECT_EQ(simple->armatureObject()->armature()->armatureData()->name, "red");
  view->dispose();
}

// Every kind the title names shows its own visual with the demo art (a copy
// is the same class), and a kind the table lacks gets the plain visual.
TEST_F(PollekStoneAssetsTest, EachKindOfTheTitlesTableShowsItsVisualWithTheDemoArt) {
  using vantrel::game::StoneEffect;
  using vantrel::game::StoneType;
  namespace gfx = vantrel::graphics::gfx;
  loadDemoBundle();
  auto assets = vantrel::graphics::StoneAssets::create<pollek::graphics::PollekStoneAssets>();
  assets->configure();
  while (!ArmaturePool::ready()) ArmaturePool::warmUpNext(ArmaturePool::WARM_UP_PER_FRAME);
  pollek::graphics::PollekStoneViewClassMap classMap;
  vantrel::graphics::StoneViewFactory::initialize(classMap);
  struct Case {
    const StoneType* type;
    const StoneEffect* effect;
    const char* visual;
    const char* armature;  // "" draws none
    const char* animation;
    int level = 0;  // 0 keeps the new stone's own
  };
  const Case cases[] = {
      {StoneType::PINK, StoneEffect::NONE, "PollekSimpleStoneGfx", "pink", "idle"},
      {StoneType::PINK, StoneEffect::BOMB, "PollekSimpleStoneGfx", "pink_effect_bomb", "idle"},
      {StoneType::SUPER, StoneEffect::NONE, "AnimatedSuperGfx", "super", "idle"},
      {StoneType::SWIPE, StoneEffect::NONE, "SwipeGfx", "swipe", gfx::SwipeGfx::SWIPE_IDLE},
      {StoneType::EMPTY_COLUMN, StoneEffect::NONE, "EmptyColumnGfx", "", ""},
      {StoneType::CHEST, StoneEffect::NONE, "PollekChestGfx", "chest", "chestLvl1"},
      {StoneType::RANDOM, StoneEffect::NONE, "SimpleStoneGfx", "empty_column", "idle"},
      {StoneType::CRAFT, StoneEffect::NONE, "CraftGfx", "m_craft", "craftLvl2", 2},
      {StoneType::BLOCKER_MOVED, StoneEffect::NONE, "CraftGfx", "m_craft", "craftLvl1", 1},
      {StoneType::FISH, StoneEffect::NONE, "FishGfx", "m_fish", "iceCubeLvl4", 4},
      {StoneType::HORN, StoneEffect::NONE, "HornGfx", "m_horn", "ruporLvl1", 1},
      {StoneType::INKWELL, StoneEffect::NONE, "InkwellGfx", "m_inkwell", "inkwellLvl3", 3},
      {StoneType::MILK, StoneEffect::NONE, "PollekMilkGfx", "m_milk", "MagicBallIdleLvl2", 2},
      {StoneType::ICE_CREAM, StoneEffect::NONE, "PollekIceCreamGfx", "ice_cream", "iceCreamStone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->name()) + " " + c.visual);
    vantrel::game::GameStone stone(c.type, 0, 0);
    stone.effect(c.effect);
    if (c.level) stone.setLevel(c.level);
    auto view = vantrel::graphics::StoneViewFactory::getView(c.type);
    const auto* mapped = vantrel::graphics::StoneViewFactory::getStoneClass(c.type);
    EXPECT_EQ(mapped ? mapped->name : std::string("SimpleStoneGfx"), c.visual);
    vantrel::graphics::StoneViewFactory::update(*view, stone, *assets);
    view->beginCreate();
    auto* shown = dynamic_cast<gfx::ArmatureGfx*>(view.get());
    ASSERT_NE(shown, nullptr);
    if (*c.armature) {
      ASSERT_NE(shown->armatureObject(), nullptr);
      EXPECT_EQ(shown->armatureObject()->armature()->armatureData()->name, c.armature);
      EXPECT_EQ(shown->currentAnimation(), c.animation);
      auto copy = view->clone();
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(typeid(*copy), typeid(*view));
      copy->dispose();
    } else {
      EXPECT_EQ(shown->armatureObject(), nullptr);
    }
    view->dispose();
  }

  // The factory hands the magic ball its stone's friend picture.
  {
    vantrel::game::GameStone ball(StoneType::MILK, 0, 0);
    ball.setLevel(2);
    ball.friend_ = lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
        host::engine::Texture::fromPixels(50, 50, std::vector<std::uint8_t>(50 * 50 * 4, 255))));
    auto view = vantrel::graphics::StoneViewFactory::getView(StoneType::MILK);
    vantrel::graphics::StoneViewFactory::update(*view, ball, *assets);
    view->beginCreate();
    auto* milk = dynamic_cast<gfx::MilkGfx*>(view.get());
    ASSERT_NE(milk, nullptr);
    ASSERT_NE(milk->friendImage(), nullptr);
    EXPECT_EQ(milk->friendImage()->texture(), ball.friend_.get());
    view->dispose();
  }

  // The super stone's idle sends "Active"; the swipe stone sinks while held
  // and has a destroy animation of its own.
  auto super = std::make_shared<gfx::AnimatedSuperGfx>();
  super->beginCreate();
  super->playAnimation(gfx::PlayAnimationData("Active", 0));
  EXPECT_EQ(super->currentAnimation(), "superActive");
  super->dispose();
  auto swipe = std::make_shared<gfx::SwipeGfx>();
  swipe->beginCreate();
  swipe->setCapture(true);
  EXPECT_EQ(swipe->currentAnimation(), gfx::SwipeGfx::SWIPE_DOWN);
  swipe->explode();
  EXPECT_EQ(swipe->currentAnimation(), gfx::SwipeGfx::SWIPE_DESTROY);
  EXPECT_GT(swipe->explodeDuration(), 0.f);
  swipe->dispose();
  EXPECT_TRUE(ArmaturePool::failedIds().empty());
}

}  // namespace
