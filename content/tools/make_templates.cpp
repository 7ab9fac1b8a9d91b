// Packs the demo UI templates into their template libraries.
//
//   make_templates SOURCE_DIR OUT_DIR
//
// Every SOURCE_DIR/templates/<library>/*.json becomes a member of
// OUT_DIR/lumenLibs/<library>.zip. Each template is parsed as the game parses
// it, and every texture it names must be a region of the library's atlas
// source (bundles/dialogAtlas.rig for the dialogs, bundles/uiAtlas.rig for the
// screens), so a broken layout fails the build instead of the screen.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/TemplateLayer.h"

#include "ToolFiles.h"

namespace fs = std::filesystem;

namespace {

using content::readFile;

// The faces the demo templates use: the bundle's bitmap font and the
// display list's dynamic one.
class DemoFonts : public vantrel::ui::BitmapFontsManager {
 public:
  void initFontsConfigs() override {
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("DRAguSans-Bold", "DRAguSans-Bold", 18));
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("FallbackFont", "Dynamic", 18));
  }
};


// The region names of a rig atlas source: its "image <name> ..." lines.
std::set<std::string> atlasRegions(const fs::path& rig) {
  std::set<std::string> names;
  std::istringstream lines(readFile(rig));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, name;
    if (words >> word >> name && word == "image") names.insert(name);
  }
  return names;
}

void checkTextures(const vantrel::ui::constructor::TemplateLayerList* layers, const std::set<std::string>& regions,
                   const std::string& file) {
  if (!layers) return;
  for (const auto& layer : *layers) {
    if (layer->type == vantrel::ui::constructor::TemplateLayer::TYPE_IMAGE && !regions.count(layer->textureName))
      throw std::runtime_error(file + ": no region " + layer->textureName + " in the atlas");
    checkTextures(layer->layers.get(), regions, file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_templates SOURCE_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const fs::path source = argv[1], out = argv[2];
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<DemoFonts>());
    const std::map<std::string, std::string> atlases = {{"allDialogLumen", "dialogAtlas.rig"},
                                                        {"gameFieldUI", "uiAtlas.rig"}};
    for (const auto& [library, atlas] : atlases) {
      const std::set<std::string> regions = atlasRegions(source / "bundles" / atlas);
      std::map<std::string, std::string> members;
      for (const auto& entry : fs::directory_iterator(source / "templates" / library))
        if (entry.path().extension() == ".json") members[entry.path().filename().string()] = readFile(entry.path());
      if (members.empty()) throw std::runtime_error(library + ": no templates");
      vantrel::location::LevelBundleWriter zip("");
      for (const auto& [name, text] : members) {
        vantrel::ui::constructor::TemplateData parsed("lumenLibs/" + library + ".zip", name);
        parsed.initilizeFromJson(text);
        checkTextures(&parsed.layers, regions, library + "/" + name);
        zip.addEntry(name, text);
      }
      const std::string bytes = zip.bytes();
      const fs::path target = out / "lumenLibs" / (library + ".zip");
      fs::create_directories(target.parent_path());
      std::ofstream(target, std::ios::binary) << bytes;
      vantrel::loader::ZipAssetWrapper reread(readFile(target));
      for (const auto& [name, text] : members)
        if (reread.getText(name) != text) throw std::runtime_error(target.string() + ": reads " + name + " wrong");
    }
  } catch (const std::exception& e) {
    std::cerr << "make_templates: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
