#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

using vantrel::loader::ZipAssetWrapper;
using vantrel::location::LevelBundleWriter;

namespace {

TEST(ZipAssetWrapperTest, EntriesAreNamesInTheArchiveOnly) {
  LevelBundleWriter writer("salt");
  writer.addEntry("level_1_ab0.xml", "body");
  writer.addEntry("dir/inner.txt", "inner");
  ZipAssetWrapper zip(writer.bytes());
  EXPECT_EQ(zip.getText("level_1_ab0.xml"), "body");
  EXPECT_EQ(zip.getText("dir/inner.txt"), "inner");
  // Lookups are exact names: no case folding, no path resolution, nothing
  // from the file system.
  for (const char* name : {"LEVEL_1_AB0.XML", "./level_1_ab0.xml", "dir/../level_1_ab0.xml", "/etc/hostname",
                           "../../../../etc/hostname", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(zip.hasFile(name));
    EXPECT_EQ(zip.getText(name), "");
  }
  EXPECT_FALSE(zip.hasFile(std::string("level_1_ab0.xml\0x", 17)));
  EXPECT_EQ(zip.getFileList(), (std::vector<std::string>{"dir/inner.txt", "level_1_ab0.xml"}));
  // The writer's output does not depend on when it runs.
  EXPECT_EQ(writer.bytes(), writer.bytes());
}

TEST(ZipAssetWrapperTest, BytesThatAreNoArchiveGiveAnEmptyBundle) {
  for (const std::string& bytes : {std::string(), std::string("PK\x03\x04 not really"), std::string(300, '\xff')}) {
    ZipAssetWrapper zip(bytes);
    EXPECT_FALSE(zip.hasFile("level_1_ab0.xml"));
    EXPECT_EQ(zip.getText("level_1_ab0.xml"), "");
    EXPECT_TRUE(zip.getFileList().empty());
  }
  // The level decoder registers such a download without failing.
  vantrel::location::LevelsManager manager;
  manager.decode(foundation::Value(std::string("garbage")), "locations_zip/location_9.zip");
  EXPECT_TRUE(manager.hasLevelsForLocation("locations_zip/location_9.zip"));
  vantrel::loader::AssetManager::removeAssets("locations_zip/location_9.zip");
}

}  // namespace
