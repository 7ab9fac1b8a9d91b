/*
 * Runs the real built-in sound packs through the loader, the decoder and the sound manager. The
 * fixture points the resource layer at the test content before each test and undoes that
 * afterwards, because the resource folder, the embedded tables and the registered sounds are
 * shared static state. The tests cover what the packs contain, playback with every sound decoded
 * at once, and the mobile mode that decodes on demand.
 */
#include "host/system/BuiltinResources.h"
#include "tests/vantrel/sound/SoundFixture.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/sound/BuiltinSoundLoader.h"
#include "vantrel/sound/SoundPlayback.h"
#include "vantrel/sound/Sounds.h"

using vantrel::loader::AssetManager;
using vantrel::loader::nativeLoaders::EmbedResourceManager;
using vantrel::sound::BuiltinSoundLoader;
using vantrel::sound::Sounds;
using namespace soundtest;

namespace {

// The demo pack's built-in sounds, as the build writes them.
class BuiltinSoundsTest : public SoundTest {
 protected:
  // The base set-up runs first. The embedded tables are reset only after the folder has changed,
  // so that nothing held from an earlier folder is used.
  void SetUp() override {
    SoundTest::SetUp();
    host::system::BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
    EmbedResourceManager::reset();
  }
  // Order matters: filesOf reads the pack tables, so the sounds must be removed while the folder
  // still points at the content. They are removed by id as well because clearing a pack on a
  // non-mobile build leaves its sounds registered.
  void TearDown() override {
    for (const char* pack : {BuiltinSoundLoader::SOUNDS_COMMON_DATA, BuiltinSoundLoader::SOUNDS_MAP_CORE,
                             BuiltinSoundLoader::SOUNDS_FIELD_CORE})
      loader.decoder().clearSoundLib(pack);
    for (const auto& id : filesOf(BuiltinSoundLoader::SOUNDS_COMMON_DATA)) AssetManager::removeSound(id);
    for (const auto& id : filesOf(BuiltinSoundLoader::SOUNDS_FIELD_CORE)) AssetManager::removeSound(id);
    AssetManager::removeSound("music");
    host::system::BuiltinResources::setFolder("");
    EmbedResourceManager::reset();
    SoundTest::TearDown();
  }
  // Turns the file names of a pack into sound ids, click.mp3 becoming click. A pack without a file
  // table gives an empty list, and a name without the extension is kept whole.
  static std::vector<std::string> filesOf(const std::string& pack) {
    std::vector<std::string> ids;
    const auto files = EmbedResourceManager::getLibData(std::string("sound/") + pack)["files"];
    if (files.isMap())
      for (const auto& name : files.asMap().keys()) ids.push_back(name.substr(0, name.rfind(".mp3")));
    return ids;
  }
  static bool has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  }
  // Hides the fake loader of the base fixture, which SoundTest::SetUp has already installed; a
  // test that wants this one must install it itself.
  BuiltinSoundLoader loader{false};
};

}  // namespace

TEST_F(BuiltinSoundsTest, PacksHoldTheirWarmUpListsAndTracksAreSingleFiles) {
  const auto common = filesOf(BuiltinSoundLoader::SOUNDS_COMMON_DATA);
  const auto field = filesOf(BuiltinSoundLoader::SOUNDS_FIELD_CORE);
  EXPECT_FALSE(filesOf(BuiltinSoundLoader::SOUNDS_MAP_CORE).empty());
  // The warm-up lists name sounds by id, so an id absent from its pack could not be decoded on
  // arrival.
  for (const char* id : Sounds::COMMON_MOST_USED) EXPECT_TRUE(has(common, id)) << id;
  for (const char* id : Sounds::FIELD_MOST_USED) EXPECT_TRUE(has(field, id)) << id;
  for (const char* id : {Sounds::MAIN_THEME, Sounds::GAME_PLAY_THEME, Sounds::AUTO_GAME_THEME, Sounds::AFTER_BUY_MOVES,
                         Sounds::LEFT5_MOVES}) {
    const std::string path = std::string("sound/") + id + ".mp3";
    EXPECT_TRUE(EmbedResourceManager::hasLib(path) && EmbedResourceManager::isFile(path)) << path;
  }
}

TEST_F(BuiltinSoundsTest, SoundsAndMusicPlayFromTheBuiltInPacks) {
  ASSERT_TRUE(loader.loadPack(BuiltinSoundLoader::SOUNDS_COMMON_DATA));
  EXPECT_FALSE(loader.loadPack("no_such_pack.zip"));
  for (const auto& id : filesOf(BuiltinSoundLoader::SOUNDS_COMMON_DATA)) {
    auto sound = AssetManager::getSound(id);
    ASSERT_TRUE(sound) << id;
    EXPECT_GT(sound->soundLength(), 0.05) << id;
    EXPECT_LT(sound->soundLength(), 2.0) << id;
  }
  // Replaces the fake loader before the manager starts. The base TearDown clears the pointer again
  // while this loader still exists.
  vantrel::sound::SoundManager::setSoundLoader(&loader);
  vantrel::sound::SoundManager manager;
  manager.init();
  manager.playSound(Sounds::CLICK);
  manager.playMusic(Sounds::MAIN_THEME);
  // One frame is run before the recorded events are read.
  step(0.05f);
  EXPECT_EQ(events(AudioEvent::Kind::OneShot, "click.mp3").size(), 1u);  // clips bear their file names
  // The track is recorded under the bare id, unlike the click, whose clip carries the extension.
  ASSERT_EQ(events(AudioEvent::Kind::Play, "music").size(), 1u);
  EXPECT_TRUE(events(AudioEvent::Kind::Play, "music")[0].loop);
  EXPECT_GT(AssetManager::getSound("music")->soundLength(), 4.0);
}

TEST_F(BuiltinSoundsTest, MobileDecodesOnlyTheWarmUpListOnArrival) {
  BuiltinSoundLoader mobile(true);
  ASSERT_TRUE(mobile.loadPack(BuiltinSoundLoader::SOUNDS_FIELD_CORE));
  // The check works both ways: a listed sound must be there, and an unlisted one must not be.
  for (const auto& id : filesOf(BuiltinSoundLoader::SOUNDS_FIELD_CORE))
    EXPECT_EQ(AssetManager::getSound(id) != nullptr, has({Sounds::FIELD_MOST_USED.begin(), Sounds::FIELD_MOST_USED.end()}, id))
        << id;
  // First use decodes the sound from the pack already loaded. Clearing the pack then takes away
  // the warm-up sounds too.
  mobile.useSound(Sounds::SWAP_BACK);
  EXPECT_TRUE(AssetManager::getSound(Sounds::SWAP_BACK));
  mobile.decoder().clearSoundLib(BuiltinSoundLoader::SOUNDS_FIELD_CORE);
  EXPECT_FALSE(AssetManager::getSound(Sounds::SWAP));
}
