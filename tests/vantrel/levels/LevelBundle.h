#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/Value.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace levelstest {

// Writes the bundle into a temporary folder and hands the file's bytes to
// the manager as the loader would after a download.
inline void loadBundle(vantrel::location::LevelsManager& manager, const vantrel::location::LevelBundleWriter& writer,
                       int locationId) {
  const auto dir = std::filesystem::temp_directory_path() / ("levels_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / ("location_" + std::to_string(locationId) + ".zip");
  ASSERT_TRUE(writer.save(path.string()));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  manager.decode(foundation::Value(bytes), manager.getLibForLocation(locationId));
}

}  // namespace levelstest
