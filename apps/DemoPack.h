#pragma once
// What the demo programs and m3's board screen read from a built content
// pack folder: its files, and the title's fonts with the dynamic fallback.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/ui/BitmapFontConfig.h"

namespace demo {

// The file `name` below the pack folder `content`; throws when unreadable.
inline std::string packFile(const std::string& content, const std::string& name) {
  std::ifstream in(std::filesystem::path(content) / name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (std::filesystem::path(content) / name).string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The title's fonts, and the dynamic font for the face the pack's screens use
// for texts the bitmap font cannot show.
class PackFonts : public pollek::ui::PollekBitmapFontsManager {
 public:
  void initFontsConfigs() override {
    PollekBitmapFontsManager::initFontsConfigs();
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("FallbackFont", "Dynamic", 18));
  }
};

}  // namespace demo
