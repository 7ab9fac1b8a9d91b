// The pack generator: the same sources give the same bundles, and a broken
// source stops it with the file's name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Read in binary so that the bundles compare byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A temporary folder named after the process, so that test programs running at once do not share
// it. It is emptied at the start, in case an earlier run left something, and removed at the end.
// Within one process each Scratch has the same path, so two must not live at the same time.
struct Scratch {
  Scratch() : path(fs::temp_directory_path() / ("make_levels_test_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Scratch() { fs::remove_all(path); }
  // The tool's exit code; its error text in `err`.
  int make(const fs::path& source, const fs::path& out) {
    const fs::path log = path / "err.txt";
    // The single quotes let paths contain spaces; a path with a single quote in it would end the
    // quoting early. Normal output is dropped and the error text goes to the log.
    const std::string command = std::string(M3_TEST_MAKE_LEVELS) + " '" + source.string() + "' '" + out.string() +
                                "' >/dev/null 2>'" + log.string() + "'";
    const int raw = std::system(command.c_str());
    // Replaces the text of the run before, so `err` belongs to the latest call.
    err = bytesOf(log);
    // std::system returns a wait status, not the exit code itself. A tool that was ended by a
    // signal gives -1, which matches neither the 0 nor the 1 the tests expect.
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
    // If both files were missing, both would read as empty and the comparison below would pass.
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
  // In order: tags left open, a level whose parts do not make a valid level, JSON that parses but
  // is an array, and text that is no JSON at all.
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
    // The stream is a temporary, closed at the end of the statement, so the tool finds the whole
    // text on disk.
    std::ofstream(folder / c.file) << c.text;
    // The details file gets a good level beside it, so that it is the only thing wrong in the
    // folder.
    if (std::string(c.file) == "location_details.json") fs::copy_file(fs::path(M3_TEST_LEVEL_SOURCES) / "location_1" / "level_1.xml", folder / "level_1.xml");
    EXPECT_EQ(scratch.make(scratch.path / "src", scratch.path / "out"), 1);
    EXPECT_NE(scratch.err.find(c.message), std::string::npos) << scratch.err;
    EXPECT_FALSE(fs::exists(scratch.path / "out" / "locations_zip" / "location_1.zip"));
  }
}

TEST(MakeLevels, SourcesThatWouldNotLoadStopTheBuildWithTheFileAndTheReason) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& src)> edit;
    // Relative to the copied source tree; the loop below puts the tree's path in front.
    const char* file;     // the source the first error line names
    std::string message;  // the first error line after that name
  };
  // Replaces every occurrence, going on behind the inserted text so that a `to` containing `from`
  // cannot loop forever. If `from` is not found the text stays as it was, the tool accepts the
  // tree and the case fails on its exit code.
  auto replace = [](const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = bytesOf(file);
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    std::ofstream(file) << text;
  };
  // Copies one source of the tree to another name.
  auto copy = [](const char* from, const char* to) {
    // Holds the bare pointers, which outlive this call because the cases pass string literals.
    // copy_file throws if the target exists, so `to` must be a new name.
    return [from, to](const fs::path& src) { fs::copy_file(src / from, src / to); };
  };
  const std::string overlap = "each location's levels must form a range of their own";
  // A location's range runs from its lowest to its highest level number, gaps included. The
  // sources hold 1 to 8 and 9 to 12, so adding level 100 to location 1 stretches it to 1 to 100,
  // over all of location 2, though no number is given twice. The source stretched to 5 << 20 bytes
  // is 5242880 long, past the 4 MiB (4194304) allowed.
  const std::vector<Case> cases{
      {"an XML and a JSON source of one level",
       copy("location_2/level_10.json", "location_1/level_1.json"),
       "location_1/level_1.xml", ": level 1 of test group 0 is also given by level_1.json"},
      {"a group-0 source named both ways",
       copy("location_1/level_2.xml", "location_1/level_2_ab0.xml"),
       "location_1/level_2_ab0.xml", ": level 2 of test group 0 is also given by level_2.xml"},
      {"a stray number far past the location's range",
       copy("location_1/level_3.xml", "location_1/level_100.xml"),
       "location_1/level_100.xml",
       ": with level 100, location 1's levels (1 to 100) overlap location 2's (9 to 12); " + overlap},
      {"a level inside another location's range",
       copy("location_1/level_3.xml", "location_2/level_5.xml"),
       "location_2/level_5.xml",
       ": with level 5, location 2's levels (5 to 12) overlap location 1's (1 to 8); " + overlap},
      {"a folder named like a level",
       [](const fs::path& src) { fs::create_directory(src / "location_2" / "level_13.xml"); },
       "location_2/level_13.xml", ": not a file"},
      {"a board too wide",
       [replace](const fs::path& src) { replace(src / "location_1" / "level_1.xml", ">7</width>", ">3000</width>"); },
       "location_1/level_1.xml",
       ": Level description: the board is 3000x7; a board has at most 32 columns and 128 rows"},
      {"a board of holes",
       [replace](const fs::path& src) {
         // Replaced in every cell, so none is left to play.
         replace(src / "location_1" / "level_1.xml", "<random_type>1</random_type>", "<unused>1</unused>");
       },
       "location_1/level_1.xml", ": no cell of the 7x7 board can be played (every cell is a hole or missing)"},
      {"a level without moves",
       [replace](const fs::path& src) {
         replace(src / "location_1" / "level_1.xml", "type=\"moves\" count=\"20\"", "type=\"moves\" count=\"-1\"");
       },
       "location_1/level_1.xml", ": the level gives -1 moves; it needs at least one"},
      {"a balance of two colours",
       [replace](const fs::path& src) {
         // Taking out two colours leaves two, one below the least a level needs.
         for (const char* colour : {"<green percent=\"25\"/>", "<yellow percent=\"25\"/>"})
           replace(src / "location_1" / "level_1.xml", colour, "");
       },
       "location_1/level_1.xml", ": the balance names 2 colours; a level needs at least 3"},
      {"a goal of an unknown type",
       [replace](const fs::path& src) {
         replace(src / "location_1" / "level_1.xml", "type=\"scores\"", "type=\"treasure\"");
       },
       "location_1/level_1.xml", ": the goal type \"treasure\" is unknown; no move can reach it"},
      {"a level file past the bound",
       [](const fs::path& src) {
         // Adds 1 << 20 (1048576) spaces behind the level. The expected message stops before the
         // size, so the test does not depend on the source's own length.
         std::ofstream(src / "location_2" / "level_10.json", std::ios::app) << std::string(1 << 20, ' ') << "\n{}";
       },
       "location_2/level_10.json", ": its level file is "},
      {"a source past the bound",
       [](const fs::path& src) { fs::resize_file(src / "location_1" / "level_3.xml", 5u << 20); },
       "location_1/level_3.xml", ": the source is 5242880 bytes; a source has at most 4 MiB"},
      {"more levels than a location holds",
       [](const fs::path& src) {
         // 2000 to 3000 is 1001 files, and with the location's own 8 that makes 1009. The files
         // hold no usable level, yet the count must be what the first error line reports.
         for (int n = 2000; n <= 3000; ++n)
           std::ofstream(src / "location_1" / ("level_" + std::to_string(n) + ".xml")) << "<level/>";
       },
       "location_1", ": 1009 levels; a location holds at most 1000"},
      {"a cut JSON level",
       [](const fs::path& src) { fs::resize_file(src / "location_2" / "level_10.json", 300); },
       "location_2/level_10.json", ": Level description: broken JSON at byte "},
      {"a level-kind entry that is no object",
       [](const fs::path& src) {
         std::ofstream(src / "location_2" / "location_details.json") << R"({"level_12_ab0": 3})";
       },
       "location_2/location_details.json", ": the entry \"level_12_ab0\" is not an object with a \"type\" text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const fs::path src = scratch.path / "src";
    // A fresh copy of the whole tree for each case, so that its one edit is the only thing wrong
    // and the real sources stay untouched.
    fs::copy(M3_TEST_LEVEL_SOURCES, src, fs::copy_options::recursive);
    c.edit(src);
    EXPECT_EQ(scratch.make(src, scratch.path / "out"), 1);
    const std::string first = scratch.err.substr(0, scratch.err.find('\n'));
    const std::string expected = "make_levels: " + (src / c.file).string() + c.message;
    // Compares only as much of the first line as the case gives, so an expected message may stop
    // before a byte position or a size.
    EXPECT_EQ(first.substr(0, expected.size()), expected) << first;
    // Nothing is written when any source is refused.
    EXPECT_FALSE(fs::exists(scratch.path / "out" / "locations_zip" / "location_1.zip"));
    // A fault in one location must hold back the other's bundle as well.
    EXPECT_FALSE(fs::exists(scratch.path / "out" / "locations_zip" / "location_2.zip"));
  }
}

TEST(MakeLevels, ACellOutsideTheBoardIsWarnedAboutWithTheLevelAndPlace) {
  Scratch scratch;
  const fs::path src = scratch.path / "src";
  fs::copy(M3_TEST_LEVEL_SOURCES, src, fs::copy_options::recursive);
  const fs::path level = src / "location_1" / "level_1.xml";
  std::string text = bytesOf(level);
  // With a length of 0, replace only inserts, here as the last cell of the schema. Row 9 is past
  // the board's 7 rows.
  text.replace(text.find("</schema>"), 0, "<cell><posX>0</posX><posY>9</posY><cfg><red>1</red></cfg></cell>");
  std::ofstream(level) << text;
  // The cell is only warned about: the tool still succeeds, and the warning arrives through the
  // error text.
  EXPECT_EQ(scratch.make(src, scratch.path / "out"), 0) << scratch.err;
  EXPECT_NE(scratch.err.find(level.string() + ": warning: Level 1: the cell at 0,9 lies outside the 7x7 board"),
            std::string::npos)
      << scratch.err;
}

}  // namespace
