// check_pool_config: checks the two pool configuration texts against the
// demo skeletons and installs them as built-in texts.
//
//   check_pool_config EMBED_SOURCE_DIR SKELETON_DIR OUT_DIR
//
// Every id of EMBED_SOURCE_DIR/graphicsConfigEffects.json and
// graphicsConfigStones.json must name an armature (and animations) that the
// skeletons in SKELETON_DIR hold, and every armature there must be named by
// some id. The board's atlas (the skeleton "Explosions") must hold every
// region the cell layers and their views draw. Only then are the texts
// copied to OUT_DIR/Embed/texts/, so a configuration or an atlas that lacks
// something stops the build (exit 1).
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/gfx/CellArt.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int usage(std::ostream& out, int code) {
  out << "usage: check_pool_config EMBED_SOURCE_DIR SKELETON_DIR OUT_DIR\n"
         "Checks the pool configuration texts against the skeletons and copies them\n"
         "to OUT_DIR/Embed/texts/. Exit 0 when every id builds, 1 when one does not,\n"
         "2 for bad arguments.\n";
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") return usage(std::cout, 0);
  if (argc != 4) return usage(std::cerr, 2);
  const fs::path embed = argv[1], skeletons = argv[2], out = fs::path(argv[3]) / "Embed" / "texts";
  host::headless::HeadlessEngine engine;  // atlas pictures and mesh sprites live in it
  try {
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(skeletons))
      if (entry.path().extension() == ".ske") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::set<std::string> armatures;
    for (const auto& name : names) {
      if (!factory->loadSkeletonFiles(skeletons.string(), name)) {
        std::cerr << "check_pool_config: cannot read skeleton " << name << "\n";
        return 1;
      }
      for (const auto& armature : factory->getSkeletonData(name)->armatureDataList()) armatures.insert(armature->name);
    }
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    vantrel::graphics::GraphicsFactory::init(library);

    pollek::graphics::PollekStoneAssets assets;
    vantrel::graphics::pools::PoolConfig config;
    const char* texts[] = {pollek::graphics::PollekStoneAssets::CONFIG_EFFECTS,
                           pollek::graphics::PollekStoneAssets::CONFIG_STONES};
    for (const char* text : texts) assets.appendConfig(config, readText(embed / (std::string(text) + ".json")));

    int problems = 0;
    std::set<std::string> named;
    for (const auto& id : config.ids()) {
      const auto* entry = config.find(id);
      const std::string armature =
          entry->armature.empty() ? std::string(vantrel::graphics::GraphicsFactory::ARMATURE_ID) : entry->armature;
      named.insert(armature);
      if (!armatures.count(armature)) {
        std::cerr << "check_pool_config: pool id " << id << " names the armature " << armature
                  << ", which no skeleton holds\n";
        ++problems;
      } else if (!vantrel::graphics::GraphicsFactory::createArmatureByConfig(id, *entry)) {
        std::cerr << "check_pool_config: pool id " << id << " cannot be built (an animation it lists is missing)\n";
        ++problems;
      }
    }
    // The hand belongs to the tutorial, not to the pools, and so do the help
    // dialog's previews ("_" and the preview's animation).
    for (const auto& armature : armatures)
      if (!named.count(armature) && armature != "HelperHand" && armature.rfind('_', 0) != 0) {
        std::cerr << "check_pool_config: the armature " << armature << " is in no pool configuration\n";
        ++problems;
      }
    // The cell layers' art.
    for (const auto& region : vantrel::graphics::gfx::CellArt::regionIds())
      if (!vantrel::graphics::GraphicsFactory::getRegionByName(region)) {
        std::cerr << "check_pool_config: the board atlas (skeleton "
                  << vantrel::graphics::GraphicsFactory::ARMATURE_ID << ") has no region " << region << "\n";
        ++problems;
      }
    // The board frame's pieces and the poster picture.
    std::vector<std::string> frameArt = pollek::graphics::layers::PollekkFieldBorder::regionIds();
    frameArt.push_back(vantrel::graphics::layers::PostersLayer::POSTER_REGION);
    for (const auto& region : frameArt)
      if (!vantrel::graphics::GraphicsFactory::getRegionByName(region)) {
        std::cerr << "check_pool_config: the board atlas (skeleton "
                  << vantrel::graphics::GraphicsFactory::ARMATURE_ID << ") has no region " << region << "\n";
        ++problems;
      }
    // The statics let go of the bundle before the process's own teardown.
    vantrel::graphics::GraphicsFactory::reset();
    if (problems) return 1;
    fs::create_directories(out);
    for (const char* text : texts) {
      const std::string file = std::string(text) + ".json";
      fs::copy_file(embed / file, out / file, fs::copy_options::overwrite_existing);
    }
    return 0;
  } catch (const std::exception& e) {
    vantrel::graphics::GraphicsFactory::reset();
    std::cerr << "check_pool_config: " << e.what() << "\n";
    return 1;
  }
}
