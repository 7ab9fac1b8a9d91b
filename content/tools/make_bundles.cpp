// make_bundles: packs the demo pack's graphics and font bundles.
//
//   make_bundles SOURCE_DIR OUT_DIR LIST_PART
//
// SOURCE_DIR is the content folder: bundles/*.rig (the common clips and heroes, the
// loading views' curtain and the UI and dialog atlases, drawn from their
// image lines), bundles/fonts.txt (the fonts baked into "fontsAtlas"), skeletons/Explosions.rig (the board's
// atlas). OUT_DIR must already hold the demo atlas (atlases/) and the demo
// skeletons (skeletons/). Every graphics bundle is written twice: with PNG
// textures (mobile builds) and with DXT5 textures in ATF files ("_dxt").
//
// Each bundle lands at OUT_DIR/<library path> as a zip, and as a built-in
// copy under OUT_DIR/Embed/bundles/<library path without ".zip">/, one file
// per member. LIST_PART lists both for make_resource_lists. Every zip and every built-in copy is opened again and compared
// member by member before the tool succeeds.
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlphaPixels.h"
#include "animation/objects/ObjectDataParserAmf.h"
#include "Dxt5Encoder.h"
#include "FontBaker.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/engine/Png.h"
#include "host/system/BuiltinResources.h"
#include "host/zlib/AmfCompressedInput.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"

#include "ToolFiles.h"

namespace fs = std::filesystem;
using foundation::Value;
using host::engine::Png;

namespace {

using content::readFile;
using content::writeFile;



std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

Png::Image decodePng(const fs::path& path) {
  const std::string bytes = readFile(path);
  auto image = Png::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!image) throw std::runtime_error(path.string() + ": not a PNG");
  return *image;
}

struct Region {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  bool rotated = false;
};

// A picture with its named regions: one atlas page.
struct Page {
  Png::Image image;
  std::vector<Region> regions;
};

Page pageFromSource(const contenttools::SourceNode& source) {
  const auto layout = contenttools::layoutAtlas(source);
  Page page;
  page.image = {layout.width, layout.height, contenttools::paintAtlas(layout)};
  for (const auto& place : layout.places) page.regions.push_back({place.name, place.x, place.y, place.width, place.height});
  if (page.regions.empty()) throw std::runtime_error("skeleton " + source.name + " has no image lines");
  return page;
}

std::string atlasXml(const Page& page, const std::string& imagePath) {
  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
  for (const Region& r : page.regions)
    x << "  <SubTexture name=\"" << r.name << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.width
      << "\" height=\"" << r.height << "\"" << (r.rotated ? " rotated=\"true\"" : "") << "/>\n";
  x << "</TextureAtlas>\n";
  return x.str();
}

int log2Exact(int side, const std::string& what) {
  int log = 0;
  while ((1 << log) < side) ++log;
  if ((1 << log) != side || side < 4) throw std::runtime_error(what + ": side " + std::to_string(side) +
                                                               " is not a power of two of at least 4");
  return log;
}

// The members of one bundle, by name.
using Members = std::map<std::string, std::string>;

// A texture with base name B: B.png, or B.atf holding DXT5 blocks.
void addTexture(Members& members, const std::string& base, const Png::Image& image, bool dxt) {
  if (!dxt) {
    members[base + ".png"] = asText(Png::encode(image));
    return;
  }
  const int lw = log2Exact(image.width, base), lh = log2Exact(image.height, base);
  members[base + ".atf"] = asText(display_content::writeAtfDxt5(
      display_content::encodeDxt5(image.rgba, image.width, image.height), lw, lh));
}

void addAtlas(Members& members, const std::string& base, const Page& page, bool dxt) {
  addTexture(members, base, page.image, dxt);
  members[base + ".xml"] = atlasXml(page, base + (dxt ? ".atf" : ".png"));
}

// Skeleton and atlas data with the atlas picture "texture".
struct Skeleton {
  std::string skeleton, atlas;
  Png::Image picture;
};

// Read back with the game's own readers first, so a broken source stops the
// build here.
Skeleton skeletonFromSource(const contenttools::SourceNode& source) {
  const auto layout = contenttools::layoutAtlas(source);
  const auto skeleton = contenttools::encodeSkeleton(source);
  const auto atlas = contenttools::encodeAtlas(source, layout);
  host::zlib::AmfCompressedInput skeletonInput(skeleton);
  rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(skeletonInput);
  host::zlib::AmfCompressedInput atlasInput(atlas);
  rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromInput(atlasInput);
  return {asText(skeleton), asText(atlas), {layout.width, layout.height, contenttools::paintAtlas(layout)}};
}

// A demo skeleton as make_skeletons wrote it.
Skeleton builtSkeleton(const fs::path& folder, const std::string& name) {
  return {readFile(folder / (name + ".ske")), readFile(folder / (name + ".atlas")), decodePng(folder / (name + ".png"))};
}

void addSkeleton(Members& members, const Skeleton& s, bool dxt) {
  members["skeleton.amf3"] = s.skeleton;
  members["texture.amf3"] = s.atlas;
  addTexture(members, "texture", s.picture, dxt);
}

// The fonts' pages side by side in "fontsAtlas", one region per font named
// after it, and each font's description "<name>.fnt".
Members fontBundle(const fs::path& specs) {
  constexpr int gap = 2;
  std::vector<display_content::BakedFont> fonts;
  for (const auto& spec : display_content::parseFontSpecs(readFile(specs))) fonts.push_back(display_content::bakeFont(spec));
  if (fonts.empty()) throw std::runtime_error(specs.string() + ": no fonts");
  Page page;
  int width = 0, height = 0;
  for (const auto& font : fonts) {
    page.regions.push_back({font.spec.output, width, 0, font.width, font.height});
    width += font.width + gap;
    height = std::max(height, font.height);
  }
  page.image = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  Members members;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const auto& font = fonts[i];
    const auto rgba = display_content::whiteWithAlpha(font.alpha);
    for (int y = 0; y < font.height; ++y)
      std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y) * font.width * 4, font.width * 4,
                  page.image.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * width + page.regions[i].x) * 4);
    if (members.count(font.spec.output + ".fnt")) throw std::runtime_error(specs.string() + ": two fonts named " + font.spec.output);
    members[font.spec.output + ".fnt"] = display_content::describeFont(font, "fontsAtlas.png");
  }
  addAtlas(members, "fontsAtlas", page, false);
  return members;
}

std::string crcText(const std::string& bytes) {
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  char text[9];
  std::snprintf(text, sizeof text, "%08lx", crc & 0xffffffffUL);
  return text;
}

// Writes the zip and the built-in copy of one library and checks both read
// back member by member; returns the library's entry of the list.
Value writeBundle(const fs::path& out, const std::string& library, const Members& members) {
  vantrel::location::LevelBundleWriter zip("");
  for (const auto& [name, bytes] : members) zip.addEntry(name, bytes);
  const std::string bytes = zip.bytes();
  writeFile(out / library, bytes);

  const std::string stem = library.substr(0, library.size() - 4);
  const std::string prefix = "Embed/bundles/" + stem + "/";
  Value files = Value::map();
  for (const auto& [name, content] : members) {
    writeFile(out / (prefix + name), content);
    files.set(name, Value(name));
  }
  Value embed = Value::map({{"resource_path", Value(prefix)}, {"files", files}});

  vantrel::loader::ZipAssetWrapper zipped(readFile(out / library));
  vantrel::loader::EmbedAssetWrapper builtIn(embed);
  if (zipped.getFileList().size() != members.size() || builtIn.getFileList().size() != members.size())
    throw std::runtime_error(library + ": the written copies do not list every member");
  for (const auto& [name, content] : members) {
    if (zipped.getBytes(name) != content) throw std::runtime_error(library + ": the zip reads " + name + " wrong");
    if (builtIn.getBytes(name) != content) throw std::runtime_error(library + ": the built-in copy reads " + name + " wrong");
  }
  std::cout << "make_bundles: " << library << " (" << members.size() << " members)\n";
  return Value::map({{"version", Value(crcText(bytes))}, {"embed", embed}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_bundles SOURCE_DIR OUT_DIR LIST_PART\n";
    return 2;
  }
  try {
    const fs::path source = argv[1], out = argv[2];
    // The built-in copies are checked through the resource store itself.
    host::system::BuiltinResources::setFolder(out.string());
    // The heroes beside the board have a file of their own, packed into the same library.
    contenttools::SourceNode commonSource = contenttools::readRigSourceFile((source / "bundles" / "common.rig").string());
    for (auto& node : contenttools::readRigSourceFile((source / "bundles" / "commonHeroes.rig").string()).children)
      commonSource.children.push_back(std::move(node));
    // The tutorial's pointing hand is a "COMMON" clip too.
    for (auto& node : contenttools::readRigSourceFile((source / "skeletons" / "HelperHand.rig").string()).children)
      commonSource.children.push_back(std::move(node));
    // So is the swirl over a shuffled board.
    for (auto& node : contenttools::readRigSourceFile((source / "bundles" / "commonShuffle.rig").string()).children)
      commonSource.children.push_back(std::move(node));
    // And the vehicles of the transport transitions.
    for (auto& node : contenttools::readRigSourceFile((source / "bundles" / "commonTransitions.rig").string()).children)
      commonSource.children.push_back(std::move(node));
    // And the title's sword booster.
    for (auto& node : contenttools::readRigSourceFile((source / "bundles" / "commonEffects.rig").string()).children)
      commonSource.children.push_back(std::move(node));
    const auto common = skeletonFromSource(commonSource);
    const auto curtain =
        skeletonFromSource(contenttools::readRigSourceFile((source / "bundles" / "stateLoader.rig").string()));
    const auto ui = pageFromSource(contenttools::readRigSourceFile((source / "bundles" / "uiAtlas.rig").string()));
    const auto dialog = pageFromSource(contenttools::readRigSourceFile((source / "bundles" / "dialogAtlas.rig").string()));
    const auto board = pageFromSource(contenttools::readRigSourceFile((source / "skeletons" / "Explosions.rig").string()));
    const auto stones = builtSkeleton(out / "skeletons", "stones");
    Page demo;
    demo.image = decodePng(out / "atlases" / "demo_atlas.png");
    {
      // The demo atlas's regions, as make_demo_atlas listed them.
      pugi::xml_document xml;
      const std::string text = readFile(out / "atlases" / "demo_atlas.xml");
      if (!xml.load_string(text.c_str())) throw std::runtime_error("atlases/demo_atlas.xml: not XML");
      for (const auto& sub : xml.child("TextureAtlas").children("SubTexture"))
        demo.regions.push_back({sub.attribute("name").as_string(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                                sub.attribute("width").as_int(), sub.attribute("height").as_int(),
                                sub.attribute("rotated").as_bool()});
      if (demo.regions.empty()) throw std::runtime_error("atlases/demo_atlas.xml: no regions");
    }

    Value list = Value::map();
    for (const bool dxt : {false, true}) {
      const std::string suffix = dxt ? "_dxt" : "";
      Members members;
      addSkeleton(members, common, dxt);
      list.set("lumenLibs/common" + suffix + ".zip", writeBundle(out, "lumenLibs/common" + suffix + ".zip", members));

      members.clear();
      addSkeleton(members, curtain, dxt);
      list.set("lumenLibs/stateLoader" + suffix + ".zip",
               writeBundle(out, "lumenLibs/stateLoader" + suffix + ".zip", members));

      members.clear();
      addAtlas(members, "atlas1", demo, dxt);
      addAtlas(members, "atlas2", board, dxt);
      addSkeleton(members, stones, dxt);
      list.set("libs/Gfx" + suffix + ".zip", writeBundle(out, "libs/Gfx" + suffix + ".zip", members));

      members.clear();
      addAtlas(members, "atlas1", ui, dxt);
      list.set("lumenLibs/uiAtlas" + suffix + ".zip", writeBundle(out, "lumenLibs/uiAtlas" + suffix + ".zip", members));

      members.clear();
      addAtlas(members, "atlas", dialog, dxt);
      list.set("lumenLibs/dialogAtlas" + suffix + ".zip",
               writeBundle(out, "lumenLibs/dialogAtlas" + suffix + ".zip", members));
    }
    list.set("lumenLibs/fonts.zip", writeBundle(out, "lumenLibs/fonts.zip", fontBundle(source / "bundles" / "fonts.txt")));

    const auto text = vantrel::misc::JsonCodec::jsonEncode(list);
    if (!text) throw std::runtime_error("cannot write the bundle list");
    writeFile(argv[3], *text);
  } catch (const std::exception& e) {
    std::cerr << "make_bundles: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
