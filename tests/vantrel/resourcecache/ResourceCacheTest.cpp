/*
 * Tests the downloaded-file cache on disk and the lists that tell which version of a file is
 * current. The cache keeps a data file, a list of checks and a list of versions, and serves a file
 * when these agree. Tests store something, disturb the folder or interrupt the store, drop the
 * lists in memory as a restart would, and look at what is still served. The second fixture covers
 * the manifest versions with their fallback and the lists of a built-in pack. The managers hold
 * static state, so both fixtures reset it around their tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "foundation/Value.h"
#include "host/system/BuiltinResources.h"
#include "host/system/FileLayer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/VersionsFactory.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"
#include "vantrel/loader/resourceDecoders/VersionDecoder.h"

using foundation::Value;
using host::system::FileLayer;
using vantrel::ApplicationConfig;
using vantrel::loader::VersionsFactory;
using vantrel::loader::nativeLoaders::EmbedResourceManager;
using vantrel::loader::nativeLoaders::LocalResourceManager;
namespace fs = std::filesystem;

namespace {

class ResourceCacheTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Follows the base SetUp, so the lists are next read from this test's folder and not kept from
    // the one before.
    LocalResourceManager::reset();
  }
  void TearDown() override {
    LocalResourceManager::reset();
    DataFolderTest::TearDown();
  }
  std::string dir() const { return folder + "/resources/"; }
  // What a restart sees: the lists read again from the folder.
  void restart() { LocalResourceManager::reset(); }
  // Lists folders as well as files, with paths relative to the data folder, so stray output beside
  // the cache folder shows up too.
  std::set<std::string> files() const {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) out.insert(fs::relative(e.path(), folder).string());
    return out;
  }
};

TEST_F(ResourceCacheTest, StoredFileIsServedAfterARestartUnderItsFileName) {
  LocalResourceManager::saveOrUpdateFile("lumenLibs/fonts.zip", "PK-bytes", "7");
  restart();
  EXPECT_TRUE(LocalResourceManager::hasFile("lumenLibs/fonts.zip"));
  EXPECT_EQ(LocalResourceManager::getFile("lumenLibs/fonts.zip"), "PK-bytes");
  EXPECT_EQ(LocalResourceManager::getVersion("lumenLibs/fonts.zip"), "7");
  // An unknown path has the version "", which differs from the null given for a malformed entry.
  EXPECT_EQ(LocalResourceManager::getVersion("other.zip"), "");
  // Slashes are dropped to make the file name, while the version list keeps the full path as its
  // key.
  EXPECT_EQ(FileLayer::read(dir() + "lumenLibsfonts.zip"), "PK-bytes");
  EXPECT_EQ(FileLayer::read(dir() + "versions.json"), R"({"lumenLibs/fonts.zip":"7"})");
  EXPECT_FALSE(FileLayer::exists(dir() + "temp"));

  // Replaced in place; empty bytes store nothing and keep the old member.
  LocalResourceManager::saveOrUpdateFile("lumenLibs/fonts.zip", "PK-new", "8");
  LocalResourceManager::saveOrUpdateFile("lumenLibs/fonts.zip", "", "9");
  restart();
  EXPECT_EQ(LocalResourceManager::getFile("lumenLibs/fonts.zip"), "PK-new");
  EXPECT_EQ(LocalResourceManager::getVersion("lumenLibs/fonts.zip"), "8");
}

TEST_F(ResourceCacheTest, AKillAtAnyStepOfAStoreNeverServesAWrongFile) {
  // Each replace is one step; the store's data, checks and index writes are
  // the first, second and third. A kill after any of them must leave either
  // the old copy under its old version, or a file that is refused.
  for (int killAfter : {0, 1, 2}) {
    SCOPED_TRACE(killAfter);
    LocalResourceManager::reset();
    // Removes what the previous pass left, so the first store below starts from an empty cache.
    FileLayer::removeTree(dir());
    LocalResourceManager::saveOrUpdateFile("a/b.zip", "old", "1");
    int replaces = 0;
    FileLayer::setFaultHook([&](FileLayer::Step step) {
      // Throws once the next temporary file is written but not yet moved into place. With
      // killAfter 1 the data file has been replaced and the checks have not; with 2 the checks are
      // new as well and the version list is still old.
      if (step == FileLayer::Step::TempWritten && replaces == killAfter) throw testsupport::Interrupted{};
      if (step == FileLayer::Step::Replaced) ++replaces;
    });
    EXPECT_THROW(LocalResourceManager::saveOrUpdateFile("a/b.zip", "new", "2"), testsupport::Interrupted);
    // The hook refers to locals of this pass and would also interrupt later writes, so it is
    // removed before anything else runs.
    FileLayer::setFaultHook(nullptr);
    restart();
    const auto version = LocalResourceManager::getVersion("a/b.zip");
    std::string served;
    try {
      served = LocalResourceManager::getFile("a/b.zip");
    } catch (const std::runtime_error&) {
      served = "refused";
    }
    // With 0 the kill comes before the data file is replaced, so the old pair is intact. In the
    // other passes new bytes are on disk, and while the version still reads 1 they must be
    // refused, even if they match the new check.
    if (killAfter == 0) {
      EXPECT_EQ(served, "old");
      EXPECT_EQ(version, "1");
    } else {
      // Never the new bytes under the old version.
      EXPECT_TRUE(served == "refused" || version == "2") << served << " " << version.value_or("null");
    }
  }
}

TEST_F(ResourceCacheTest, PathsSharingAFileNameAreNeverServedEachOthersFile) {
  LocalResourceManager::saveOrUpdateFile("ab/c.zip", "first", "1");
  LocalResourceManager::saveOrUpdateFile("a/bc.zip", "second", "1");
  restart();
  // Both paths become abc.zip, so the second store overwrote the first one's bytes. The check kept
  // for ab/c.zip no longer fits and the path counts as absent.
  EXPECT_FALSE(LocalResourceManager::hasFile("ab/c.zip"));
  EXPECT_THROW(LocalResourceManager::getFile("ab/c.zip"), std::runtime_error);
  EXPECT_EQ(LocalResourceManager::getFile("a/bc.zip"), "second");
  // The file is there, but the lists are keyed by the path it was stored under, and nothing was
  // stored as abc.zip.
  EXPECT_FALSE(LocalResourceManager::hasFile("abc.zip"));
  EXPECT_TRUE(FileLayer::exists(dir() + "abc.zip"));
}

TEST_F(ResourceCacheTest, DamagedOrForeignCacheFilesAreRefused) {
  LocalResourceManager::saveOrUpdateFile("gfx/map.zip", "PK\x03\x04 whole bundle", "3");
  FileLayer::replace(dir() + "gfxmap.zip", "PK\x03\x04 whole", dir() + "x");
  restart();
  EXPECT_THROW(LocalResourceManager::getFile("gfx/map.zip"), std::runtime_error);
  // A file put there without a store has no check and counts as absent.
  FileLayer::replace(dir() + "loose.zip", "bytes", dir() + "x");
  EXPECT_FALSE(LocalResourceManager::hasFile("loose.zip"));
  // So does an empty file.
  LocalResourceManager::saveOrUpdateFile("e.zip", "x", "1");
  FileLayer::replace(dir() + "e.zip", "", dir() + "x");
  // There was no restart since the store, so the lists in memory still know e.zip; the answer has
  // to come from the file on disk.
  EXPECT_FALSE(LocalResourceManager::hasFile("e.zip"));
}

TEST_F(ResourceCacheTest, ListsThatAreNoJsonObjectGiveAnEmptyIndex) {
  const struct {
    const char* text;
  } cases[] = {{""}, {"nope"}, {"[1,2]"}, {"\"a\""}, {"{\"a/b.zip\":"}, {"\xff\xfe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The lists are read at the next use after a reset, so it has to come before the damaged texts
    // are written.
    LocalResourceManager::reset();
    FileLayer::ensureFolder(dir());
    FileLayer::replace(dir() + "versions.json", c.text, dir() + "x");
    FileLayer::replace(dir() + "checks.json", c.text, dir() + "x");
    EXPECT_EQ(LocalResourceManager::getVersion("a/b.zip"), "");
    EXPECT_FALSE(LocalResourceManager::hasFile("a/b.zip"));
  }
  // A member that is no text is no version.
  LocalResourceManager::reset();
  FileLayer::replace(dir() + "versions.json", R"({"a/b.zip":12})", dir() + "x");
  EXPECT_EQ(LocalResourceManager::getVersion("a/b.zip"), std::nullopt);
}

TEST_F(ResourceCacheTest, NamesThatWouldLeaveTheFolderOrHitItsListsAreNotStored) {
  // Names are judged after their slashes are dropped: "/" becomes empty, "/../" becomes ".." and
  // "te/mp" becomes temp, the name used for half-written files.
  for (const char* libId : {"", "/", "..", "/../", ".", "versions.json", "checks.json", "temp", "te/mp"}) {
    SCOPED_TRACE(libId);
    LocalResourceManager::saveOrUpdateFile(libId, "evil", "1");
    EXPECT_FALSE(LocalResourceManager::hasFile(libId));
    EXPECT_THROW(LocalResourceManager::getFile(libId), std::runtime_error);
  }
  // The cache folder itself may exist, but nothing was written in it or next to it.
  EXPECT_EQ(files(), (std::set<std::string>{"resources"}));
  // "../x" keeps its dots but loses its slash: a name inside the folder.
  LocalResourceManager::saveOrUpdateFile("../x", "ok", "1");
  EXPECT_TRUE(FileLayer::exists(dir() + "..x"));
}

TEST_F(ResourceCacheTest, AFullDiskStoresNothingAndKeepsTheIndex) {
  LocalResourceManager::saveOrUpdateFile("a.zip", "old", "1");
  FileLayer::setDiskFull(true);
  LocalResourceManager::saveOrUpdateFile("a.zip", "new", "2");
  // A failed store does not throw. a.zip keeps its old bytes and version, and b.zip, which had no
  // earlier copy, must not appear in the index.
  LocalResourceManager::saveOrUpdateFile("b.zip", "new", "2");
  FileLayer::setDiskFull(false);
  restart();
  EXPECT_EQ(LocalResourceManager::getFile("a.zip"), "old");
  EXPECT_EQ(LocalResourceManager::getVersion("a.zip"), "1");
  EXPECT_FALSE(LocalResourceManager::hasFile("b.zip"));
  EXPECT_FALSE(FileLayer::exists(dir() + "temp"));
}

class VersionListTest : public testsupport::DataFolderTest {
 protected:
  void TearDown() override {
    // The configuration and its version list live on between tests, so they are dropped here
    // together with the built-in lists.
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    EmbedResourceManager::reset();
    host::system::BuiltinResources::setFolder("");
    DataFolderTest::TearDown();
  }
  VersionsFactory& versions() { return ApplicationConfig::getInstance()->versionsFactory(); }
};

TEST_F(VersionListTest, ManifestVersionsAreTextsAndUnlistedFilesTakeTheConfigurationVersion) {
  ApplicationConfig::getInstance()->init(Value::map({{"version", "v9"}}));
  EXPECT_EQ(versions().getFileVersion("a.zip"), "v9");
  EXPECT_FALSE(versions().hasStaticFile("a.zip"));
  vantrel::loader::resourceDecoders::VersionDecoder decoder;
  // The decoder returns nothing here; its result shows up in the configuration's version list. The
  // number 12 is kept as the text "12".
  decoder.decode(Value(std::string(R"({"a.zip":12,"b.zip":"x1"})")), "static_files.json");
  EXPECT_EQ(versions().getFileVersion("a.zip"), "12");
  EXPECT_EQ(versions().getFileVersion("b.zip"), "x1");
  EXPECT_EQ(versions().getFileVersion("c.zip"), "v9");
  EXPECT_TRUE(versions().hasStaticFile("b.zip"));
  // A manifest that is no JSON object leaves none set.
  for (const char* bad : {"[]", "{", "12", "{\"a\":1e99999}"}) {
    // The first bad text already clears the list, and the others show that they bring nothing in.
    // 1e99999 is well-formed but too large for a double.
    decoder.decode(Value(std::string(bad)), "static_files.json");
    EXPECT_FALSE(versions().hasStaticFile("b.zip")) << bad;
    EXPECT_EQ(versions().getFileVersion("b.zip"), "v9");
  }
}

TEST_F(VersionListTest, BuiltInListsTellFilesFromBundles) {
  const std::string pack = folder + "/pack";
  FileLayer::ensureFolder(pack + "/Embed");
  FileLayer::replace(pack + "/Embed/embed_resources", R"({
    "sounds.zip": {"type": "file", "resource_path": "Sounds/pack"},
    "gfx/ui.zip": {"resource_path": "Ui/", "files": {"atlas.xml": "atlas"}},
    "odd.zip": 5,
    "num.zip": {"type": "file", "resource_path": 3}})",
                     pack + "/t");
  FileLayer::replace(pack + "/Embed/static_files", R"({"gfx/ui.zip": "4"})", pack + "/t");
  host::system::BuiltinResources::setFolder(pack);
  EXPECT_TRUE(EmbedResourceManager::isFile("sounds.zip"));
  EXPECT_FALSE(EmbedResourceManager::isFile("gfx/ui.zip"));
  // isFile says no just for an entry described as a bundle, so it is true for a malformed entry
  // and even for an unknown name. hasLib tells whether the name is listed at all.
  EXPECT_TRUE(EmbedResourceManager::isFile("odd.zip"));
  EXPECT_TRUE(EmbedResourceManager::isFile("absent.zip"));
  EXPECT_FALSE(EmbedResourceManager::hasLib("absent.zip"));
  EXPECT_TRUE(EmbedResourceManager::hasLib("odd.zip"));
  EXPECT_EQ(EmbedResourceManager::getResourcePath("sounds.zip"), "Sounds/pack");
  // A path of the wrong type gives null, whereas an entry that is no map gives an empty path.
  EXPECT_EQ(EmbedResourceManager::getResourcePath("num.zip"), std::nullopt);
  EXPECT_EQ(EmbedResourceManager::getResourcePath("odd.zip"), "");
  EXPECT_TRUE(EmbedResourceManager::getLibData("gfx/ui.zip").isMap());
  EXPECT_TRUE(EmbedResourceManager::getLibData("odd.zip").isNone());
  EXPECT_EQ(EmbedResourceManager::getVersion("gfx/ui.zip"), "4");
  EXPECT_EQ(EmbedResourceManager::getVersion("sounds.zip"), "");
}

}  // namespace
