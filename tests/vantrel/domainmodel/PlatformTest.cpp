/*
 * Checks the platform layer: device facts, the data folder and packaged resources, using simulated
 * values and real files. Most of what it touches is process-wide, such as the simulated platform,
 * the folder settings and XDG_DATA_HOME, so a value set in one test reaches the next unless it is
 * put back. Files are made in fresh folders under /tmp, which are removed at the end of a test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "display/textures/LumenTexture.h"
#include "foundation/errors/Error.h"
#include "host/system/BuiltinResources.h"
#include "host/system/DataFolder.h"
#include "host/system/DeviceInfo.h"
#include "host/system/FileLayer.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/PlatformInfo.h"

using host::system::BuiltinResources;
using host::system::DataFolder;
using host::system::DeviceInfo;
using host::system::FileLayer;
using vantrel::EmbedManager;
using vantrel::PlatformInfo;

TEST(Platform, FactsCodesAndTheSimulatedAdvertisingId) {
  for (const auto& [code, name] : std::vector<std::pair<int, std::string>>{{11, "ANDROID"}, {8, "IOS"}, {13, "UNKNOWN"}, {0, "UNKNOWN"}}) {
    DeviceInfo::simulatePlatform(code);
    EXPECT_EQ(PlatformInfo::getRuntimePlatform(), name);
    EXPECT_EQ(PlatformInfo::getOs(), name);
  }
  DeviceInfo::simulatePlatform(std::nullopt);
  EXPECT_FALSE(PlatformInfo::getVersion().empty());
  EXPECT_FALSE(PlatformInfo::getDeviceModel().empty());

  DeviceInfo::simulateAdvertisingId("ad-1");
  EXPECT_EQ(PlatformInfo::getAdvertisingIdentifier(), "");  // not asked for yet
  std::optional<std::string> answered;
  // The lambda writes to a local by reference. That works because the answer arrives before the
  // call returns, as the next line checks without waiting.
  DeviceInfo::requestAdvertisingId([&](std::optional<std::string> id) { answered = id; });
  EXPECT_EQ(answered, "ad-1");
  EXPECT_EQ(PlatformInfo::getAdvertisingIdentifier(), "ad-1");
  DeviceInfo::simulateAdvertisingId(std::nullopt);

  for (const char* type : {"canvas", "mobile", "mobileCanvas"}) {
    PlatformInfo::setGameRunType(type);
    EXPECT_EQ(PlatformInfo::getAppType(), type);
  }
  try {
    PlatformInfo::setGameRunType("desktop");
    FAIL();
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Unknown app type desktop");
  }
  // The refused type is stored all the same; otherwise this would still be "mobileCanvas", the
  // last one accepted in the loop.
  EXPECT_EQ(PlatformInfo::getAppType(), "desktop");
}

TEST(Platform, TheDataFolderFollowsXdgAndIsOwnerOnly) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/m3-xdg-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv. Afterwards old is
  // just tested for null, which tells an unset variable from an empty one.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", (base + "/share").c_str(), 1);
  // An empty path drops any explicit folder, so the path is derived from XDG_DATA_HOME with "/m3"
  // added.
  DataFolder::setInternalPath("");
  EXPECT_EQ(DataFolder::internalPath(), base + "/share/m3");
  struct stat st {};
  ASSERT_EQ(::stat((base + "/share/m3").c_str(), &st), 0);
  // The mask keeps the permission bits; 0700 gives access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(DataFolder::standardPath(), DataFolder::internalPath());
  DataFolder::setInternalPath(base + "/given/");  // --data
  EXPECT_EQ(DataFolder::internalPath(), base + "/given");
  DataFolder::setInternalPath("");
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  FileLayer::removeTree(base);
}

TEST(Platform, PackagedResourcesStayInsideTheirFolder) {
  char pattern[] = "/tmp/m3-pack-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  FileLayer::ensureFolder(base + "/pack/Dynamic/commands");
  FileLayer::replace(base + "/pack/Dynamic/commands/config.game.bytes", "copy", base + "/t");
  // The file really exists one level above the pack, so refusing "../secret" can't be mistaken for
  // a file that isn't there.
  FileLayer::replace(base + "/secret", "outside", base + "/t");
  BuiltinResources::setFolder(base + "/pack");
  // The name is asked for without the ".bytes" that the file has on disk.
  EXPECT_EQ(BuiltinResources::read("Dynamic/commands/config.game"), "copy");
  for (const char* bad : {"../secret", "Dynamic/../../secret", "/etc/passwd", "", "Dynamic//x", "./Dynamic"})
    EXPECT_FALSE(BuiltinResources::read(bad).has_value()) << bad;
  EXPECT_EQ(EmbedManager::getText("Dynamic/commands/config.game"), "copy");
  EXPECT_EQ(EmbedManager::getTexture("Textures/none"), nullptr);
  BuiltinResources::setFolder("");
  FileLayer::removeTree(base);
}

#ifdef M3_TEST_CONTENT_DIR
TEST(Platform, TheMissingTextureIsLoadedOnce) {
  BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
  const auto first = EmbedManager::getMissingTexture();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 32);
  // Same pointer, and a load count still at 1: the second call hands out the kept texture.
  EXPECT_EQ(EmbedManager::getMissingTexture(), first);
  EXPECT_EQ(EmbedManager::missingTextureLoads(), 1);
  BuiltinResources::setFolder("");
}
#endif
