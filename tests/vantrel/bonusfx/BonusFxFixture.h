#pragma once
// The bonus effects on a small board drawn as text, with pooled clips for
// every id they show, the booster characters in a "COMMON" library, the
// sounds heard and the clips placed on the stone effects, on the fake clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/GraphicsFixture.h"

namespace bonusfxtest {

// "spark" stands for every pooled clip (0.5 s); the wand's character has
// its twelve animations (0.2 s each, so a use lasts well under its 1.58 s)
// and the lollipop its head bone "15", 20 right of and 100 above its origin.
inline const char* kBonusKit = R"(skeleton bonusKit frameRate=10 version=1.0 transforms=local
image dot shape=circle color=#ffffff w=8 h=8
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
armature BoosterLollipopAnimation
bone root
bone 15 parent=root x=20 y=-100
skin default
slot 15 parent=15 z=0
display dot type=image pX=4 pY=4
animation BoosterLollipopAnimation duration=30 loop=0
timeline root
key duration=30
timeline 15
key duration=30 x=20 y=-100
armature BoosterWand
bone root
bone 1 parent=root
skin default
slot 1 parent=1 z=0
display dot type=image pX=4 pY=4
animation DestroyStart duration=2 loop=0
animation Destroy duration=2 loop=0
animation DestroyBack duration=2 loop=0
animation DestroyEnd duration=2 loop=0
animation EatStart duration=2 loop=0
animation Eat duration=2 loop=0
animation EatBack duration=2 loop=0
animation EatEnd duration=2 loop=0
animation FlyStart duration=2 loop=0
animation Fly duration=2 loop=0
animation FlyBack duration=2 loop=0
animation FlyEnd duration=2 loop=0
)";

inline const std::vector<std::string>& clipIds() {
  static const std::vector<std::string> ids = {
      "lineExplosion_red",  "lineExplosion_blue", "bombExplosion_red", "superBombExplosion_red",
      "superGemExplosion",  "doubleSuperGemExplosion", "stoneSuperLeaf", "stoneSuperFlash_red",
      "stoneSuperFlash_blue", "boosterLollipop_red", "boosterLollipop_blue", "superstonesEffect",
      "red_square",         "red_effect_square", "red_effect_square_container", "red_horizontal",
      "star",               "combo_balls",        "netLvl",            "boss_effect",
      "sandLvl",            "red_line",           "mark"};
  return ids;
}

// Every sound asked for, in order.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

class BonusFxTest : public graphicstest::GraphicsTest {
 protected:
  static constexpr float FRAME = 1.f / 60;

  void SetUp() override {
    GraphicsTest::SetUp();
    readyKit();
    factory->readGfxObkect(animtest::bundleFromSource(kBonusKit));
    vantrel::loader::AssetManager::addLibrary("COMMON", library);
    std::string config = "{";
    for (const std::string& id : clipIds()) {
      if (config.size() > 1) config += ",";
      config += "\"" + id + R"(": {"type": "fast", "armature": "spark", "animations": ["play"], "count": 4, "isEffect": true})";
    }
    config += "}";
    auto pools = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    vantrel::graphics::StoneAssets assets;
    assets.appendConfig(*pools, config);
    vantrel::graphics::pools::ArmaturePool::init(pools);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(1000);
    vantrel::graphics::pools::EffectsPool::init(pools, {});
    vantrel::graphics::pools::EffectsPool::warmUpNext(1000);
    repository = vantrel::domain::M3Repository::getInstance();
    repository->soundManager(sounds);
  }
  void TearDown() override {
    repository->soundManager(nullptr);
    stoneEffects->removeChildren();
    if (auto* app = vantrel::app::M3ApplicationLayers::getInstance()) app->accrualEffectsLayer->removeChildren();
    vantrel::loader::AssetManager::removeLibrary("COMMON");
    GraphicsTest::TearDown();
  }

  // The board of the rows as a field the effects can read.
  void board(std::initializer_list<std::string> rows) {
    table = fixture::board(rows);
    field = std::make_shared<vantrel::game::GameField>();
    const auto* setter = inject::reflection::classOf<vantrel::game::GameField>()->findSetter("_fieldTable");
    (*setter)(*field, foundation::Value(std::static_pointer_cast<foundation::Object>(table)));
  }
  // The effect wired as the table wires it, without a view of the stones.
  template <class E>
  void wire(E& effect) {
    effect.stoneEffects(stoneEffects.get());
    effect.gameField = field.get();
  }
  // An explosion of the stone at (x, y) with children at the given cells.
  std::shared_ptr<vantrel::game::Explosion> tree(int x, int y, const vantrel::game::ExplosionEffect* effect,
                                                 std::initializer_list<std::pair<int, int>> children = {}) {
    auto root = std::make_shared<vantrel::game::Explosion>(field->getStone(x, y), effect);
    for (const auto& [cx, cy] : children)
      root->addExplosion(field->getStone(cx, cy), vantrel::game::ExplosionEffect::NONE)->parentExplosion = root;
    return root;
  }
  // The clips of the stone effects by id.
  std::multimap<std::string, vantrel::graphics::pools::EffectAnimation*> placed() const {
    std::multimap<std::string, vantrel::graphics::pools::EffectAnimation*> out;
    for (int i = 0; i < stoneEffects->numChildren(); ++i)
      if (auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(stoneEffects->getChildAt(i)))
        out.emplace(clip->id(), clip);
    return out;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds - FRAME / 2; t += FRAME) step(FRAME);
  }
  static std::size_t idle(const std::string& id) { return vantrel::graphics::pools::EffectsPool::idleCount(id); }

  std::shared_ptr<lumen::display::BaseLayer> stoneEffects = std::make_shared<lumen::display::BaseLayer>("stones");
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<vantrel::game::GameField> field;
  vantrel::domain::M3Repository* repository = nullptr;
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
};

}  // namespace bonusfxtest
