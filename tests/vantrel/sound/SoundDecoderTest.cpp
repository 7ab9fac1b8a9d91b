/*
 * Tests how SoundDecoder turns packs into registered sounds on mobile and on other builds. A pack
 * held in memory counts decodes and disposals, and the fixture's simulated clock drives the
 * delayed unloads, so minutes pass without waiting. On mobile, sounds outside the warm-up list are
 * decoded on first use and unloaded 300 seconds after the last one; other builds register
 * everything on arrival. The last tests feed in downloaded archives and unreadable files, which
 * must be logged and must leave no sound behind.
 */
#include <fstream>
#include <map>

#include "foundation/Object.h"
#include "host/system/BuiltinResources.h"
#include "host/system/FileLayer.h"
#include "tests/vantrel/sound/SoundFixture.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"

using vantrel::loader::AssetManager;
using vantrel::loader::resourceDecoders::SoundDecoder;
using namespace soundtest;

namespace {

// A built-in pack in memory that counts how often each sound is decoded.
class MemoryPack : public foundation::Object, public vantrel::loader::IAssetWrapper {
 public:
  explicit MemoryPack(std::vector<std::string> ids) {
    for (auto& id : ids) files.push_back(id + ".mp3");
  }
  // Counts instead of releasing anything, so a test can tell that the bundle was let go exactly
  // once.
  void dispose() override { ++disposed; }
  bool hasFile(std::string_view path) const override {
    return std::find(files.begin(), files.end(), path) != files.end();
  }
  std::string getText(std::string_view) const override { return {}; }
  std::vector<std::string> getFileList() const override { return files; }
  std::string getBytes(std::string_view) const override { return {}; }
  void getBitmapData(std::string_view, const BitmapCallback& callback) const override { callback(nullptr); }
  // Makes a new clip on every call, so a decode after an unload yields a loaded clip and not the
  // emptied one. The path is not checked against the file list.
  std::shared_ptr<vantrel::sound::SoundExt> getSound(std::string_view path) const override {
    ++decoded[std::string(path)];
    return makeSound(std::string(path));
  }
  std::vector<std::string> files;
  // Mutable because getSound is const in the interface yet has to count.
  mutable std::map<std::string, int> decoded;
  int disposed = 0;
};

class SoundDecoderTest : public SoundTest {
 protected:
  // Libraries and sounds live in the static AssetManager, so each name the tests use is taken out
  // by hand; otherwise one test would see the sounds of another.
  void TearDown() override {
    for (const char* pack : {"pack", "other", "theme"}) AssetManager::removeAssetLibrary(pack);
    for (const char* id : {"warm", "cold", "later", "theme"}) AssetManager::removeSound(id);
    SoundTest::TearDown();
  }
  static foundation::Value item(const std::shared_ptr<foundation::Object>& object) { return foundation::Value(object); }
  std::shared_ptr<MemoryPack> pack = std::make_shared<MemoryPack>(std::vector<std::string>{"warm", "cold", "later"});
};

}  // namespace

TEST_F(SoundDecoderTest, MobileDecodesOnFirstUseAndUnloadsAfterTheLastUse) {
  SoundDecoder decoder({{"pack", {"warm"}}}, true);
  decoder.decode(item(pack), "pack");
  // Only the warm-up list is decoded on arrival.
  EXPECT_TRUE(AssetManager::getSound("warm"));
  EXPECT_FALSE(AssetManager::getSound("cold"));
  EXPECT_EQ(pack->decoded, (std::map<std::string, int>{{"warm.mp3", 1}}));
  ASSERT_TRUE(AssetManager::getByName("pack"));
  EXPECT_TRUE(AssetManager::getByName("pack")->isReady());

  decoder.useSound("cold");
  // Keeping this pointer lets the test see later that unloading empties the clip itself and does
  // not merely drop the registration.
  auto cold = AssetManager::getSound("cold");
  ASSERT_TRUE(cold);
  EXPECT_TRUE(decoder.hasPendingUnload("cold"));
  // The second use comes at 200 seconds and restarts the wait of 300. After 299 more the sound is
  // still there, though 499 have passed since the first use; two more seconds take it past the
  // limit.
  run(200, 1.0f);
  decoder.useSound("cold");  // pushes the unload back
  run(299, 1.0f);
  EXPECT_TRUE(AssetManager::getSound("cold"));
  run(2, 1.0f);
  EXPECT_FALSE(AssetManager::getSound("cold"));
  EXPECT_FALSE(cold->clip()->loaded());
  EXPECT_FALSE(decoder.hasPendingUnload("cold"));
  // The warm-up sound never goes, and has no timer.
  run(1000, 10.0f);
  EXPECT_TRUE(AssetManager::getSound("warm"));
  EXPECT_FALSE(decoder.hasPendingUnload("warm"));

  // Used again: decoded afresh, not the emptied copy.
  decoder.useSound("cold");
  ASSERT_TRUE(AssetManager::getSound("cold"));
  EXPECT_TRUE(AssetManager::getSound("cold")->clip()->loaded());
  // Two decodes in all: the very first use and the one after the unload. The use at 200 seconds
  // found the sound still registered.
  EXPECT_EQ(pack->decoded["cold.mp3"], 2);
}

TEST_F(SoundDecoderTest, ABurstOfUsesInOneFramePushesTheUnloadOnce) {
  SoundDecoder decoder({}, true);
  decoder.decode(item(pack), "pack");
  decoder.useSound("cold");
  // Moves the burst one second past the first use, so an unload that had not been pushed back
  // would come due at 300 seconds and the pushed one at 301.
  step(1);
  for (int i = 0; i < 100; ++i) decoder.useSound("cold");
  EXPECT_EQ(pack->decoded["cold.mp3"], 1);
  // The clock now stands at 300.5, past the first deadline but before the second. One more second
  // reaches 301.5 and the sound goes.
  run(299.5, 0.5f);
  EXPECT_TRUE(AssetManager::getSound("cold"));
  run(1, 0.5f);
  EXPECT_FALSE(AssetManager::getSound("cold"));
}

TEST_F(SoundDecoderTest, UnknownIdsAndOtherBuilds) {
  SoundDecoder mobile({}, true);
  // An id that no decoded pack holds is ignored, without an error and without a registration.
  mobile.useSound("nowhere");
  EXPECT_FALSE(AssetManager::getSound("nowhere"));

  // Other builds register the whole pack at once and never unload it.
  SoundDecoder desktop({{"pack", {"warm"}}}, false);
  desktop.decode(item(pack), "pack");
  for (const char* id : {"warm", "cold", "later"}) EXPECT_TRUE(AssetManager::getSound(id)) << id;
  desktop.useSound("cold");
  EXPECT_FALSE(desktop.hasPendingUnload("cold"));
  EXPECT_EQ(pack->disposed, 1) << "the library releases its bundle once read";
  // On this build clearing drops the library but leaves its sounds registered, so TearDown has to
  // remove them.
  desktop.clearSoundLib("pack");
  EXPECT_FALSE(AssetManager::getByName("pack"));
  EXPECT_TRUE(AssetManager::getSound("cold"));
}

TEST_F(SoundDecoderTest, ClearingAPackUnloadsEverythingItDecoded) {
  SoundDecoder decoder({{"pack", {"warm"}}}, true);
  decoder.decode(item(pack), "pack");
  decoder.useSound("cold");
  // Held across the clearing to show that a warm-up sound, which has no timer, is emptied along
  // with its pack.
  auto warm = AssetManager::getSound("warm");
  decoder.clearSoundLib("pack");
  EXPECT_FALSE(AssetManager::getSound("warm"));
  EXPECT_FALSE(AssetManager::getSound("cold"));
  EXPECT_FALSE(warm->clip()->loaded());
  EXPECT_FALSE(decoder.hasPendingUnload("cold"));
  EXPECT_FALSE(AssetManager::getByName("pack"));
  EXPECT_EQ(pack->disposed, 1);
  decoder.useSound("later");
  EXPECT_FALSE(AssetManager::getSound("later")) << "the pack is forgotten";
  // 400 seconds exceed the wait of 300, so a timer that had survived the clearing would have come
  // due here.
  run(400, 10.0f);  // the cancelled unload does not fire

  // A pack never decoded still has a library of its name destroyed.
  AssetManager::addOneSoundFromAsset("other", "x.mp3", nullptr);
  decoder.clearSoundLib("other");
  EXPECT_FALSE(AssetManager::getByName("other"));

  // A single track is its own pack on a mobile build.
  decoder.decode(item(makeSound("theme", 2)), "theme");
  auto theme = AssetManager::getSound("theme");
  ASSERT_TRUE(theme);
  decoder.clearSoundLib("theme");
  EXPECT_FALSE(AssetManager::getSound("theme"));
  EXPECT_FALSE(theme->clip()->loaded());
}

TEST_F(SoundDecoderTest, DownloadedBundlesWithSoundsAreRefused) {
  vantrel::location::LevelBundleWriter zip("");
  zip.addEntry("boom.mp3", std::string(2000, '\x55'));
  zip.addEntry("readme.txt", "text");
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "mobile" : "other");
    SoundDecoder decoder({}, mobile);
    // Archive bytes arrive as a plain value, not as a wrapper object like the built-in packs. Both
    // builds must refuse them whole, leaving neither the sound nor a library.
    decoder.decode(foundation::Value(zip.bytes()), "pack");
    EXPECT_FALSE(AssetManager::getSound("boom"));
    EXPECT_FALSE(AssetManager::getByName("pack"));
  }
  EXPECT_TRUE(logged("Sound pack pack refused"));
  // Read as a library it gives its texts; its sound is refused, not fatal.
  auto library = AssetManager::addAssetsFromAsset("pack", std::make_shared<vantrel::loader::ZipAssetWrapper>(zip.bytes()));
  EXPECT_TRUE(library->isReady());
  EXPECT_EQ(library->getFile("readme.txt").toString(), "text");
  EXPECT_TRUE(library->getFile("boom.mp3").isNone());
  EXPECT_TRUE(logged("Sound boom.mp3 of pack cannot be read"));
}

TEST_F(SoundDecoderTest, BuiltInPackWithGarbageSoundsIsLoggedNotFatal) {
  const std::string content = folder + "/content";
  host::system::FileLayer::ensureFolder(content + "/Sounds/p");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before a decoder opens it.
  std::ofstream(content + "/Sounds/p/junk.mp3", std::ios::binary) << std::string(3000, 'j');
  host::system::BuiltinResources::setFolder(content);
  // The table lists two files, but only junk.mp3 was written, so one entry fails on its content
  // and the other on a missing file.
  const auto table = foundation::Value::map(
      {{"resource_path", "Sounds/p/"},
       {"files", foundation::Value::map({{"junk.mp3", "junk.mp3"}, {"gone.mp3", "gone.mp3"}})}});
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "mobile" : "other");
    // Both ids are on the warm-up list, so the mobile pass also tries them on arrival.
    SoundDecoder decoder({{"pack", {"junk", "gone"}}}, mobile);
    decoder.decode(item(std::make_shared<vantrel::loader::EmbedAssetWrapper>(table)), "pack");
    decoder.useSound("junk");
    EXPECT_FALSE(AssetManager::getSound("junk"));
    EXPECT_FALSE(AssetManager::getSound("gone"));
    // Drops the library so that the second pass starts without the first one's pack.
    decoder.clearSoundLib("pack");
  }
  host::system::BuiltinResources::setFolder("");
  EXPECT_TRUE(logged("Sound refused: junk.mp3"));
  EXPECT_TRUE(logged("doesn't exists !!!"));
}
