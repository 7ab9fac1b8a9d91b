/*
 * Checks how a stone's kind, effect, level and blockers decide its armature id, its layer and its
 * visual class. StoneAssets turns kind and effect into an id, and StoneViewFactory picks a class
 * from the map given to initialize and copies a stone's state into a view. The view then takes the
 * armature of that id from ArmaturePool in beginCreate and returns it when the id changes or the
 * view is disposed. The factory's map, the pool and the StoneAssets instance are static state, so
 * the tests set up what they need before use.
 */
#include <gtest/gtest.h>

#include "display/display/Image.h"
#include "support/ErrorText.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneViewClassMap.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"

using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::graphics::StoneAssets;
using vantrel::graphics::StoneViewFactory;
using vantrel::graphics::gfx::BaseStoneGfx;
using vantrel::graphics::gfx::SimpleStoneGfx;

namespace {

// A visual class of its own, mapped for red only.
class RedGfx : public SimpleStoneGfx {};

// Has an entry for a single kind, which leaves the others to exercise the factory's fallback.
class RedOnlyMap : public vantrel::graphics::StoneViewClassMap {
 public:
  const ClassMap& classMap() override {
    // The method returns a reference, so the map has to outlive the call; a plain local would
    // dangle.
    static const ClassMap map = {{StoneType::RED, vantrel::graphics::StoneGfxClass::of<RedGfx>("RedGfx")}};
    return map;
  }
};

TEST(StoneAssetsTest, ArmatureIdsFollowKindEffectAndLevel) {
  StoneAssets assets;
  struct Case {
    const StoneType* type;
    const StoneEffect* effect;
    int level;
    const char* id;
  };
  // An effect is appended as "_effect_" plus its name, and a null effect counts as none. RUNE_CLAW
  // ignores its effect. The level shows for SWIRL alone among these rows: level 3 gives "swirl3"
  // and level 1 plain "swirl", while CHEST at 2 and BLUE at 3 get no digit.
  const Case cases[] = {
      {StoneType::RED, StoneEffect::NONE, 1, "red"},
      {StoneType::RED, nullptr, 1, "red"},
      {StoneType::RED, StoneEffect::VERTICAL, 1, "red_effect_vertical"},
      {StoneType::BLUE, StoneEffect::BOMB, 3, "blue_effect_bomb"},
      {StoneType::RUNE_CLAW, StoneEffect::VERTICAL, 1, "rune_claw"},
      {StoneType::SWIRL, StoneEffect::NONE, 1, "swirl"},
      {StoneType::SWIRL, StoneEffect::NONE, 3, "swirl3"},
      {StoneType::CHEST, StoneEffect::NONE, 2, "chest"},
  };
  for (const Case& c : cases) EXPECT_EQ(assets.getName(c.type, c.effect, c.level), c.id) << c.id;
  // The next check is about barriers, whose id is the bare kind name even with a BOMB effect, so
  // it means something only if LOCK is one.
  ASSERT_TRUE(StoneType::LOCK->barrier);
  EXPECT_EQ(assets.getName(StoneType::LOCK, StoneEffect::BOMB, 1), std::string(StoneType::LOCK->name()));
  EXPECT_EQ(assets.color(StoneAssets::JEWEL_EXPLOSION, StoneType::BLUE), "jewelExplosion_blue");
  EXPECT_EQ(assets.direction(StoneAssets::ICE_CREAM_ROLL, vantrel::game::Direction::LEFT), "iceCreamStoneRoll_LEFT");
  EXPECT_FALSE(assets.needPlay(StoneType::RED, StoneEffect::NONE));
  EXPECT_TRUE(assets.needPlay(StoneType::RED, StoneEffect::BOMB));
}

TEST(StoneAssetsTest, TablesAreTheTitlesAndTheInstanceIsASingleton) {
  StoneAssets plain;
  // The base class has no tables of its own for these two calls and reports an error; only the
  // first-session score table is filled in.
  EXPECT_NE(testsupport::errorText([&] { plain.poolConfig(); }).find("Abstract method"), std::string::npos);
  EXPECT_NE(testsupport::errorText([&] { plain.scorePoolConfig(); }).find("Abstract method"), std::string::npos);
  EXPECT_EQ(plain.scorePoolConfigForFirstSession().size(), 13u);
  auto* manager = vantrel::domain::SingletonManager::getInstance();
  // Other singletons may already be registered, so the test compares the growth by one and not an
  // absolute count.
  const std::size_t before = manager->count();
  auto assets = StoneAssets::create();
  EXPECT_EQ(StoneAssets::getInstance(), assets.get());
  EXPECT_EQ(manager->count(), before + 1);
  // The local handle is still in scope here, yet getInstance must give null afterwards: the
  // manager's teardown clears the instance itself.
  manager->destroyAllSingletons();
  EXPECT_EQ(StoneAssets::getInstance(), nullptr);
}

TEST(StoneSubLayerTest, SubLayerFollowsKindAndBlockers) {
  struct Case {
    const StoneType* type;
    const StoneEffect* effect;
    int net;
    const char* layer;
  };
  // A net outranks the kind: CHEST drops from the top layer to the middle at net 1, and
  // PLATFORM_BTN leaves the lever layer at net 2. Without a net, the CLIMB effect lifts an
  // ordinary RED from the middle to the lever layer.
  const Case cases[] = {
      {StoneType::CHEST, nullptr, 0, StoneViewFactory::LAYER_TOP},
      {StoneType::CHEST, nullptr, 1, StoneViewFactory::LAYER_MIDDLE},
      {StoneType::PLATFORM_BTN, nullptr, 0, StoneViewFactory::LAYER_LEVER},
      {StoneType::PLATFORM_BTN, nullptr, 2, StoneViewFactory::LAYER_MIDDLE},
      {StoneType::RUNE_EYE, nullptr, 0, StoneViewFactory::LAYER_LEVER},
      {StoneType::RED, StoneEffect::CLIMB, 0, StoneViewFactory::LAYER_LEVER},
      {StoneType::RED, nullptr, 0, StoneViewFactory::LAYER_MIDDLE},
  };
  for (const Case& c : cases) {
    GameStone stone(c.type, 0, 0, c.effect);
    stone.netLevel = c.net;
    EXPECT_EQ(StoneViewFactory::getDeafaultLayer(stone), c.layer) << c.type->name() << " net " << c.net;
  }
}

class StoneViewFactoryTest : public graphicstest::GraphicsTest {};

TEST_F(StoneViewFactoryTest, UnmappedKindsGetThePlainVisualAndAreNeverCompatible) {
  RedOnlyMap map;
  StoneViewFactory::initialize(map);
  auto red = StoneViewFactory::getView(StoneType::RED);
  EXPECT_NE(dynamic_cast<RedGfx*>(red.get()), nullptr);
  EXPECT_TRUE(StoneViewFactory::isCompatible(red.get(), StoneType::RED));
  auto blue = StoneViewFactory::getView(StoneType::BLUE);
  // getView falls back to the plain visual although getStoneClass finds no class for blue.
  EXPECT_NE(dynamic_cast<SimpleStoneGfx*>(blue.get()), nullptr);
  EXPECT_EQ(StoneViewFactory::getStoneClass(StoneType::BLUE), nullptr);
  // With no mapped class to match, the view is not even compatible with the kind it was made for.
  EXPECT_FALSE(StoneViewFactory::isCompatible(blue.get(), StoneType::BLUE));
  EXPECT_FALSE(StoneViewFactory::isCompatible(blue.get(), StoneType::RED));
  vantrel::graphics::StoneViewClassMap abstract;
  // initialize asks the map for its table at once, so a map without one fails here and not at the
  // first getView.
  EXPECT_NE(testsupport::errorText([&] { StoneViewFactory::initialize(abstract); }).find("Abstract method"),
            std::string::npos);
}

TEST_F(StoneViewFactoryTest, UpdateShowsThePooledArmatureTheStoneNames) {
  readyKit();
  StoneAssets assets;
  auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
  // The four ids share the armature "gem" but have separate pools of one, so only the id and the
  // pool sizes reveal which entry a view is using.
  assets.appendConfig(*config, R"({"red": {"type": "fast", "armature": "gem", "animations": ["idle", "pop"], "count": 1},
                                   "red_effect_bomb": {"type": "fast", "armature": "gem", "animations": ["pop"], "count": 1},
                                   "mark": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1},
                                   "effectMagicIdle": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1}})");
  vantrel::graphics::pools::ArmaturePool::init(config);
  vantrel::graphics::pools::ArmaturePool::warmUpNext(30);

  GameStone stone(StoneType::RED, 2, 3);
  stone.mark = true;
  auto view = std::make_shared<SimpleStoneGfx>();
  StoneViewFactory::update(*view, stone, assets);
  // The view gets the stone's state from update first; beginCreate then works from the id set
  // there. The second round below keeps the same order.
  view->beginCreate();
  EXPECT_EQ(view->armatureId(), "red");
  EXPECT_FALSE(view->playing());
  EXPECT_TRUE(view->mark());
  EXPECT_EQ(view->defaultLayer(), StoneViewFactory::LAYER_MIDDLE);
  EXPECT_EQ(view->effect(), "effect_none");
  ASSERT_NE(view->armatureObject(), nullptr);
  EXPECT_EQ(view->armatureObject()->parent(), view.get());

  // A new effect takes the other id's armature and gives the first one back.
  stone.effect(StoneEffect::BOMB);
  StoneViewFactory::update(*view, stone, assets);
  view->beginCreate();
  EXPECT_EQ(view->armatureId(), "red_effect_bomb");
  EXPECT_TRUE(view->playing());
  EXPECT_TRUE(view->bonus());
  // The pool of "red" was warmed with one armature, which the view had taken; a size of one means
  // it came back.
  EXPECT_EQ(vantrel::graphics::pools::ArmaturePool::getConcretePool("red").size(), 1u);
  view->dispose();
  EXPECT_EQ(vantrel::graphics::pools::ArmaturePool::getConcretePool("red_effect_bomb").size(), 1u);
}

}  // namespace

namespace {

class StoneImageTest : public graphicstest::GraphicsTest {};

TEST_F(StoneImageTest, ImagesComeFromTheBoardAtlasCentred) {
  readyKit();
  StoneAssets assets;
  auto image = assets.getImage("body");
  ASSERT_NE(image, nullptr);
  // A pivot at half the size puts the picture's middle on its position.
  EXPECT_FLOAT_EQ(image->pivotX(), image->width() / 2);
  EXPECT_FLOAT_EQ(image->pivotY(), image->height() / 2);
  // An unknown name gives null and not an error, so callers have to check the result.
  EXPECT_EQ(assets.getImage("noSuchPicture"), nullptr);
}

}  // namespace
