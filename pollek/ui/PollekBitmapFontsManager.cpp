/*
 * Registers the title's bitmap font and answers font names to the texts that ask, with the
 * built-in MINI font as the fallback.
 */
#include "pollek/ui/PollekBitmapFontsManager.h"

#include <memory>

#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "vantrel/ui/BitmapFontConfig.h"

namespace pollek::ui {

void PollekBitmapFontsManager::initFontsConfigs() {
  addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>(DR_AGU_SANS_BOLD, DR_AGU_SANS_BOLD, TITLE_FONT_SIZE));
}

void PollekBitmapFontsManager::registerExtraFonts() { registerFont(DR_AGU_SANS_BOLD); }

// The lookup runs on each call and nothing is remembered, so once the font is registered the next
// call answers it. A text that was given MINI earlier is not changed here.
std::string PollekBitmapFontsManager::titleFontOrBuiltIn(const char* font) {
  if (lumen::text::TextField::getBitmapFont(font)) return font;
  return lumen::text::BitmapFont::MINI;
}

std::string PollekBitmapFontsManager::scoreTextFont() const { return titleFontOrBuiltIn(FONT_FIELD_SCORES); }

std::string PollekBitmapFontsManager::locationLevelFont() const { return titleFontOrBuiltIn(FONT_ROADMAP_LABELS); }

std::string PollekBitmapFontsManager::defaultFont() const { return titleFontOrBuiltIn(DR_AGU_SANS_BOLD); }

}  // namespace pollek::ui
