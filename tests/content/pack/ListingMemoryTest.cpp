// `m3 levels` holds one level at a time: the memory it needs does not grow
// with the number of levels it lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "apps/m3/Cli.h"
#include "support/CountingAllocator.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace {

namespace fs = std::filesystem;

std::string demoLevel() {
  std::ifstream in(fs::path(M3_TEST_LEVEL_SOURCES) / "location_1" / "level_1.xml", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.substr(text.find("<level>"));
}

// The most bytes `m3 levels` held over a pack of one bundle of `count` copies of level 1.
long listingPeak(int count) {
  const fs::path dir = fs::temp_directory_path() / ("m3_listing_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "locations_zip");
  vantrel::location::LevelBundleWriter writer{std::string(vantrel::location::LevelsManager::DEFAULT_LEVEL_SALT)};
  const std::string level = demoLevel();
  for (int n = 1; n <= count; ++n) writer.addLevel(n, 0, level);
  EXPECT_TRUE(writer.save((dir / "locations_zip" / "location_1.zip").string()));
  std::ostringstream out;
  std::ostringstream err;
  const long before = testsupport::liveBytes;
  testsupport::resetPeakBytes();
  const int code = m3::Cli(dir.string(), out, err).run({"levels"});
  const long peak = testsupport::peakBytes - before;
  EXPECT_EQ(code, m3::Cli::OK) << err.str();
  EXPECT_NE(out.str().find("Demo pack: " + std::to_string(count) + " levels in 1 locations"), std::string::npos);
  fs::remove_all(dir);
  return peak;
}

TEST(LevelListing, MemoryDoesNotGrowWithTheLevelsListed) {
  const long few = listingPeak(20);
  const long many = listingPeak(200);
  // Ten times the levels: the bundle's bytes and the rows grow, the levels held do not.
  EXPECT_LT(many, 2 * few) << "20 levels: " << few << " bytes, 200 levels: " << many << " bytes";
}

}  // namespace
