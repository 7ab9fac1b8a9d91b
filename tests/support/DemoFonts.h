#pragma once
// Font managers the tests and benchmarks set up, and a file of the built
// demo pack read whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "display/text/BitmapFont.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace testsupport {

// Every text and every score in the display list's built-in font.
class MiniFonts : public vantrel::ui::BitmapFontsManager {
 public:
  std::string defaultFont() const override { return lumen::text::BitmapFont::MINI; }
  std::string scoreTextFont() const override { return lumen::text::BitmapFont::MINI; }
};

// The title's face and the display list's dynamic font, as the demo
// templates ask for them.
class DemoFonts : public vantrel::ui::BitmapFontsManager {
 public:
  void initFontsConfigs() override {
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("DRAguSans-Bold", "DRAguSans-Bold", 18));
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>("FallbackFont", "Dynamic", 18));
  }
  void registerExtraFonts() override { registerFont("DRAguSans-Bold"); }
};

// The file `name` below the pack folder `content`; empty when unreadable.
inline std::string packFile(const std::string& content, const std::string& name) {
  std::ifstream in(std::filesystem::path(content) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testsupport
