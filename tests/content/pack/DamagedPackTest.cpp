// Damaged and unusual copies of the demo pack, built here from the demo
// level sources: every kind of content that cannot be played is refused by
// name, with its reason, and nothing else of the pack is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#include "apps/m3/ContentPack.h"
#include "foundation/Cc.h"
#include "foundation/MemoryLog.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;

// A file that cannot be opened comes back as an empty string.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The search goes on behind the inserted text, so a replacement may contain what it replaces. The
// "every cell null" case needs this: it turns "cfg": { into "cfg": {"isNull": 1, and would
// otherwise never end. A text without a match stays as it is, with no error.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Location id -> file name -> text: the demo sources, ready to be damaged.
using Sources = std::map<int, std::map<std::string, std::string>>;

// Reads every location folder afresh, so each test has its own texts to change.
Sources demoSources() {
  Sources sources;
  for (const auto& folder : fs::directory_iterator(M3_TEST_LEVEL_SOURCES)) {
    // Skips the nine characters of "location_", so "location_12" gives 12. A folder whose name has
    // no number there makes stoi throw.
    const int id = std::stoi(folder.path().filename().string().substr(9));
    for (const auto& file : fs::directory_iterator(folder.path()))
      sources[id][file.path().filename().string()] = bytesOf(file.path());
  }
  return sources;
}

// The stored form of a source, as the pack writer keeps it.
std::string body(const std::string& name, const std::string& text) {
  // JSON levels are stored as written; only XML is rewritten below.
  if (!name.ends_with(".xml")) return text;
  pugi::xml_document doc;
  // XML that does not parse is passed on untouched, so the damage reaches the reader under test
  // and does not stop here.
  if (!doc.load_string(text.c_str())) return text;
  std::ostringstream out;
  // Raw output without indentation or declaration.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

// A pack folder removed at the end of the test.
struct Pack {
  // The folder is named after the process and each new pack clears it, so a process can have only
  // one Pack alive at a time. The loops below keep to this by making it inside the loop body.
  explicit Pack(const Sources& sources)
      : dir(fs::temp_directory_path() / ("m3_damaged_pack_" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir / "locations_zip");
    for (const auto& [id, files] : sources) {
      vantrel::location::LevelBundleWriter writer{std::string(vantrel::location::LevelsManager::DEFAULT_LEVEL_SALT)};
      for (const auto& [name, text] : files) {
        // The description has no level number, so it is stored under its own name and never
        // reaches the number parsing below.
        if (name == vantrel::location::LevelsManager::DESCRIPTION_FILE_NAME) {
          writer.addEntry(name, text);
          continue;
        }
        // Skips the six characters of "level_"; stoi then stops at the dot, so "level_10.json"
        // gives 10.
        const int level = std::stoi(name.substr(6));
        writer.addLevel(level, 0, body(name, text));
      }
      // EXPECT, because ASSERT cannot be used in a constructor.
      EXPECT_TRUE(writer.save(bundle(id).string()));
    }
  }
  ~Pack() { fs::remove_all(dir); }
  // Also used by the tests to reach a written bundle and damage it.
  fs::path bundle(int id) const { return dir / "locations_zip" / ("location_" + std::to_string(id) + ".zip"); }

  fs::path dir;
};

// What one run of the command line gave, taken from its return value and its two streams.
struct Outcome {
  int code;
  std::string out;
  std::string firstError;  // the first line of the error stream
};

// Runs the command line inside this process with both streams caught, so messages can be compared
// without starting a program.
Outcome m3(const fs::path& pack, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = Cli(pack.string(), out, err).run(args);
  std::string line = err.str();
  // Without a newline find returns npos and the whole text is kept, so a run without errors gives
  // an empty line.
  line = line.substr(0, line.find('\n'));
  return {code, out.str(), line};
}

// Level 10 of the demo pack is its JSON level.
std::string& level10(Sources& s) { return s[2]["level_10.json"]; }
// The sources must already hold this file: the map would otherwise add an empty text, and the
// edits would find nothing to change.
std::string& level1(Sources& s) { return s[1]["level_1.xml"]; }

// A JSON level of the given size, every cell a random stone, from level 10;
// its active area is the board up to 12 by 12 unless given.
std::string jsonBoard(const std::string& demo, int width, int height, int activeWidth = 0, int activeHeight = 0) {
  // 0 stands for "not given". A 32 by 128 board then gets an active area of 12 by 12, while a 7 by
  // 7 board is active as a whole.
  if (activeWidth == 0) activeWidth = std::min(width, 12);
  if (activeHeight == 0) activeHeight = std::min(height, 12);
  // One entry for each place, row by row, with a comma before every entry but the first, since
  // JSON allows none after the last.
  std::string cells;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      cells += std::string(cells.empty() ? "" : ",") + "{\"x\":" + std::to_string(x) + ",\"y\":" +
               std::to_string(y) + ",\"cfg\":{\"random_type\":1}}";
  const std::string size = std::to_string(width) + ", \"height\": " + std::to_string(height);
  // Only the part from "schema" up to "balance" is replaced, so the goals, balance and other
  // settings stay those of the demo level. This needs "balance" to come after "schema" in the
  // source.
  const std::size_t from = demo.find("\"schema\"");
  const std::size_t to = demo.find("\"balance\"");
  return demo.substr(0, from) + "\"schema\": {\"width\": " + size + ", \"activeWidth\": " +
         std::to_string(activeWidth) + ", \"activeHeight\": " + std::to_string(activeHeight) + ", \"cells\": [" + cells +
         "]},\n  " + demo.substr(to);
}

// Each row changes the source texts, writes them as a pack, may then damage the written files, and
// runs one command. The exit code and the first error line must match exactly, so a changed
// message needs its row changed here as well.
TEST(DamagedPack, EachKindOfBadContentIsRefusedByNameWithItsReason) {
  const Sources demo = demoSources();
  const std::string json = demo.at(2).at("level_10.json");
  // Where the reader stops: the end of a cut text, the bracket past the depth bound.
  const std::size_t cut = json.find("\"cells\": [") + 10;
  // Takes the place of the level's opening brace. That object is the first level of nesting, so
  // with a bound of 512 the 512th bracket is the one too many. Nine characters stand before the
  // brackets, which puts it at byte 9 + 511 = 520.
  const std::string deepOpen = "{\"deep\": " + std::string(600, '[');

  struct Case {
    const char* name;
    // Runs before the pack is written, for damage inside a level or in the set of files. The
    // writer still makes a proper bundle of it.
    std::function<void(Sources&)> edit;
    // Runs after the writing, for damage to the bundle file itself.
    std::function<void(const Pack&)> damage;  // on the written pack
    std::vector<std::string> args;
    // Not every row is a refusal: a bad level-kind table gives OK and a warning as its first error
    // line.
    int code;
    std::string firstError;
  };
  // Stand in for the step a row does not use, so the loop can call both without a check.
  auto none = [](Sources&) {};
  auto intact = [](const Pack&) {};
  // The same ending for three rows. It names the bounds on both sides, whichever of them was
  // passed.
  const std::string limit = "; a board has at most 32 columns and 128 rows";
  // The last row is the counterpart to the size errors: a board of exactly 32 by 128 must be shown
  // with no error line. In the overlap row, one stray level 100 stretches location 1 to the range
  // 1 to 100, so it is location 2 with its levels 9 to 12 that gets refused.
  const std::vector<Case> cases{
      {"a board thousands of columns wide",
       [](Sources& s) { replaceAll(level1(s), ">7</width>", ">3000</width>"); }, intact, {"board", "1"}, Cli::FAILED,
       "m3: level 1: Level description: the board is 3000x7" + limit},
      {"a board of 100000 by 100000",
       [](Sources& s) {
         // Ten thousand million cells, more than a 32-bit number can count. The message must still
         // give both sides as they were written.
         replaceAll(level1(s), ">7</width>", ">100000</width>");
         replaceAll(level1(s), ">7</height>", ">100000</height>");
       },
       intact, {"board", "1"}, Cli::FAILED, "m3: level 1: Level description: the board is 100000x100000" + limit},
      {"a JSON board too tall", [](Sources& s) { replaceAll(level10(s), "\"height\": 7", "\"height\": 1025"); }, intact,
       {"board", "10"}, Cli::FAILED, "m3: level 10: Level description: the board is 7x1025" + limit},
      {"no columns", [](Sources& s) { replaceAll(level1(s), "<width>7</width>", "<width>0</width>"); }, intact,
       {"board", "1"}, Cli::FAILED, "m3: level 1: the board is 0x7; it needs at least one column and one row"},
      {"a negative height", [](Sources& s) { replaceAll(level10(s), "\"height\": 7", "\"height\": -3"); }, intact,
       {"levels"}, Cli::FAILED, "m3: level 10: the board is 7x-3; it needs at least one column and one row"},
      {"every cell a hole",
       [](Sources& s) { replaceAll(level1(s), "<random_type>1</random_type>", "<unused>1</unused>"); }, intact,
       {"board", "1"}, Cli::FAILED,
       "m3: level 1: no cell of the 7x7 board can be played (every cell is a hole or missing)"},
      {"every cell null", [](Sources& s) { replaceAll(level10(s), "\"cfg\": {", "\"cfg\": {\"isNull\": 1, "); }, intact,
       {"board", "10"}, Cli::FAILED,
       "m3: level 10: no cell of the 7x7 board can be played (every cell is a hole or missing)"},
      {"a balance without colours",
       [](Sources& s) {
         // Takes out all four colours of the level, which leaves the balance element there but
         // with nothing to generate from.
         for (const char* colour : {"red", "blue", "green", "yellow"})
           replaceAll(level1(s), std::string("<") + colour + " percent=\"25\"/>", "");
       },
       intact, {"levels"}, Cli::FAILED, "m3: level 1: the balance names no colour to generate stones from"},
      {"a cut JSON level", [cut](Sources& s) { level10(s).resize(cut); }, intact, {"board", "10"}, Cli::FAILED,
       "m3: level 10: Level description: broken JSON at byte " + std::to_string(cut) + " (the text ends there)"},
      {"a JSON level nested too deep", [deepOpen](Sources& s) { level10(s).replace(0, 1, deepOpen); }, intact,
       {"board", "10"}, Cli::FAILED,
       "m3: level 10: Level description: the JSON text nests deeper than 512 levels, at byte " +
           std::to_string(deepOpen.size() - 600 + 511) + ": \"" + std::string(20, '[') + "\""},
      {"a JSON width in words", [](Sources& s) { replaceAll(level10(s), "\"width\": 7", "\"width\": \"seven\""); },
       intact, {"board", "10"}, Cli::FAILED, "m3: level 10: Level description: \"width\" must be a number"},
      {"a JSON height of null", [](Sources& s) { replaceAll(level10(s), "\"height\": 7", "\"height\": null"); },
       intact, {"levels"}, Cli::FAILED, "m3: level 10: Level description: \"height\" must be a number"},
      {"a cut bundle, asked for its level", none,
       [](const Pack& p) { fs::resize_file(p.bundle(2), 100); }, {"board", "10"}, Cli::FAILED,
       "m3: level 10 is not in the demo pack's readable bundles; locations_zip/location_2.zip is not a zip archive "
       "(truncated, or no bundle at all)"},
      {"a cut bundle, in the listing", none, [](const Pack& p) { fs::resize_file(p.bundle(2), 100); }, {"levels"},
       Cli::FAILED, "m3: locations_zip/location_2.zip is not a zip archive (truncated, or no bundle at all)"},
      {"an empty bundle", none, [](const Pack& p) { fs::resize_file(p.bundle(2), 0); }, {"levels"}, Cli::FAILED,
       "m3: locations_zip/location_2.zip is empty"},
      {"a garbage bundle", none, [](const Pack& p) { std::ofstream(p.bundle(2)) << "PK but no zip at all"; },
       {"board", "9"}, Cli::FAILED,
       "m3: level 9 is not in the demo pack's readable bundles; locations_zip/location_2.zip is not a zip archive "
       "(truncated, or no bundle at all)"},
      {"a folder where a bundle should be", none,
       [](const Pack& p) {
         // The file has to go first, because a folder cannot be created where a file of that name
         // stands.
         fs::remove(p.bundle(2));
         fs::create_directory(p.bundle(2));
       },
       {"levels"}, Cli::FAILED, "m3: locations_zip/location_2.zip is not a file"},
      {"a stray level number that covers another location",
       [](Sources& s) { s[1]["level_100.xml"] = s[1]["level_1.xml"]; }, intact, {"levels"}, Cli::FAILED,
       "m3: locations_zip/location_2.zip holds levels 9 to 12, which overlap location 1's levels 1 to 100"},
      {"a level-kind table that is no JSON object",
       [](Sources& s) { s[2]["location_details.json"] = "[\"level_12_ab0\"]"; }, intact, {"levels"}, Cli::OK,
       "m3: warning: locations_zip/location_2.zip: location_details.json is not a JSON object; its level kinds are "
       "ignored"},
      {"a level-kind table of the wrong shape",
       [](Sources& s) { s[2]["location_details.json"] = "{\"level_12_ab0\": \"hard\"}"; }, intact, {"board", "12"},
       Cli::OK,
       "m3: warning: locations_zip/location_2.zip: location_details.json: the entry \"level_12_ab0\" is not an "
       "object with a \"type\" text; it is ignored"},
      {"no moves", [](Sources& s) { replaceAll(level1(s), "type=\"moves\" count=\"20\"", "type=\"moves\" count=\"0\""); },
       intact, {"play", "1", "--quiet"}, Cli::FAILED, "m3: level 1: the level gives 0 moves; it needs at least one"},
      {"moves that are no number",
       [](Sources& s) { replaceAll(level1(s), "type=\"moves\" count=\"20\"", "type=\"moves\" count=\"NaN\""); },
       intact, {"levels"}, Cli::FAILED, "m3: level 1: the level gives 0 moves; it needs at least one"},
      {"no moves goal", [](Sources& s) { replaceAll(level10(s), "\"type\": \"moves\"", "\"type\": \"scores\""); },
       intact, {"play", "10", "--quiet"}, Cli::FAILED,
       "m3: level 10: the level gives no moves (it has no \"moves\" goal)"},
      {"no goal besides the moves",
       [](Sources& s) { replaceAll(level1(s), "<requirement type=\"scores\" count=\"1000\"/>", ""); }, intact,
       {"play", "1", "--quiet"}, Cli::FAILED, "m3: level 1: the level has no goal besides its moves"},
      {"a goal of an unknown type",
       [](Sources& s) { replaceAll(level1(s), "type=\"scores\"", "type=\"treasure\""); }, intact,
       {"play", "1", "--quiet"}, Cli::FAILED,
       "m3: level 1: the goal type \"treasure\" is unknown; no move can reach it"},
      {"a goal colour the balance never makes",
       [](Sources& s) { replaceAll(s[1]["level_2.xml"], "stone=\"red\"", "stone=\"purple\""); }, intact,
       {"levels"}, Cli::FAILED, "m3: level 2: the goal stone \"purple\" is a colour the balance never makes"},
      {"two colours",
       [](Sources& s) {
         // Takes two of the four colours out; red and blue remain, one short of the three a level
         // needs.
         for (const char* colour : {"green", "yellow"})
           replaceAll(level1(s), std::string("<") + colour + " percent=\"25\"/>", "");
       },
       intact, {"levels"}, Cli::FAILED, "m3: level 1: the balance names 2 colours; a level needs at least 3"},
      {"an active area without columns",
       [](Sources& s) { replaceAll(level1(s), "<activeWidth>7</activeWidth>", "<activeWidth>0</activeWidth>"); },
       intact, {"play", "1", "--quiet"}, Cli::FAILED,
       "m3: level 1: the active area is 0x7; it needs at least one column and one row"},
      {"an active area past the bound", [](Sources& s) { level10(s) = jsonBoard(level10(s), 16, 16, 16, 16); },
       intact, {"play", "10", "--quiet"}, Cli::FAILED,
       "m3: level 10: the active area is 16x16; an active area has at most 12 columns and 12 rows"},
      {"the largest board", [](Sources& s) { level10(s) = jsonBoard(level10(s), 32, 128); }, intact,
       {"board", "10", "--seed", "4"}, Cli::OK, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row, so no edit carries over to the next.
    Sources sources = demo;
    c.edit(sources);
    // Destroyed at the end of the round, which removes the folder before the next row writes to
    // the same path.
    Pack pack(sources);
    c.damage(pack);
    // The damage is done by now; the command line is built anew for each run and so sees only the
    // pack on disk.
    const Outcome run = m3(pack.dir, c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.firstError, c.firstError);
  }
}

// These rows are about size, not form: the texts are valid, but there is too much of them. The
// message must name the bound that was passed, and the file or level it was found in.
TEST(DamagedPack, InputPastTheReadersBoundsIsRefusedWithTheFileAndTheLimit) {
  const Sources demo = demoSources();
  // Blanks pack small: a bundle of some kilobytes that claims more than a level may hold.
  const std::string padding = "\"pad\": \"" + std::string(vantrel::location::LevelsManager::MAX_LEVEL_BYTES, ' ') + "\", ";
  // The size the reader must report: the check value in front, the JSON text as stored, and the
  // padding. The padding alone is 11 bytes over the bound, from its key, quotes and comma, so the
  // level is too large whatever the demo text measures.
  const std::size_t padded = vantrel::location::LevelsManager::CHECK_VALUE_LENGTH +
                             body("level_10.json", demo.at(2).at("level_10.json")).size() + padding.size();
  std::string goals;
  // The two goals of the demo level bring the 65 to the 67 in the message. Each ends in a comma so
  // that the run can go in right behind the opening bracket, before the existing goals.
  for (int i = 0; i < 65; ++i) goals += R"({"type": "scores", "count": 10}, )";

  struct Case {
    const char* name;
    std::function<void(Sources&)> edit;
    std::function<void(const Pack&)> damage;
    std::vector<std::string> args;
    std::string firstError;
  };
  auto none = [](Sources&) {};
  auto intact = [](const Pack&) {};
  // The first row puts its padding behind the opening brace, so the JSON stays valid and only its
  // size is wrong. The last row stretches a bundle to one byte over 64 MiB: 64 * 1024 * 1024 + 1 =
  // 67108865.
  const std::vector<Case> cases{
      {"a level file past the bound", [&](Sources& s) { level10(s).insert(1, padding); }, intact,
       {"play", "10", "--quiet"},
       "m3: level 10: locations_zip/location_2.zip: level_10_ab0.xml is " + std::to_string(padded) +
           " bytes; a level file has at most 1 MiB"},
      {"more goals than a level may list",
       [&](Sources& s) { level10(s).insert(level10(s).find("\"requirements\": [") + 17, goals); }, intact,
       {"levels"}, "m3: level 10: Level description: the level lists 67 goals; a level has at most 64"},
      {"a bundle of more levels than a bundle holds",
       [](Sources& s) {
         // Both ends count, so this makes 1001 levels, one more than a bundle may hold.
         for (int n = 2000; n <= 3000; ++n) s[20]["level_" + std::to_string(n) + ".xml"] = s[1]["level_1.xml"];
       },
       intact, {"levels"}, "m3: locations_zip/location_20.zip holds 1001 levels; a bundle holds at most 1000"},
      {"a bundle file past the bound", none,
       [](const Pack& p) { fs::resize_file(p.bundle(2), m3::ContentPack::MAX_BUNDLE_BYTES + 1); }, {"levels"},
       "m3: locations_zip/location_2.zip is 67108865 bytes; a bundle has at most 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sources sources = demo;
    c.edit(sources);
    Pack pack(sources);
    c.damage(pack);
    const Outcome run = m3(pack.dir, c.args);
    // Every row here is a refusal, so the rows carry no code of their own.
    EXPECT_EQ(run.code, Cli::FAILED);
    EXPECT_EQ(run.firstError, c.firstError);
    // The rest of the pack is still listed.
    if (c.args.front() == "levels") {
      // The spaces belong to the search text: they are the columns of the listing. Only the
      // "levels" command prints it, so the rows that play a level are left out.
      EXPECT_NE(run.out.find("    1         1  normal"), std::string::npos) << run.out;
    }
  }
}

// Two kinds of damage at once. A level that cannot be played keeps its line in the listing but is
// not counted, while a broken bundle drops out with its levels and its location.
TEST(DamagedPack, TheListingCountsOnlyReadableLevelsAndShowsTheRest) {
  Sources sources = demoSources();
  // With every cell a hole, level 1 has nothing to play, though its bundle is sound.
  replaceAll(level1(sources), "<random_type>1</random_type>", "<unused>1</unused>");
  Pack pack(sources);
  // Overwrites the written bundle, so location 3 is lost as a whole.
  std::ofstream(pack.bundle(3)) << "not a zip";
  const Outcome run = m3(pack.dir, {"levels"});
  EXPECT_EQ(run.code, Cli::FAILED);
  // Every level but the unreadable one, without the damaged bundle's.
  int readable = -1;
  // Counted from the sources and not written as numbers, so the test holds when demo levels are
  // added.
  int locations = 0;
  for (const auto& [id, files] : sources) {
    // The broken bundle adds neither levels nor a location to the totals.
    if (id == 3) continue;
    ++locations;
    // The prefix leaves out the location description, which lies among the level files but is no
    // level.
    for (const auto& [name, bytes] : files) readable += name.starts_with("level_") ? 1 : 0;
  }
  const std::string listed =
      "Demo pack: " + std::to_string(readable) + " levels in " + std::to_string(locations) + " locations";
  EXPECT_NE(run.out.find(listed), std::string::npos) << run.out;
  // Location 1 stays in the listing with its other levels, as the line for level 2 below shows.
  EXPECT_NE(run.out.find("    1         1  unreadable\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    2         1  normal"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("   12         2  hard"), std::string::npos) << run.out;
  // Without a command m3 plays level 1, which this pack cannot read.
  const Outcome play = m3(pack.dir, {"--quiet"});
  EXPECT_EQ(play.code, Cli::FAILED);
  // Only the start is compared: what matters here is that the failure names level 1.
  EXPECT_TRUE(play.firstError.starts_with("m3: level 1: ")) << play.firstError;
}

// Stray cells are not a reason to refuse a level: the board is still shown, and each stray cell
// leaves a log line with the level number and its place.
TEST(DamagedPack, CellsOutsideTheBoardOrListedTwiceAreLoggedWithTheLevelAndPlace) {
  Sources sources = demoSources();
  std::string& text = level1(sources);
  // A second entry for 3,2, a place inside the 7 by 7 board that the demo level already fills.
  const std::string cell = "<cell><posX>3</posX><posY>2</posY><cfg><random_type>1</random_type></cfg></cell>";
  // A replaced length of 0 makes this an insertion, just before the end of the schema. Columns run
  // from 0 to 6, so posX 7 is the first place outside.
  text.replace(text.find("</schema>"), 0,
               cell + "<cell><posX>7</posX><posY>0</posY><cfg><random_type>1</random_type></cfg></cell>");
  Pack pack(sources);
  foundation::MemoryLog log;
  // The sink is global and points to a local object, so it is taken off again right after the run,
  // before any check and before the log goes out of scope.
  Cc::setLogSink(&log);
  const Outcome run = m3(pack.dir, {"board", "1", "--seed", "3"});
  Cc::setLogSink(nullptr);
  EXPECT_EQ(run.code, Cli::OK);
  // Joined into one text, so the checks depend neither on the order of the lines nor on others
  // between them, and a failure prints the whole log.
  std::string lines;
  for (const std::string& line : log.lines()) lines += line + "\n";
  EXPECT_NE(lines.find("Level 1: the cell at 3,2 is listed twice"), std::string::npos) << lines;
  EXPECT_NE(lines.find("Level 1: the cell at 7,0 lies outside the 7x7 board; it is ignored"), std::string::npos)
      << lines;
}

}  // namespace
