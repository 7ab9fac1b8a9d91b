/*
 * Builds a complete miniature graphics setup for effect tests, from skeleton text to filled pools.
 * The table of armatures is turned into source text and read by the factory, then a JSON pool
 * configuration maps every clip id to one of those armatures, and both pools are initialised and
 * warmed up from it. A test then calls board to get a field, wire to give an effect its layers and
 * that field, and tree to make explosions, in that order. Advancing the clock with run and reading
 * placed and sounds shows what the effect did. The teardown empties the layers and unhooks the
 * shared objects.
 */
#pragma once
// The special stone effects on a small board drawn as text: pooled clips
// (0.5 s; the paw 2 s) for every id they show, the stone armatures of the mechanic
// visuals with their named animations, the double ice-cream clip in a
// "COMMON" library, the sounds heard, on the fake clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/display/BaseLayer.h"
#include "inject/reflection/ClassBuilder.h"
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

namespace specialfxtest {

// Armature name, then its animations with their lengths in frames (10 a second).
using KitArmature = std::pair<std::string, std::vector<std::pair<std::string, int>>>;

// The lengths here fix the timings that the tests expect: at 10 frames a second, 5 frames of play
// last 0.5 s and 20 frames of iceCreamStoneDouble last 2 s. Changing a number moves the moments at
// which clips vanish and visuals return to their pictures.
inline const std::vector<KitArmature>& kitArmatures() {
  // Built once and returned by reference, so callers may iterate over it without a copy.
  static const std::vector<KitArmature> kit = {
      {"spark", {{"play", 5}}},
      {"craft", {{"craftLvl1", 8}, {"craftLvl2", 8}, {"craftDestroyLvl1", 6}, {"craftDestroyLvl2", 6}}},
      {"fish",
       {{"iceCubeFishLvl1", 4}, {"iceCubeFishLvl2", 4}, {"iceCubeLvl3", 4}, {"iceCubeDestroyFishLvl1", 6},
        {"iceCubeDestroyFishLvl2", 6}, {"iceCubeDestroyFishLvl3", 6}}},
      {"horn", {{"ruporLvl1", 4}, {"ruporLvl2", 4}, {"ruporLvl3", 4}, {"ruporLvl1Destroy", 6}, {"ruporLvl2Destroy", 6}}},
      {"inkwell", {{"inkwellLvl1", 4}, {"inkwellLvl2", 4}, {"inkwellSpreadLvl1", 7}, {"inkwellDestroyLvl1", 6}}},
      {"milk",
       {{"MagicBallIdleLvl1", 4}, {"MagicBallIdleLvl2", 4}, {"MagicBallDestroyLvl1", 6}, {"MagicBallDestroyLvl2", 6}}},
      {"ice_cream", {{"iceCreamStone", 4}, {"iceCreamStoneIdle", 12}}},
      {"iceCreamStoneDouble", {{"iceCreamStoneDouble", 20}}},
      {"BoosterLollipopAnimation", {{"BoosterLollipopAnimation", 30}}},
  };
  return kit;
}

// The kit in the skeleton source format.
inline std::string kitSource() {
  std::string s = "skeleton specialKit frameRate=10 version=1.0 transforms=local\n"
                  "image dot shape=circle color=#ffffff w=8 h=8\n";
  for (const auto& [name, animations] : kitArmatures()) {
    // Every armature gets the same skeleton, a root bone and a child bone named 15 with one dot in
    // its slot, so they differ only in name and animations.
    s += "armature " + name + "\nbone root\nbone 15 parent=root x=20 y=-100\nskin default\n"
         "slot 15 parent=15 z=0\ndisplay dot type=image pX=4 pY=4\n";
    for (const auto& [animation, frames] : animations) {
      const std::string d = std::to_string(frames);
      // Each timeline has a single key as long as the whole animation. Nothing moves inside a
      // clip, so a change of position seen by a test comes from the effect and not from the
      // animation.
      s += "animation " + animation + " duration=" + d + " loop=1\ntimeline root\nkey duration=" + d +
           "\ntimeline 15\nkey duration=" + d + " x=20 y=-100\n";
    }
  }
  return s;
}

// Every effect clip id the effects ask for.
inline const std::vector<std::string>& clipIds() {
  // An id that an effect requests has to be listed here or returned by moreClipIds, since the
  // effect pools are configured from these two lists and the armature names.
  static const std::vector<std::string> ids = {
      "superGemExplosion", "superstonesEffect", "BoosterPawAnimation", "ruporWave", "boosterExcaliburAnimation",
      "red_effect_key", "blue_effect_key", "red_effect_energy", "red", "red_effect_climb_fly", "red_climb_out_destroy",
      "rocket_fly", "rocketExplosion", "star", "iceCreamStoneRollScale_RIGHT", "iceCreamStoneRollScale_LEFT",
      "iceCreamStoneRollScale_TOP", "iceCreamStoneRollScale_BOTTOM", "iceCreamStoneRollSmall_RIGHT",
      "iceCreamStoneRollSmall_LEFT", "iceCreamStoneRollSmall_TOP", "iceCreamStoneRollSmall_BOTTOM",
      "iceCreamStoneRoll_TOP", "iceCreamStoneRoll_LEFT", "boosterLollipop_blue", "stoneSuperFlash_blue",
      "jewelExplosion_red"};
  return ids;
}

inline const char* kStoneArmatures[] = {"craft", "fish", "horn", "inkwell", "milk", "ice_cream"};

// Every sound asked for, in order.
class HeardSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

class SpecialFxTest : public graphicstest::GraphicsTest {
 protected:
  // Further effect ids pooled as sparks, for a subclass's own clips.
  virtual std::vector<std::string> moreClipIds() const { return {}; }
  static constexpr float FRAME = 1.f / 60;

  // The order matters: the base fixture comes first, then the armatures are read, and only after
  // that are the pools, whose configuration refers to those armatures by name, initialised and
  // warmed up.
  void SetUp() override {
    GraphicsTest::SetUp();
    readyKit();
    factory->readGfxObkect(animtest::bundleFromSource(kitSource()));
    // The library is registered under a global name, so TearDown has to remove it again.
    vantrel::loader::AssetManager::addLibrary("COMMON", library);
    std::string config = "{";
    std::vector<std::string> ids = clipIds();
    // The returned list is a temporary that lives until the loop ends, so its strings can be moved
    // out.
    for (std::string& id : moreClipIds()) ids.push_back(std::move(id));
    for (const std::string& id : ids) {
      // The string starts as a single brace, so a size above 1 means that an entry has already
      // been written and a comma is needed.
      if (config.size() > 1) config += ",";
      // The paws stay 2 s, so that all five show together.
      const bool paw = id == "BoosterPawAnimation";
      // For the id star this writes an entry with armature spark, animation play and count 5,
      // marked as an effect.
      config += "\"" + id + R"(": {"type": "fast", "armature": ")" + (paw ? "iceCreamStoneDouble" : "spark") +
                R"(", "animations": [")" + (paw ? "iceCreamStoneDouble" : "play") + R"("], "count": 5, "isEffect": true})";
    }
    for (const auto& [name, animations] : kitArmatures()) {
      // The spark is already pooled under the effect ids, so it gets no entry of its own name.
      if (name == "spark") continue;
      // Only the first animation is named in the entry, so craft is configured with craftLvl1. A
      // comma can always lead here because effect entries come before it.
      config += ",\"" + name + R"(": {"type": "fast", "armature": ")" + name + R"(", "animations": [")" +
                animations.front().first + R"("], "count": 3})";
    }
    config += "}";
    auto pools = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    vantrel::graphics::StoneAssets assets;
    assets.appendConfig(*pools, config);
    // Each pool is initialised from the shared configuration before it is warmed up.
    vantrel::graphics::pools::ArmaturePool::init(pools);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(1000);
    vantrel::graphics::pools::EffectsPool::init(pools, {});
    vantrel::graphics::pools::EffectsPool::warmUpNext(1000);
    repository = vantrel::domain::M3Repository::getInstance();
    // From here on, sounds requested through the repository land in the recorder's list.
    repository->soundManager(sounds);
  }
  void TearDown() override {
    // The repository is a shared instance, so the recorder is detached before this fixture and its
    // members go away.
    repository->soundManager(nullptr);
    stoneEffects->removeChildren();
    overStoneEffects->removeChildren();
    // The application layers may be absent, hence the test for null before the accrual layer is
    // emptied.
    if (auto* app = vantrel::app::M3ApplicationLayers::getInstance()) app->accrualEffectsLayer->removeChildren();
    vantrel::loader::AssetManager::removeLibrary("COMMON");
    GraphicsTest::TearDown();
  }

  void board(std::initializer_list<std::string> rows) {
    table = fixture::board(rows);
    field = std::make_shared<vantrel::game::GameField>();
    // The table is handed over through the reflected setter, as a Value, without an injector. The
    // name has to match the registered property, because the setter found is called straight away.
    const auto* setter = inject::reflection::classOf<vantrel::game::GameField>()->findSetter("_fieldTable");
    (*setter)(*field, foundation::Value(std::static_pointer_cast<foundation::Object>(table)));
  }
  template <class E>
  void wire(E& effect) {
    // The effect receives raw pointers to the layers and the field. Call board first, and wire
    // again after any later call of board, since that replaces the field.
    effect.stoneEffects(stoneEffects.get());
    effect.overStoneEffects(overStoneEffects.get());
    effect.gameField = field.get();
  }
  std::shared_ptr<vantrel::game::Explosion> tree(int x, int y, const vantrel::game::ExplosionEffect* effect,
                                                 std::initializer_list<std::pair<int, int>> children = {}) {
    auto root = std::make_shared<vantrel::game::Explosion>(field->getStone(x, y), effect);
    // Children are added in the order listed, so explosions()[0] belongs to the first pair. Each
    // gets effect NONE and a link back to the root, which effects use to find their place and
    // origin.
    for (const auto& [cx, cy] : children)
      root->addExplosion(field->getStone(cx, cy), vantrel::game::ExplosionEffect::NONE)->parentExplosion = root;
    return root;
  }
  static std::multimap<std::string, vantrel::graphics::pools::EffectAnimation*> clipsOf(lumen::display::BaseLayer& layer) {
    // A multimap keeps several clips with the same id, so count tells how many are showing.
    // Children of the layer that are not pooled clips are left out.
    std::multimap<std::string, vantrel::graphics::pools::EffectAnimation*> out;
    for (int i = 0; i < layer.numChildren(); ++i)
      if (auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(layer.getChildAt(i)))
        out.emplace(clip->id(), clip);
    return out;
  }
  std::multimap<std::string, vantrel::graphics::pools::EffectAnimation*> placed() const { return clipsOf(*stoneEffects); }
  void run(float seconds) {
    // Stopping half a frame early absorbs rounding in the summed time. For 0.5 s the loop makes 30
    // steps: t = 29/60 is still below the limit of about 0.492 and t = 30/60 is not.
    for (float t = 0; t < seconds - FRAME / 2; t += FRAME) step(FRAME);
  }
  static std::size_t idle(const std::string& id) { return vantrel::graphics::pools::EffectsPool::idleCount(id); }

  std::shared_ptr<lumen::display::BaseLayer> stoneEffects = std::make_shared<lumen::display::BaseLayer>("stones");
  std::shared_ptr<lumen::display::BaseLayer> overStoneEffects = std::make_shared<lumen::display::BaseLayer>("over");
  // Kept beside the field, which was given the same object, so a test can still change cells after
  // board.
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<vantrel::game::GameField> field;
  vantrel::domain::M3Repository* repository = nullptr;
  // Shared with the repository during a test. A test that checks several cases clears the list
  // between them.
  std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();
};

}  // namespace specialfxtest
