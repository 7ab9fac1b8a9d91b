#include "pollek/ui/PollekBitmapFontsManager.h"

#include <memory>

#include "display/text/BitmapFont.h"
#include "vantrel/ui/BitmapFontConfig.h"

namespace pollek::ui {

void PollekBitmapFontsManager::initFontsConfigs() {
  addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>(TITLE_FONT, TITLE_FONT, TITLE_FONT_SIZE));
}

void PollekBitmapFontsManager::registerExtraFonts() { registerFont(TITLE_FONT); }

std::string PollekBitmapFontsManager::defaultFont() const { return lumen::text::BitmapFont::MINI; }

std::string PollekBitmapFontsManager::scoreTextFont() const { return lumen::text::BitmapFont::MINI; }

}  // namespace pollek::ui
