// The registry: lock counts and what an unlock releases, duplicate names,
// sounds, objects, the restart and the status listing.
#include <gtest/gtest.h>

#include <algorithm>

#include "BundleFixture.h"
#include "display/textures/LumenTexture.h"
#include "support/ErrorText.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/sound/SoundExt.h"

using assettest::Entries;
using assettest::TestBundle;
using testsupport::errorText;
using vantrel::loader::AssetManager;

namespace {

// Counts dispose() calls in a number owned by the test, which must outlive the texture. Several
// textures can share one counter, so it also shows when a second one was disposed of.
class CountedTexture : public lumen::textures::LumenTexture {
 public:
  explicit CountedTexture(int* disposals) : _disposals(disposals) {}
  void dispose() override { ++*_disposals; }
  float width() const override { return 1; }
  float height() const override { return 1; }
  host::engine::Texture* texture() const override { return nullptr; }
  std::string format() const override { return "bgra"; }
  int* _disposals;
};

class AssetManagerTest : public ::testing::Test, public assettest::RegistryTest {};

}  // namespace

TEST_F(AssetManagerTest, TwoLocksNeedTwoUnlocksAndTheLastReleasesTheLibrary) {
  auto bundle = std::make_shared<TestBundle>(Entries{{"a.txt", "x"}});
  auto library = AssetManager::addAssetsFromAsset("lumenLibs/grannyRoom.zip", bundle);
  AssetManager::lockAsset("lumenLibs/grannyRoom.zip");
  AssetManager::lockAsset("lumenLibs/grannyRoom.zip");
  EXPECT_TRUE(log.has("lockAsset 'lumenLibs/grannyRoom.zip'  [OK],  n => 2"));
  // The return value tells whether something was released: one lock is left, so the answer is
  // false and the library can still be found.
  EXPECT_FALSE(AssetManager::unlockAsset("lumenLibs/grannyRoom.zip"));
  EXPECT_TRUE(AssetManager::hasLocks("lumenLibs/grannyRoom.zip"));
  EXPECT_EQ(AssetManager::getByName("lumenLibs/grannyRoom.zip"), library);
  EXPECT_TRUE(AssetManager::unlockAsset("lumenLibs/grannyRoom.zip"));
  EXPECT_TRUE(log.has("unlockAsset 'lumenLibs/grannyRoom.zip'  [OK],  n => 0"));
  EXPECT_TRUE(log.has("removeAsset 'lumenLibs/grannyRoom.zip'  [OK]"));
  EXPECT_FALSE(AssetManager::hasLocks("lumenLibs/grannyRoom.zip"));
  EXPECT_EQ(AssetManager::getByName("lumenLibs/grannyRoom.zip"), nullptr);
  // The test still holds a share of the library, so the object is alive; its empty file list shows
  // that releasing cleared its contents and did not merely forget the name.
  EXPECT_TRUE(library->getFileNames().empty());
}

TEST_F(AssetManagerTest, AnUnlockWithoutLockReleasesTheFirstAssetOfTheName) {
  // A raw bundle goes before a library, a library before a texture; sounds
  // and objects stay.
  int disposals = 0;
  auto raw = std::make_shared<TestBundle>(Entries{{"a.txt", "x"}});
  // Each kind of asset has its own list, so the same name can be held five times without a clash.
  AssetManager::addAssets("SHARED", raw);
  AssetManager::addAssetsFromAsset("SHARED", std::make_shared<TestBundle>(Entries{{"b.txt", "y"}}));
  AssetManager::addTexture("SHARED", std::make_shared<CountedTexture>(&disposals));
  AssetManager::addSound("SHARED", std::make_shared<vantrel::sound::SoundExt>());
  AssetManager::addObject("SHARED", foundation::Value(1));

  // Nothing was locked, so the missing lock is logged, but the call still returns true because it
  // released an asset. Each call takes one kind: the raw bundle here, the library in the second
  // and the texture in the third.
  EXPECT_TRUE(AssetManager::unlockAsset("SHARED"));
  EXPECT_TRUE(log.has("unlockAsset 'SHARED' does not exist!"));
  EXPECT_EQ(AssetManager::getAssetByName("SHARED"), nullptr);
  EXPECT_EQ(raw->disposals, 1);
  EXPECT_NE(AssetManager::getByName("SHARED"), nullptr);

  EXPECT_TRUE(AssetManager::unlockAsset("SHARED"));
  EXPECT_EQ(AssetManager::getByName("SHARED"), nullptr);
  EXPECT_TRUE(AssetManager::hasTexture("SHARED"));

  EXPECT_TRUE(AssetManager::unlockAsset("SHARED"));
  EXPECT_FALSE(AssetManager::hasTexture("SHARED"));
  EXPECT_EQ(disposals, 1);
  EXPECT_TRUE(log.has("unlockAsset 'SHARED'  remove textures [OK]"));
  // Three unlocks have used up the kinds that an unlock can release; the sound and the object are
  // still held.
  EXPECT_NE(AssetManager::getSound("SHARED"), nullptr);
  EXPECT_EQ(AssetManager::getObject("SHARED").toInt(), 1);
}

TEST_F(AssetManagerTest, DuplicateNames) {
  int disposals = 0;
  auto first = std::make_shared<CountedTexture>(&disposals);
  AssetManager::addTexture("back", first);
  // A texture name that is taken raises an error and the first texture stays registered, unlike
  // raw bundles and sounds below, where the later one wins.
  EXPECT_EQ(errorText([&] { AssetManager::addTexture("back", std::make_shared<CountedTexture>(&disposals)); }),
            "registration already exists for name: back");
  EXPECT_EQ(AssetManager::getTexture("back"), first);
  AssetManager::lockAsset("back");
  // Removes the texture although it is locked, and its lock with it. The counter is shared with
  // the refused texture, so a result of 1 also shows that the refused one was not disposed of.
  AssetManager::removeTexture("back");
  EXPECT_EQ(disposals, 1);
  EXPECT_FALSE(AssetManager::hasLocks("back"));

  AssetManager::addAssets("pack", std::make_shared<TestBundle>(Entries{}));
  auto second = std::make_shared<TestBundle>(Entries{});
  // The clash is logged as an error, but the new bundle takes the name all the same.
  AssetManager::addAssets("pack", second);
  EXPECT_TRUE(log.has("addAssets error, the name pack is already used"));
  EXPECT_EQ(AssetManager::getAssetByName("pack"), second);

  // A later sound of the same id replaces the earlier; removing does not
  // unload it.
  auto one = std::make_shared<vantrel::sound::SoundExt>();
  auto two = std::make_shared<vantrel::sound::SoundExt>();
  AssetManager::addSound("click", one);
  AssetManager::addSound("click", two);
  EXPECT_EQ(AssetManager::getSound("click"), two);
  AssetManager::removeSound("click");
  EXPECT_EQ(AssetManager::getSound("click"), nullptr);
}

TEST_F(AssetManagerTest, OneSoundAtATimeIntoAnEmptyReadyLibrary) {
  // Stands for a bundle that can deliver sounds. The counter is mutable because getSound() is
  // const, and it reveals whether a sound is asked for again.
  struct SoundBundle : TestBundle {
    SoundBundle() : TestBundle(Entries{{"click.mp3", "..."}}) {}
    std::shared_ptr<vantrel::sound::SoundExt> getSound(std::string_view path) const override {
      ++asked;
      return path == "click.mp3" ? sound : nullptr;
    }
    std::shared_ptr<vantrel::sound::SoundExt> sound = std::make_shared<vantrel::sound::SoundExt>();
    mutable int asked = 0;
  };
  auto pack = std::make_shared<SoundBundle>();
  auto library = AssetManager::addOneSoundFromAsset("field_core_sounds.zip", "click.mp3", pack);
  EXPECT_TRUE(library->isReady());
  EXPECT_TRUE(log.has("addOneSoundFromAsset 'field_core_sounds.zip', click.mp3"));
  EXPECT_EQ(library->getFile("click.mp3").as<vantrel::sound::SoundExt>(), pack->sound);
  // The same library again, and a sound already held is not read twice.
  EXPECT_EQ(AssetManager::addOneSoundFromAsset("field_core_sounds.zip", "click.mp3", pack), library);
  EXPECT_EQ(pack->asked, 1);
  // A zip bundle gives no sounds: logged, nothing stored.
  auto zipped = AssetManager::addAssetsFromAsset("zipped", std::make_shared<TestBundle>(Entries{{"a.mp3", "x"}}));
  EXPECT_TRUE(zipped->isReady());
  EXPECT_FALSE(zipped->hasFile("a.mp3"));
  EXPECT_TRUE(log.has("Sound a.mp3 of zipped cannot be read from its bundle"));
}

TEST_F(AssetManagerTest, ResetEmptiesEverythingAndTheListingShowsWhatIsHeld) {
  int disposals = 0;
  auto raw = std::make_shared<TestBundle>(Entries{});
  AssetManager::addAssets("levels", raw);
  auto library = AssetManager::addAssetsFromAsset("GFX", std::make_shared<TestBundle>(Entries{{"a.txt", "x"}}));
  AssetManager::addTexture("back", std::make_shared<CountedTexture>(&disposals));
  AssetManager::addObject("cfg", foundation::Value("{}"));
  // One lock, so that the listing has something to show both in the library's own line and in the
  // separate LOCK line.
  AssetManager::lockAsset("GFX");
  EXPECT_TRUE(AssetManager::isAllReady());

  AssetManager::debugTraceStatus();
  for (const char* line :
       {":-------------------- ASSETS :: debugTraceStatus --------------------", ":  <GFX>  |  ready=true  |  locks=1",
        ":     file 1. <a.txt>", ":  texture 'back'  | locked=0", ":  object  'cfg'  | locked=0", ":  LOCK <GFX>  = 1"})
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), line), log.lines.end()) << line;
  EXPECT_EQ(log.lines.back(), ":" + std::string(83, '-'));

  // Works regardless of the lock taken on GFX. The texture and the raw bundle are each disposed of
  // once, and the library is emptied even though the test still holds it.
  AssetManager::reset();
  EXPECT_EQ(disposals, 1);
  EXPECT_EQ(raw->disposals, 1);
  EXPECT_EQ(AssetManager::getByName("GFX"), nullptr);
  EXPECT_FALSE(AssetManager::hasLocks("GFX"));
  EXPECT_TRUE(AssetManager::getObject("cfg").isNone());
  EXPECT_TRUE(library->getFileNames().empty());
}
