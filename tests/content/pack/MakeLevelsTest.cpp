// The pack generator: the same sources give the same bundles, and a broken
// source stops it with the file's name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Scratch {
  Scratch() : path(fs::temp_directory_path() / ("make_levels_test_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Scratch() { fs::remove_all(path); }
  // The tool's exit code; its error text in `err`.
  int make(const fs::path& source, const fs::path& out) {
    const fs::path log = path / "err.txt";
    const std::string command = std::string(M3_TEST_MAKE_LEVELS) + " '" + source.string() + "' '" + out.string() +
                                "' >/dev/null 2>'" + log.string() + "'";
    const int raw = std::system(command.c_str());
    err = bytesOf(log);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  fs::path path;
  std::string err;
};

TEST(MakeLevels, TheSourcesGiveTheBuiltBundlesByteForByte) {
  Scratch scratch;
  ASSERT_EQ(scratch.make(M3_TEST_LEVEL_SOURCES, scratch.path / "pack"), 0) << scratch.err;
  for (const char* name : {"location_1.zip", "location_2.zip"}) {
    const std::string made = bytesOf(scratch.path / "pack" / "locations_zip" / name);
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, bytesOf(fs::path(M3_TEST_CONTENT_DIR) / "locations_zip" / name)) << name;
  }
}

TEST(MakeLevels, ABrokenSourceStopsTheBuildWithItsName) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"level_1.xml", "<level><schema>", "level_1.xml: "},
      {"level_1.xml", "<level><balance/><requirements id=\"req\"/></level>", "level_1.xml: "},
      {"level_1.json", "[1, 2]", "level_1.json: "},
      {"location_details.json", "not json", "location_details.json: not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Scratch scratch;
    const fs::path folder = scratch.path / "src" / "location_1";
    fs::create_directories(folder);
    std::ofstream(folder / c.file) << c.text;
    if (std::string(c.file) == "location_details.json") fs::copy_file(fs::path(M3_TEST_LEVEL_SOURCES) / "location_1" / "level_1.xml", folder / "level_1.xml");
    EXPECT_EQ(scratch.make(scratch.path / "src", scratch.path / "out"), 1);
    EXPECT_NE(scratch.err.find(c.message), std::string::npos) << scratch.err;
    EXPECT_FALSE(fs::exists(scratch.path / "out" / "locations_zip" / "location_1.zip"));
  }
}

}  // namespace
