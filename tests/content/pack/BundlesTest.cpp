// The demo pack's bundles at the loader catalogue's addresses: every library
// the built-in lists name opens, as its built-in copy and as its file, with
// the members the asset libraries read; and the list writer refuses what
// the loader could not read.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/pack/RunM3.h"
#include "display/support/LumenScene.h"
#include "display/text/BitmapFont.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/system/BuiltinResources.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"

namespace {

namespace fs = std::filesystem;
using foundation::Value;
using vantrel::loader::EmbedAssetWrapper;
using vantrel::loader::IAssetWrapper;
using vantrel::loader::ZipAssetWrapper;
using vantrel::loader::nativeLoaders::EmbedResourceManager;

// Both layouts the tests compare lie below this one folder: the files as the server serves them,
// and the Embed lists with the built-in copies.
const fs::path kPack = M3_TEST_CONTENT_DIR;

// Binary mode keeps every byte as stored, since the results are compared byte by byte and hashed.
// A path that does not open gives an empty string and no error, so a caller that needs the file
// has to check for that itself.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Value readJson(const fs::path& path) { return vantrel::misc::JsonCodec::jsonDecode(readFile(path)); }

// Works on its own copy, so the caller's list keeps its order. Both sides of a comparison go
// through here because the order of keys and archive members is not part of what is tested.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The resource folder and the manager are static and outlive a test, so both are set before each
// test and put back after it. The folder changes before the manager is reset, so that whatever the
// manager reads from then on comes from the new folder.
struct PackBundles : ::testing::Test {
  displaytest::LumenScene scene;
  void SetUp() override {
    host::system::BuiltinResources::setFolder(kPack.string());
    EmbedResourceManager::reset();
  }
  void TearDown() override {
    host::system::BuiltinResources::setFolder("");
    EmbedResourceManager::reset();
  }

  // The texture, never the placeholder of one that did not decode.
  std::shared_ptr<lumen::textures::LumenTexture> texture(const IAssetWrapper& bundle, const std::string& base) {
    // Filled by the callback and returned right after the call, so this relies on the loader
    // having run the callback by then. If it has not, the result stays null, which is why callers
    // assert the page before building an atlas on it.
    std::shared_ptr<lumen::textures::LumenTexture> result;
    vantrel::loader::TextureLoadHelper::loadTexture(bundle, base, [&](auto t) { result = std::move(t); });
    EXPECT_NE(result, vantrel::EmbedManager::getMissingTexture()) << base;
    return result;
  }
};

// Each library takes one of four ways through the loop: the manifest itself, a library without a
// served copy, a single file, or a zip compared member by member. The manifest has to be handled
// before the lookup in the manifest, because it does not list itself and would otherwise pass for
// a library that is only built in.
TEST_F(PackBundles, EveryBuiltInLibraryOpensAndMatchesItsFile) {
  const Value list = readJson(kPack / "Embed" / "embed_resources");
  const Value manifest = readJson(kPack / "static_files.json");
  ASSERT_TRUE(list.isMap());
  ASSERT_TRUE(manifest.isMap());
  std::vector<std::string> libraries = list.asMap().keys();
  for (const std::string& library : libraries) {
    SCOPED_TRACE(library);
    // Asserted because the lines below ask for the version, path and members of this library,
    // which mean nothing if the manager does not know it. The failure ends the whole test, not
    // only this round of the loop.
    ASSERT_TRUE(EmbedResourceManager::hasLib(library));
    // A fresh install holds the version the server lists: nothing to download.
    EXPECT_NE(EmbedResourceManager::getVersion(library), "");
    // The manifest is built in as the file the server serves.
    if (library == "static_files.json") {
      EXPECT_EQ(host::system::BuiltinResources::read(*EmbedResourceManager::getResourcePath(library)),
                readFile(kPack / library));
      continue;
    }
    // Built in only (the sound packs): the server has no copy to match.
    if (!manifest.has(library)) {
      EXPECT_FALSE(std::filesystem::exists(kPack / library));
      continue;
    }
    EXPECT_EQ(EmbedResourceManager::getVersion(library), manifest[library].toString());
    const std::string file = readFile(kPack / library);
    // A missing file reads as empty, so this is also the check that the served copy exists at all.
    ASSERT_FALSE(file.empty());
    // A single file has no member list: its one built-in resource must equal the served file byte
    // for byte.
    if (EmbedResourceManager::isFile(library)) {
      EXPECT_EQ(host::system::BuiltinResources::read(*EmbedResourceManager::getResourcePath(library)), file);
      continue;
    }
    // On the server the library is one archive, built in it is a set of loose resources. Both
    // wrappers answer the same calls, so the two forms can be compared directly.
    EmbedAssetWrapper builtIn(EmbedResourceManager::getLibData(library));
    ZipAssetWrapper zip(file);
    // Checked before the lists, so that an archive that does not open fails with its reason and
    // not with a puzzling difference in names.
    ASSERT_EQ(zip.openError(), "");
    // With equal name lists, the loop over the zip's members below covers the built-in ones as
    // well; without this check an extra built-in member would go unnoticed.
    ASSERT_EQ(sorted(builtIn.getFileList()), sorted(zip.getFileList()));
    for (const std::string& member : zip.getFileList()) {
      EXPECT_FALSE(member.ends_with(".mp3") || member.ends_with(".ogg")) << "zip bundles carry no sounds";
      EXPECT_EQ(builtIn.getBytes(member), zip.getBytes(member)) << member;
    }
  }
  // Every level pack and language archive of the pack ships built in.
  for (const char* folder : {"locations_zip", "locale"}) {
    // The loop above starts from the list and cannot see a file that the list leaves out. This one
    // starts from the folders, building the same "folder/name" key that the list uses.
    for (const auto& item : fs::directory_iterator(kPack / folder)) {
      const std::string library = std::string(folder) + "/" + item.path().filename().string();
      EXPECT_TRUE(std::count(libraries.begin(), libraries.end(), library)) << library;
    }
  }
}

// Checks five bundles in two texture formats, each as the zip and as the built-in copy, which
// makes twenty passes of the inner loop. Each pass loads the textures and builds the atlases and
// armatures, so a file that is present but does not fit its partner fails too.
TEST_F(PackBundles, GraphicsBundlesHoldWhatTheirAssetLibrariesRead) {
  struct Case {
    const char* library;  // with "{gpu_format}" to fill
    std::vector<std::pair<std::string, std::string>> atlases;  // base name, one region it holds
    bool single;         // "atlas.xml" instead of numbered atlases
    // Armatures that must build from the bundle's skeleton. An empty list also says something:
    // such a bundle must hold no skeleton file.
    std::vector<std::string> armatures;
  };
  const std::vector<Case> cases = {
      {"lumenLibs/common{gpu_format}.zip",
       {},
       false,
       {"winStar", "rewardBadge", "sparkle", "MainCharacter", "AntagonistCharacter", "BossIIProtagonistCharacter",
        "BossIIAntagonistCharacter", "FightGlow"}},
      {"lumenLibs/stateLoader{gpu_format}.zip", {}, false, {"loaderAnim"}},
      {"libs/Gfx{gpu_format}.zip", {{"atlas1", "stone_red"}, {"atlas2", "cellA"}}, false, {"red"}},
      {"lumenLibs/uiAtlas{gpu_format}.zip", {{"atlas1", "button_green"}}, false, {}},
      {"lumenLibs/dialogAtlas{gpu_format}.zip", {{"atlas", "dialog_back"}}, true, {}},
  };
  // The first value fills the placeholder with nothing and gives "lumenLibs/common.zip", the
  // second gives "lumenLibs/common_dxt.zip".
  for (const char* format : {"", "_dxt"}) {
    for (const Case& c : cases) {
      std::string library = c.library;
      // 12 is the length of "{gpu_format}". Every row must contain that text: without it find
      // returns npos and replace throws.
      library.replace(library.find("{gpu_format}"), 12, format);
      SCOPED_TRACE(library);
      ZipAssetWrapper zip(readFile(kPack / library));
      EmbedAssetWrapper builtIn(EmbedResourceManager::getLibData(library));
      for (const IAssetWrapper* bundle : {static_cast<const IAssetWrapper*>(&zip), static_cast<const IAssetWrapper*>(&builtIn)}) {
        // Checks absence as well as presence. "libs/Gfx" must have atlas1.xml and no atlas.xml,
        // the dialog atlas the reverse, and "lumenLibs/common", which has no atlases, neither of
        // them.
        EXPECT_EQ(bundle->hasFile("atlas1.xml"), !c.atlases.empty() && !c.single);
        EXPECT_EQ(bundle->hasFile("atlas.xml"), c.single);
        // The textures come in the form the build reads: PNG on mobile, DXT5 otherwise.
        const std::string textureExtension = std::string(format).empty() ? ".png" : ".atf";
        // The base name ties the pair together: "atlas1" stands for atlas1.xml and for atlas1.png
        // or atlas1.atf, depending on the format.
        for (const auto& [base, region] : c.atlases) {
          EXPECT_TRUE(bundle->hasFile(base + textureExtension)) << base;
          auto page = texture(*bundle, base);
          ASSERT_TRUE(page);
          lumen::textures::TextureAtlas atlas(page, bundle->getText(base + ".xml"));
          auto sub = atlas.getTexture(region);
          ASSERT_TRUE(sub) << base << " " << region;
          // A region can be found by name and still be empty, so its width is checked too.
          EXPECT_GT(sub->width(), 0);
          EXPECT_FALSE(atlas.getNames().empty());
        }
        // The continue goes on to the other copy of the same bundle, not to the next case.
        if (c.armatures.empty()) {
          EXPECT_FALSE(bundle->hasFile("skeleton.amf3"));
          continue;
        }
        ASSERT_TRUE(bundle->hasFile("texture" + textureExtension));
        auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
        // The wrapper hands out bytes as strings while the factory takes byte vectors, hence the
        // copies below.
        const std::string skeleton = bundle->getBytes("skeleton.amf3"), atlasData = bundle->getBytes("texture.amf3");
        factory->gfxParseFiles(std::vector<std::uint8_t>(skeleton.begin(), skeleton.end()),
                               std::vector<std::uint8_t>(atlasData.begin(), atlasData.end()), texture(*bundle, "texture"));
        // EXPECT and not ASSERT, so that every missing armature is named and the factory is still
        // disposed afterwards.
        for (const std::string& armature : c.armatures) EXPECT_TRUE(factory->buildFastArmature(armature)) << armature;
        factory->dispose();
      }
    }
  }
}

TEST_F(PackBundles, TheFontsBundleDescribesItsFontsOnTheFontsAtlas) {
  ZipAssetWrapper zip(readFile(kPack / "lumenLibs" / "fonts.zip"));
  auto page = texture(zip, "fontsAtlas");
  ASSERT_TRUE(page);
  lumen::textures::TextureAtlas atlas(page, zip.getText("fontsAtlas.xml"));
  // The region and the .fnt file have to carry the same font name.
  auto region = atlas.getTexture("DRAguSans-Bold");
  ASSERT_TRUE(region);
  lumen::text::BitmapFont font(region, zip.getText("DRAguSans-Bold.fnt"));
  EXPECT_TRUE(font.hasChars("Level 12: 3 stars!"));
  // A Cyrillic word, because a font with Latin glyphs alone would pass the line above.
  EXPECT_TRUE(font.hasChars("Уровень"));
  EXPECT_GT(font.size(), 0);
}

// make_resource_lists on a scratch pack: the exit code and what it wrote or said.
struct ListRun {
  // The value of std::system as it came back. On POSIX that is a wait status, where an exit code
  // of 1 shows as 256, so compare it with zero and nothing else.
  int code = 0;
  std::string errors;
};

// The version text of a file the list writer takes from its bytes.
std::string crc32Text(const std::string& bytes) {
  // Eight hex digits and the terminating null.
  char text[9];
  // The width of 8 keeps leading zeros, so 0xab12 becomes "0000ab12". The mask holds the value to
  // 32 bits where unsigned long is wider, so the text always fits the buffer.
  std::snprintf(text, sizeof text, "%08lx",
                crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())) & 0xffffffffUL);
  return text;
}

// Standard output is dropped and the error stream goes to a file inside the pack, which is read
// back once the command has ended. A failed cd gives a nonzero code as well.
ListRun runLists(const fs::path& pack, const std::string& arguments = "") {
  const fs::path errors = pack / "errors.txt";
  // Run in the pack, so that parts can be named by their file names.
  const std::string command = "cd " + pack.string() + " && " + std::string(M3_TEST_MAKE_RESOURCE_LISTS) + " " +
                              pack.string() + " " + arguments + " > /dev/null 2> " + errors.string();
  const int status = std::system(command.c_str());
  return {status, readFile(errors)};
}

// Each case must fail in three ways at once: a nonzero code, an error that names the culprit, and
// no built-in list written.
TEST(ResourceListWriter, RefusesWhatTheLoaderCouldNotRead) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // path below the pack, content
    const char* arguments;
    // A part of the expected error text, searched for anywhere in the output.
    const char* error;
  } cases[] = {
      {"listed twice",
       {{"a.json", R"({"x.txt": {}})"}, {"b.json", R"({"x.txt": {}})"}, {"x.txt", "x"}},
       "--part a.json --part b.json",
       "x.txt is listed twice: in a.json and b.json"},
      {"missing member",
       {{"a.json", R"({"b.zip": {"version": "1", "embed": {"resource_path": "B/", "files": {"one": "one", "two": "two"}}}})"},
        {"B/one", "1"}},
       "--part a.json",
       "b.zip: no built-in resource B/two for two"},
      {"nowhere", {{"a.json", R"({"gone.zip": {"version": "1"}})"}}, "--part a.json", "gone.zip is neither built in nor a file"},
      {"leaves the pack", {{"a.json", R"({"../up.zip": {}})"}}, "--part a.json", "is no library path"},
      {"damaged zip", {{"a.json", R"({"d.zip": {}})"}, {"d.zip", "not a zip"}}, "--part a.json", "d.zip: not a zip archive"},
      {"missing single file", {}, "--file absent.zip", "absent.zip has no version and no file"},
      {"not an object", {{"a.json", R"(["x"])"}}, "--part a.json", "a.json: not a JSON object"},
      {"the manifest listed", {{"static_files.json", "{}"}}, "--file static_files.json", "static_files.json is written here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m3test::Scratch pack("resource_lists");
    for (const auto& [path, content] : c.files) {
      // Needed for paths such as "B/one"; for a plain name the parent is the pack folder itself.
      fs::create_directories((pack.path / path).parent_path());
      // The stream is a temporary, closed at the end of the statement, so the content is on disk
      // before the tool runs.
      std::ofstream(pack.path / path, std::ios::binary) << content;
    }
    const ListRun run = runLists(pack.path, c.arguments);
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    // A refused run must not leave a list behind that a loader could pick up.
    EXPECT_FALSE(fs::exists(pack.path / "Embed" / "embed_resources"));
  }
}

// Three inputs cover the three outcomes: an entry with "embed" is built in only, an entry without
// it is served only, and a --file argument is both.
TEST(ResourceListWriter, SplitsBuiltInCopiesFromServedFiles) {
  m3test::Scratch pack("resource_lists_ok");
  fs::create_directories(pack.path / "S");
  fs::create_directories(pack.path / "levels");
  // A pack only built in (as sound packs are), a file only served, and a
  // single built-in file.
  std::ofstream(pack.path / "a.json")
      << R"({"sound/pack.zip": {"version": "7", "embed": {"resource_path": "S/", "files": {"hit.mp3": "hit"}}},)"
      << R"( "served.txt": {}})";
  // In "files" the key is the member's name and the value the resource below "resource_path", so
  // hit.mp3 is read from S/hit.
  std::ofstream(pack.path / "S" / "hit") << "sound";
  std::ofstream(pack.path / "served.txt") << "hello";
  std::ofstream(pack.path / "levels" / "one.txt") << "level";
  const ListRun run = runLists(pack.path, "--part a.json --file levels/one.txt");
  ASSERT_EQ(run.code, 0) << run.errors;
  const Value embed = readJson(pack.path / "Embed" / "embed_resources");
  const Value versions = readJson(pack.path / "Embed" / "static_files");
  const Value manifest = readJson(pack.path / "static_files.json");
  // served.txt is missing here because it has no built-in copy, while the manifest is there
  // although no argument named it.
  EXPECT_EQ(sorted(embed.asMap().keys()),
            (std::vector<std::string>{"levels/one.txt", "sound/pack.zip", "static_files.json"}));
  EXPECT_EQ(embed["sound/pack.zip"]["resource_path"].toString(), "S/");
  EXPECT_EQ(embed["levels/one.txt"]["type"].toString(), "file");
  // A version given in the part is kept as it is; served.txt gives none, so its version comes from
  // its bytes.
  EXPECT_EQ(versions["sound/pack.zip"].toString(), "7");
  EXPECT_FALSE(manifest.has("sound/pack.zip"));
  // CRC-32 of "hello".
  EXPECT_EQ(manifest["served.txt"].toString(), "3610a686");
  // This list holds the versions of built-in copies only.
  EXPECT_FALSE(versions.has("served.txt"));
  // Equal versions on both sides mark the built-in copy as current.
  EXPECT_EQ(manifest["levels/one.txt"].toString(), versions["levels/one.txt"].toString());
  // The manifest ships built in as written, and does not list itself.
  EXPECT_EQ(embed["static_files.json"]["type"].toString(), "file");
  EXPECT_EQ(embed["static_files.json"]["resource_path"].toString(), "static_files.json");
  EXPECT_EQ(versions["static_files.json"].toString(), crc32Text(readFile(pack.path / "static_files.json")));
  EXPECT_FALSE(manifest.has("static_files.json"));
}

}  // namespace
