// The mechanic stones over the demo pack: every animation their visuals
// name is in the pack, and each mechanics demo level played with its board
// on screen gives every armature back to its pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/gfx/FlowerGfx.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"
#include "vantrel/graphics/gfx/MotionGfx.h"
#include "vantrel/graphics/gfx/RuneGfx.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/DemoBoardScene.h"

namespace mechvisualstest {
namespace {

using vantrel::graphics::gfx::DirectionAnimateRuneGfx;
using vantrel::graphics::gfx::MotionGfx;
using vantrel::graphics::pools::ArmaturePool;

// Walks the ids of the pool configuration, so two results taken from the same assets have the same
// keys and can be compared entry by entry.
std::map<std::string, std::size_t> idleArmatures(vantrel::graphics::StoneAssets& assets) {
  std::map<std::string, std::size_t> out;
  for (const std::string& id : assets.poolConfig()->ids()) out[id] = ArmaturePool::getConcretePool(id).size();
  return out;
}

// The names the visuals ask for, by pool id, against the pack's pool entries
// (which the pack's build checks against the armatures).
TEST(MechanicsArt, ThePackHoldsEveryAnimationTheVisualsName) {
  demoboard::Graphics graphics;
  auto config = graphics.graphics->assets().poolConfig();
  std::map<std::string, std::vector<std::string>> wanted;
  // The ACTIVE table decides which runes are checked. The other tables are read with at, so a rune
  // missing from one of them throws and fails the test instead of being passed over.
  for (const auto& [rune, active] : DirectionAnimateRuneGfx::ACTIVE) {
    wanted[rune] = {rune, active, DirectionAnimateRuneGfx::UNDER_BLOCKERS.at(rune),
                    DirectionAnimateRuneGfx::ACTIVE_UNDER_BLOCKERS.at(rune), DirectionAnimateRuneGfx::OUT_BLOCKERS.at(rune)};
    for (const auto& [side, finish] : DirectionAnimateRuneGfx::FINISH.at(rune)) wanted[rune].push_back(finish);
  }
  // Swirl, plate and glass each keep all three levels in one pool entry, with the level as the
  // suffix of the animation name.
  for (int l = 1; l <= 3; ++l) {
    const std::string n = std::to_string(l);
    for (const char* a : {"swirlLvl", "swirlDestroyLvl", "swirlActiveLvl"}) wanted["swirl"].push_back(a + n);
    for (const char* a : {"plateLvl", "plateDestroyLvl"}) wanted["plate"].push_back(a + n);
    for (const char* a : {"glassLvl", "glassDestroyLvl"}) wanted["glass"].push_back(a + n);
  }
  for (int l = 1; l <= 2; ++l) wanted["netLvl"].push_back("netLvl" + std::to_string(l));
  wanted["water"] = {"waterIdle", "waterIdleLvl2", "waterDestroy", "waterDestroyLvl2", "waterCreate", "waterCreateLvl2",
                     "waterIdleActive", "waterIdleActiveLvl2"};
  wanted["lock"] = {"stoneMaskIdle", "stoneMaskDestroy"};
  wanted["ghostItem"] = {"ghostIdle", "ghostIdle_2", "ghostIdleActive1", "ghostIdleActive2", "ghostPortalOut",
                         "ghostPortalIn", "ghostDestroy", "ghostDestroy_2"};
  // Only the idle, the first removal state and the destroy are demanded. The states for other
  // removal orders may be absent, because the flower skips a state its armature lacks.
  for (int n = 1; n <= 3; ++n) {
    const std::string main = std::string(vantrel::graphics::gfx::FlowerGfx::ASSET_PREFIX) + "effect_flower_" + std::to_string(n);
    wanted[main] = {main, main + "_0", main + "_destroy"};
  }
  // Any regular colour can appear as a petal, so each one needs its own armature with the full set
  // of five animations.
  for (const auto* colour : vantrel::game::StoneType::regularsTypes()) {
    const std::string petal = vantrel::graphics::gfx::FlowerGfx::petalId(colour);
    for (const char* s : {"", "_create", "_active", "_effect", "_destroy"}) wanted[petal].push_back(petal + s);
  }
  // The postfix appears twice: it selects the pool entry and it also ends each animation name
  // inside that entry.
  for (const auto& [effect, postfix] : MotionGfx::MOTION_EFFFECT_TO_TYPE) {
    auto& names = wanted["motion" + postfix];
    for (const char* a : {MotionGfx::MOTION_STONE_IDLE, MotionGfx::MOTION_STONE_COLLECT, MotionGfx::MOTION_STONE_FINISH,
                          "motion_stone_collect_start", "motion_stone_collect_line", "motion_stone_collect_end"})
      names.push_back(a + postfix);
    // Only the animation names on the right of these tables matter here; the requests on the left
    // are lookup keys.
    for (const auto* table : {&MotionGfx::DIRECTIONS_MOVE, &MotionGfx::DIRECTIONS_BLOCKER})
      for (const auto& [request, animation] : *table) names.push_back(animation + postfix);
  }
  // The entry without a postfix is asked for its idle only.
  wanted["motion"] = {MotionGfx::MOTION_STONE_IDLE};
  // Buttons and levers have a variant for a random colour next to the regular ones, so it heads
  // the list of suffixes.
  std::vector<std::string> types{"random_type"};
  for (const auto* colour : vantrel::game::StoneType::regularsTypes()) types.emplace_back(colour->name());
  for (const auto& t : types) {
    for (const char* a : {"platformBtn_", "platformBtn_explode_", "platformBtn_destroy_"}) wanted["platform_btn"].push_back(a + t);
    for (const char* a : {"platformLever_", "platformLever_explode_", "platformLever_recharge_"})
      wanted["platform_lever"].push_back(a + t);
  }
  {
    namespace g = vantrel::graphics::gfx;
    for (int l = 1; l <= 3; ++l) {
      const std::string n = std::to_string(l);
      for (const std::string& a : {std::string(g::CraftGfx::GRAPHICS_NAME_PREFIX), std::string(g::CraftGfx::ANIMATION_NAME_PREFIX)})
        wanted[g::CraftGfx::ASSET_ID].push_back(a + n);
      // Horn and fish take their picture names from graphicsNameFor, so the test asks the same
      // function as the visuals and does not build the names itself.
      wanted[g::HornGfx::ASSET_ID].push_back(g::HornGfx::graphicsNameFor(l));
      wanted[g::HornGfx::ASSET_ID].push_back(g::HornGfx::ANIMATION_NAME_PREFIX + n + g::HornGfx::ANIMATION_NAME_POSTFIX);
      for (const char* a : {g::InkwellGfx::ANIMATION_NAME, g::InkwellGfx::ANIMATION_DELETE, g::InkwellGfx::ANIMATION_SPREAD})
        wanted[g::InkwellGfx::ASSET_ID].push_back(a + n);
      for (const char* a : {g::MilkGfx::GRAPHICS_NAME_PREFIX, g::MilkGfx::ANIMATION_NAME_PREFIX})
        wanted[g::MilkGfx::ASSET_ID].push_back(a + n);
    }
    // Fish go up to level 6, so they have a loop of their own.
    for (int l = 1; l <= 6; ++l) {
      wanted[g::FishGfx::ASSET_ID].push_back(g::FishGfx::graphicsNameFor(l));
      wanted[g::FishGfx::ASSET_ID].push_back(g::FishGfx::ANIMATION_NAME + std::to_string(l));
    }
    wanted[g::IceCreamGfx::ASSET_ID] = {g::IceCreamGfx::ANIMATION, g::IceCreamGfx::ANIMATION_IDLE};
  }
  for (const auto& [id, names] : wanted) {
    // A missing entry, or one without a list of animations, ends the test here, since the loop
    // below dereferences both. A missing name is only noted, so one run reports all the gaps in
    // the entries it reaches.
    const auto* entry = config->find(id);
    ASSERT_NE(entry, nullptr) << id;
    ASSERT_TRUE(entry->animations) << id;
    for (const auto& name : names)
      EXPECT_NE(std::find(entry->animations->begin(), entry->animations->end(), name), entry->animations->end())
          << id << ": " << name;
  }
}

// A mechanics demo level played twice with its board: the second play finds
// every armature it needs idle and leaves the idle lists as long as before.
class MechanicsLevelPools : public ::testing::TestWithParam<int> {};

TEST_P(MechanicsLevelPools, PlayedWithItsViewsItReturnsEveryArmature) {
  demoboard::Graphics graphics;
  auto& assets = graphics.graphics->assets();
  // Both plays use the same level and seeds, so they make the same demands on the pools.
  // Everything is built and torn down inside the lambda, and only the pools carry over from one
  // play to the next.
  auto play = [&](int number) {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(number);
    // The source is prepared before the game is built from it.
    m3::HeadlessGame::prepare(*source);
    auto game = std::make_unique<m3::HeadlessGame>(*source, number, 5);
    auto scene = std::make_unique<m3::BoardScene>(*game, *graphics.root, 0.f, 0.f);
    vantrel::game::generators::RandomGenerator random;
    random.initSeed(5);
    // Plays at most three moves and stops early when the game is over or no move could be made.
    for (int i = 0; i < 3 && game->status() == 0 && game->playRandomMove(random); ++i) {
      // The board settles after each move, and 60 more frames let the views run on before the
      // scene catches up with the game.
      game->settleDisplay({});
      for (int f = 0; f < 60; ++f) game->displayFrame();
      scene->sync();
    }
    // The scene was built over the game, so it has to go first; the other way round it would be
    // left holding a destroyed game.
    scene.reset();
    game.reset();
    // What the views left to the tween clock (delayed returns) runs out.
    graphics.step(0.1f, 40);
  };
  play(GetParam());
  // The baseline is taken after the first play, not before it. Pools may grow while a level first
  // asks for its armatures, and that growth is no leak; after the second identical play any
  // difference is an armature that was not returned or was returned twice.
  const auto before = idleArmatures(assets);
  play(GetParam());
  const auto after = idleArmatures(assets);
  // Compared id by id, so a failure names the pool, and a surplus in one cannot hide a loss in
  // another.
  for (const auto& [id, idle] : before) EXPECT_EQ(after.at(id), idle) << id;
}

// The bonus play's clips still playing when the level goes (a burst played
// once, a flight that loops, on the stone effects' sub-layer and above the
// stones) go back to their pools with their armatures: a second level that
// does the same finds the pools as the first left them.
TEST(MechanicsLevelPoolsAtTheEnd, ClipsStillPlayingWhenTheLevelGoesGoBack) {
  using vantrel::graphics::pools::EffectsPool;
  demoboard::Graphics graphics;
  auto& assets = graphics.graphics->assets();
  // The flag tells whether the clip loops. Looping clips never finish by themselves, so only the
  // teardown can send them back.
  const std::pair<const char*, bool> clips[] = {{"superstonesEffect", false}, {"doubleSuperGemExplosion", false},
                                                {"boosterLollipop_red", false}, {"stoneSuperLeaf", true},
                                                {"combo_balls", true},        {"boss_effect", true}};
  auto play = [&] {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto source = pack.load(31);
    m3::HeadlessGame::prepare(*source);
    auto game = std::make_unique<m3::HeadlessGame>(*source, 31, 5);
    auto scene = std::make_unique<m3::BoardScene>(*game, *graphics.root, 0.f, 0.f);
    auto effects = game->injector->getInstance<vantrel::graphics::layers::EffectsLayer>();
    // Inside a lambda ASSERT_TRUE returns from the lambda only, which must therefore return void.
    ASSERT_TRUE(effects && effects->stoneEffects() && effects->overStoneEffects());
    // Alternates the layers by position: the first, third and fifth clips go to the stone effects'
    // sub-layer, the second, fourth and sixth above the stones. With this list each layer gets
    // both clips that play once and clips that loop, so keep that mix when adding entries.
    bool above = false;
    for (const auto& [id, loop] : clips) {
      auto clip = vantrel::graphics::layers::takeEffectClip(id, loop);
      ASSERT_TRUE(clip) << id << " is in the pack";
      if (above)
        effects->overStoneEffects()->addChild(clip);
      else
        effects->stoneEffects()->addView(nullptr, clip, false, -1, false);
      above = !above;
    }
    // A single frame, so that the clips are still running when the scene is destroyed.
    game->displayFrame();
    scene.reset();
    game.reset();
    graphics.step(0.1f, 40);
  };
  // Clip counts share the map with the armature counts. The prefix keeps a clip's key apart from
  // an armature pool of the same id, whose count it would otherwise overwrite.
  auto idle = [&] {
    auto counts = idleArmatures(assets);
    for (const auto& [id, loop] : clips) counts[std::string("clip ") + id] = EffectsPool::idleCount(id);
    return counts;
  };
  play();
  // As with the levels above, the first play fills the pools and only the second is measured
  // against it.
  const auto before = idle();
  play();
  const auto after = idle();
  for (const auto& [id, count] : before) EXPECT_EQ(after.at(id), count) << id;
}

// Runes 15 and 33, ghosts and flowers 16, 21 and 23, motion lines 29 and
// 31, water 41, swirls, plates and locks 8 and 12, glass 26, triggers 58-60,
// horns 27 and 28, inkwells 47 and 48, craft stones 57.
INSTANTIATE_TEST_SUITE_P(DemoLevels, MechanicsLevelPools,
                         ::testing::Values(8, 12, 15, 16, 21, 23, 26, 27, 28, 29, 31, 33, 41, 47, 48, 57, 58, 59, 60),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace mechvisualstest
