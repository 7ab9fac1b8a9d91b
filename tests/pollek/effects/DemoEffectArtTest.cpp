// Every clip, skeletal clip, banner template and sound that the title's
// effects, effects layer, praise banners and shuffle ask for is in the built
// demo pack; a clip the pack lacks is still skipped, and logged where the
// banner builds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "display/support/LumenScene.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/game/PollekShuffleStartAction.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/effects/PollekStoneEffects.h"
#include "pollek/graphics/layers/PollekComplement.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/layers/ComplementData.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/sound/Sounds.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

#ifndef M3_TEST_CONTENT_DIR
#error "the demo effect art test needs M3_TEST_CONTENT_DIR"
#endif
#ifndef M3_TEST_SKELETON_OUT
#error "the demo effect art test needs M3_TEST_SKELETON_OUT"
#endif
#ifndef M3_TEST_EMBED_SOURCES
#error "the demo effect art test needs M3_TEST_EMBED_SOURCES"
#endif

namespace {

namespace fs = std::filesystem;
using vantrel::game::Direction;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::graphics::layers::ComplementData;
using vantrel::ui::accrualsEffect::AccrualsEffect;
namespace pfx = pollek::graphics::effects;
namespace playout = pollek::graphics::layers;

// Binary mode keeps the bytes of archives unchanged. A file that cannot be opened yields an empty
// string and no error, so the failure shows up later, when the caller finds nothing in the
// content.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pooled clips (the board's "GFX" library) the title's effects and
// effects layer take, by the names the code builds.
std::set<std::string> pooledClipIds(pollek::graphics::PollekStoneAssets& names) {
  // These ids do not depend on a colour. The set merges names that turn up twice in the loops
  // below.
  std::set<std::string> ids = {"superGemExplosion",         "doubleSuperGemExplosion", "superstonesEffect",
                               "boosterExcaliburAnimation", "rocketExplosion",         AccrualsEffect::COMBO_BALLS_EFFECT};
  // The effect is created just to ask it for its asset names; it is never run.
  pfx::PollekEffectClimbFlyExplosion climb;
  for (const StoneType* colour : StoneType::regularsTypes()) {
    const std::string c(colour->name());
    ids.insert("SuperGemDestroy_" + c);
    ids.insert("stoneSuperFlash_" + c);
    // Colour placement differs between the two ids that follow: the rocket's name takes the colour
    // after an underscore, while the climb's destroy effect takes it in front, with no separator
    // added here.
    ids.insert(std::string(AccrualsEffect::ROCKET_FLY_EFFECT) + "_" + c);
    ids.insert(c + AccrualsEffect::CLIMB_DESTROY_MOVES_EFFECT);
    ids.insert(names.getName(colour, StoneEffect::ENERGY, 1));
    // The climber's own flight to the moves panel, as the engine names it.
    ids.insert(names.getName(colour, StoneEffect::CLIMB, 1) + "_fly");
    // The climber's clip depends on its colour and on the direction of fall, so one stone of the
    // colour is asked about each normal direction. Its cell, (0, 0), is the same for all of them.
    const GameStone climber(colour, 0, 0);
    for (const Direction* fall : Direction::NORMAL) ids.insert(climb.climdDestroyAssetId(climber, fall));
  }
  for (const StoneType* rune : StoneType::runes()) ids.insert(std::string(rune->name()) + AccrualsEffect::RUNE);
  return ids;
}

// Every banner the score layer shows: the praise by score, the two turns
// and the closing one.
std::vector<const ComplementData*> banners() {
  playout::PollekScoreLayer scores;
  // The praise banners come first in the list, so its front is one of them; the test of the
  // missing clip takes that one.
  std::vector<const ComplementData*> all(scores.getComplements().begin(), scores.getComplements().end());
  // The turns and the closing banner are not among the layer's score entries, so they are added by
  // hand. They are static members, so their addresses stay valid after the local layer is gone.
  for (const ComplementData* turn : {&ComplementData::USER_TURN, &ComplementData::BOSS_TURN, &ComplementData::WELL_PLAYED})
    all.push_back(turn);
  return all;
}

// Holds the two halves that a clip lookup needs: the pool configuration, which maps an id to an
// armature and animation names, and the loaded skeletons, in which those names must exist. The
// tests join them through armatureOf and hasAnimation.
class DemoEffectArt : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    for (const auto& entry : fs::directory_iterator(M3_TEST_SKELETON_OUT))
      if (entry.path().extension() == ".ske") {
        // The file name without its extension is the key for loading the skeleton and later for
        // asking the factory for its data. It is stored before the load, which reads it back from
        // the list.
        skeletons.push_back(entry.path().stem().string());
        // A fatal failure in SetUp keeps the test body from running, so an unreadable skeleton is
        // reported here and not as a long list of missing clips.
        ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, skeletons.back()));
      }
    // Both configurations are appended to one pool configuration, so a single find covers the
    // effects and the stones. Each file is named after its configuration id with ".json" added.
    for (const char* text : {pollek::graphics::PollekStoneAssets::CONFIG_EFFECTS,
                             pollek::graphics::PollekStoneAssets::CONFIG_STONES})
      assets->appendConfig(config, readFile(fs::path(M3_TEST_EMBED_SOURCES) / (std::string(text) + ".json")));
  }
  // The asset manager is shared between tests, so it is reset here. Otherwise the "COMMON" library
  // of one test would still be there for the test that needs it to be absent.
  void TearDown() override {
    vantrel::loader::AssetManager::reset();
    assets->destroy();
  }

  // Searches the skeletons in load order and returns the first armature of that name, or null. A
  // skeleton without data is passed over. The result is a plain pointer into data reached through
  // the factory, so use it while the factory lives.
  const rig::objects::ArmatureData* armatureOf(const std::string& name) const {
    for (const auto& skeleton : skeletons)
      if (const auto data = factory->getSkeletonData(skeleton))
        for (const auto& armature : data->armatureDataList())
          if (armature->name == name) return armature.get();
    return nullptr;
  }
  static bool hasAnimation(const rig::objects::ArmatureData& armature, const std::string& name) {
    for (const auto& animation : armature.animationDataList())
      if (animation->name == name) return true;
    return false;
  }
  // Registers the library under the name "COMMON" in the shared manager, so code that looks it up
  // by that name can find it too.
  std::shared_ptr<vantrel::loader::AssetsLibrary> common() {
    auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
        "COMMON", std::make_shared<vantrel::loader::ZipAssetWrapper>(
                      readFile(fs::path(M3_TEST_CONTENT_DIR) / "lumenLibs" / "common.zip")));
    // Loading is given up to 20 frames to finish. Running out of frames is not reported here, so
    // the caller must check both that the library exists and that it is ready.
    for (int i = 0; i < 20 && library && !library->isReady(); ++i) scene.frame();
    return library;
  }

  // Members are destroyed in reverse order, so the scene, declared first, outlasts the factory and
  // the assets below it.
  displaytest::LumenScene scene;
  std::shared_ptr<vantrel::loader::ExtLumenFactory> factory;
  std::vector<std::string> skeletons;
  vantrel::graphics::pools::PoolConfig config;
  std::shared_ptr<pollek::graphics::PollekStoneAssets> assets = std::make_shared<pollek::graphics::PollekStoneAssets>();
};

TEST_F(DemoEffectArt, EveryPooledClipTheTitlesEffectsTakeBuildsFromTheDemoSkeletons) {
  // The absent ids are collected and compared once at the end, so one run names them all instead
  // of stopping at the first.
  std::vector<std::string> missing;
  const std::set<std::string> ids = pooledClipIds(*assets);
  for (const std::string& id : ids) {
    const auto* entry = config.find(id);
    // An entry that names no armature is looked up in "Explosions". An id without an entry gets a
    // null armature and so counts as missing.
    const auto* armature = entry ? armatureOf(entry->armature.empty() ? "Explosions" : entry->armature) : nullptr;
    // With no animation list in the entry, the armature alone is enough. With a list, each name
    // must exist: if two are listed and one is absent, the clip counts as missing.
    bool built = armature != nullptr;
    if (armature && entry->animations)
      for (const std::string& animation : *entry->animations) built = built && hasAnimation(*armature, animation);
    if (!built) missing.push_back(id);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(DemoEffectArt, TheSwordTheBannerAndTheShuffleSwirlAreCommonClipsWithTheirLabels) {
  auto library = common();
  ASSERT_TRUE(library && library->isReady());
  // The sword has separate start and end labels. The banner and the shuffle swirl each have one
  // label, spelled like the clip itself.
  struct Case {
    std::string clip;
    std::vector<std::string> labels;
  } cases[] = {
      {"BoosterExcalibur", {pfx::PollekEffectExcalibur::START, pfx::PollekEffectExcalibur::END}},
      {playout::PollekComplement::CLIP, {playout::PollekComplement::CLIP}},
      {pollek::game::PollekShuffleStartAction::SHUFFLE_ANIMATION, {pollek::game::PollekShuffleStartAction::SHUFFLE_ANIMATION}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    auto clip = library->createRigAnimationClip(c.clip);
    // Both pointers must be fatal checks, because the label loop goes through them at once.
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->armature(), nullptr);
    for (const std::string& label : c.labels) {
      EXPECT_TRUE(clip->armature()->animation()->hasAnimation(label)) << label;
      // The length is read after the jump to the label, so each label is checked in turn. Having
      // the label is not enough: a length of zero fails.
      clip->gotoAndPlay(label, 1);
      EXPECT_GT(clip->totalTime(), 0.f) << label;
    }
    clip->dispose();
  }
  // The clips of the loop are already disposed, so the slot is looked up on a new one. Without
  // that slot the praise text would have no bone to follow.
  auto banner = library->createRigAnimationClip(playout::PollekComplement::CLIP);
  EXPECT_NE(banner->getBoneSlot(playout::PollekComplement::TEXT_SLOT), nullptr) << "the text rides on its bone";
  banner->dispose();
}

TEST_F(DemoEffectArt, EveryBannerHasItsTemplateAndEveryEffectSoundIsSynthesised) {
  // The archive is opened from its bytes without being registered as a library, since its list of
  // member names is all that is needed. The contents of the templates are not read here.
  vantrel::loader::ZipAssetWrapper templates(readFile(fs::path(M3_TEST_CONTENT_DIR) / "lumenLibs" / "gameFieldUI.zip"));
  const std::vector<std::string> files = templates.getFileList();
  const std::set<std::string> members(files.begin(), files.end());
  for (const ComplementData* banner : banners()) {
    // The template's name follows from the banner's id: id 5 needs "Complement_5.json". The prefix
    // is singular here, unlike the layer's cache keys, which begin with "Complements_".
    const std::string name = "Complement_" + std::to_string(banner->id()) + ".json";
    EXPECT_EQ(members.count(name), 1u) << name;
  }

  using vantrel::sound::Sounds;
  std::vector<std::string> sounds = {Sounds::SUPER_STONE, Sounds::SUPER_2X,     Sounds::ENERGY_FLY,
                                     Sounds::SWORD_APPLY, Sounds::SQUARE_FLY,   Sounds::BOSSFIGHT_DAMAGE,
                                     Sounds::BOSS_CLAP,   Sounds::TARGET_FLY,   Sounds::SHUFFLE};
  // The notification sounds are taken from the engine's own list, so an entry added there is
  // checked here without a change.
  sounds.insert(sounds.end(), Sounds::NOTIFICATIONS.begin(), Sounds::NOTIFICATIONS.end());
  for (const std::string& id : sounds) {
    // One pack folder holding the sound is enough; it need not be in all of them. The file must be
    // named after the id, with ".wav" added.
    bool found = false;
    for (const auto& pack : fs::directory_iterator(fs::path(M3_TEST_CONTENT_DIR) / "Sounds"))
      found = found || fs::exists(pack.path() / (id + ".wav"));
    EXPECT_TRUE(found) << id;
  }
}

TEST_F(DemoEffectArt, ABannerWithoutItsClipIsLoggedShowsItsTextAndGoesAtOnce) {
  // No "COMMON" library: the clip cannot be built.
  LogCapture log;
  auto holder = std::make_shared<lumen::display::Sprite>();
  // Any praise banner would do here, so the first is taken. The log is already being captured, so
  // a message from the constructor counts as well as one from adding the banner to its holder.
  auto banner = std::make_shared<playout::PollekComplement>(*banners().front());
  holder->addChild(banner);
  EXPECT_EQ(log.count("Praise banner without its clip AnimComplement"), 1);
  EXPECT_EQ(banner->numChildren(), 1) << "the text alone";
  // With no clip there is no animation whose end could remove the banner, so play has to take it
  // off its holder at once. The test's own shared pointer keeps the banner alive for the checks
  // that follow.
  banner->play();
  EXPECT_EQ(banner->parent(), nullptr) << "nothing would take it down later";
  banner->dispose();
}

}  // namespace
