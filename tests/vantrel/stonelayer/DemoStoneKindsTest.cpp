// Every stone the demo levels start with, and every blocker overlay on them,
// names a pool id of the built-in configuration whose armature (and
// animation) the demo skeletons hold: a level never shows an empty cell
// where a stone should be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/gfx/SuperGfx.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "host/headless/HeadlessEngine.h"

#ifndef M3_TEST_SKELETON_OUT
#error "the demo kinds test needs M3_TEST_SKELETON_OUT"
#endif
#ifndef M3_TEST_EMBED_SOURCES
#error "the demo kinds test needs M3_TEST_EMBED_SOURCES"
#endif

namespace {

namespace fs = std::filesystem;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::graphics::gfx::StoneBlockerGfx;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoStoneKinds : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine = new host::headless::HeadlessEngine();
    factory = new std::shared_ptr<vantrel::loader::ExtLumenFactory>(std::make_shared<vantrel::loader::ExtLumenFactory>());
    for (const auto& entry : fs::directory_iterator(M3_TEST_SKELETON_OUT))
      if (entry.path().extension() == ".ske") {
        skeletons.push_back(entry.path().stem().string());
        ASSERT_TRUE((*factory)->loadSkeletonFiles(M3_TEST_SKELETON_OUT, skeletons.back()));
      }
    config = new vantrel::graphics::pools::PoolConfig();
    assets = new pollek::graphics::PollekStoneAssets();
    for (const char* text : {pollek::graphics::PollekStoneAssets::CONFIG_EFFECTS,
                             pollek::graphics::PollekStoneAssets::CONFIG_STONES})
      assets->appendConfig(*config, readText(fs::path(M3_TEST_EMBED_SOURCES) / (std::string(text) + ".json")));
  }
  static void TearDownTestSuite() {
    assets->destroy();
    delete assets;
    delete config;
    delete factory;
    delete engine;
  }

  // The armature that a pool id builds, or null.
  static const rig::objects::ArmatureData* armatureOf(const std::string& id) {
    const auto* entry = config->find(id);
    if (!entry) return nullptr;
    const std::string name = entry->armature.empty() ? "Explosions" : entry->armature;
    for (const auto& skeleton : skeletons)
      if (const auto data = (*factory)->getSkeletonData(skeleton))
        for (const auto& armature : data->armatureDataList())
          if (armature->name == name) return armature.get();
    return nullptr;
  }
  static bool hasAnimation(const rig::objects::ArmatureData& armature, const std::string& name) {
    for (const auto& animation : armature.animationDataList())
      if (animation->name == name) return true;
    return false;
  }

  static host::headless::HeadlessEngine* engine;
  static std::shared_ptr<vantrel::loader::ExtLumenFactory>* factory;
  static vantrel::graphics::pools::PoolConfig* config;
  static pollek::graphics::PollekStoneAssets* assets;
  static std::vector<std::string> skeletons;
};

host::headless::HeadlessEngine* DemoStoneKinds::engine = nullptr;
std::shared_ptr<vantrel::loader::ExtLumenFactory>* DemoStoneKinds::factory = nullptr;
vantrel::graphics::pools::PoolConfig* DemoStoneKinds::config = nullptr;
pollek::graphics::PollekStoneAssets* DemoStoneKinds::assets = nullptr;
std::vector<std::string> DemoStoneKinds::skeletons;

// The overlay's asset id and animation for a blocker of this kind and level,
// as the overlays name them.
std::pair<std::string, std::string> overlayArt(const std::string& key, int level) {
  const std::string n = std::to_string(level);
  if (key == StoneBlockerGfx::STONE_BLOCKER_NET) return {"netLvl", "netLvl" + n};
  if (key == StoneBlockerGfx::STONE_BLOCKER_AMBER) return {"iceCubeLvl", "iceCubeLvl" + n};
  if (key == StoneBlockerGfx::STONE_BLOCKER_SAND) return {"sandLvl", "sandLvl" + n};
  return {"inkElementLvl", "inkElementLvl" + n};
}

TEST_F(DemoStoneKinds, EveryStartStoneAndOverlayOfEveryDemoLevelHasItsArmature) {
  // id → the first level that needs it, so a failure names where to look.
  std::map<std::string, int> missing;
  std::set<std::string> seen;
  int levels = 0;
  for (int number : playtest::demoLevelNumbers()) {
    auto level = playtest::demoLevel(number);
    playtest::PlayedLevel game(*level, number, number);
    ++levels;
    const auto& field = *game.field;
    for (int y = 0; y < field.height(); ++y)
      for (int x = 0; x < field.width(); ++x) {
        const auto& stone = field.getStone(x, y);
        if (!stone) continue;
        const std::pair<std::string, int> blockers[] = {{StoneBlockerGfx::STONE_BLOCKER_NET, stone->netLevel},
                                                        {StoneBlockerGfx::STONE_BLOCKER_AMBER, stone->amberLevel},
                                                        {StoneBlockerGfx::STONE_BLOCKER_SAND, stone->sandLevel},
                                                        {StoneBlockerGfx::STONE_BLOCKER_INK, stone->inkElementLevel}};
        for (const auto& [key, blockerLevel] : blockers) {
          if (blockerLevel < 1) continue;
          const auto [id, animation] = overlayArt(key, blockerLevel);
          const auto* armature = armatureOf(id);
          if (!armature || !hasAnimation(*armature, animation)) missing.emplace(id + "/" + animation, number);
        }
        // Empty stones show only their overlays; kinds that skip view updates get no visual.
        if (stone->stoneType() == StoneType::EMPTY || stone->stoneType()->skipViewUpdate) continue;
        const std::string id =
            assets->getName(stone->stoneType(), stone->effect(), stone->getLevel());
        seen.insert(id);
        if (!armatureOf(id)) missing.emplace(id, number);
      }
  }
  EXPECT_GT(levels, 60);
  // The levels hold far more than the regular colours and their bonuses.
  for (const char* kind : {"chest", "ghost", "flower", "rune_claw", "lock"}) EXPECT_TRUE(seen.count(kind)) << kind;
  std::string list;
  for (const auto& [id, number] : missing) list += " " + id + " (level " + std::to_string(number) + ")";
  EXPECT_TRUE(missing.empty()) << "no armature for:" << list;
}

// A level-2 stone explodes in its "_big" picture: every stone id of the
// pack that a plain visual draws has one, and the title's own visuals their
// armatures and animations.
TEST_F(DemoStoneKinds, EveryDrawnStoneHasItsBigPictureAndTheOwnVisualsTheirAnimations) {
  std::vector<const StoneType*> kinds = StoneType::regularsTypes();
  std::string missing;
  for (const auto* type : kinds) {
    const std::string id = assets->getName(type, vantrel::game::StoneEffect::NONE, 1);
    if (!config->find(id)) continue;  // drawn by the stand-in without a picture
    if (!armatureOf(id + "_big")) missing += " " + id + "_big";
  }
  EXPECT_EQ(missing, "");
  const std::pair<const char*, std::vector<std::string>> own[] = {
      {"super", {"idle", "superActive", vantrel::graphics::gfx::SuperGfx::DESTROY_ANIMATION}},
      {"swipe",
       {vantrel::graphics::gfx::SwipeGfx::SWIPE_IDLE, vantrel::graphics::gfx::SwipeGfx::SWIPE_DOWN,
        vantrel::graphics::gfx::SwipeGfx::SWIPE_DESTROY}}};
  for (const auto& [id, animations] : own) {
    const auto* armature = armatureOf(id);
    ASSERT_NE(armature, nullptr) << id;
    for (const auto& animation : animations) EXPECT_TRUE(hasAnimation(*armature, animation)) << id << " " << animation;
  }
}

}  // namespace
