#include "pollek/ui/PollekBitmapFontsManager.h"

#include "display/text/BitmapFont.h"

namespace pollek::ui {

std::string PollekBitmapFontsManager::defaultFont() const { return lumen::text::BitmapFont::MINI; }

std::string PollekBitmapFontsManager::scoreTextFont() const { return lumen::text::BitmapFont::MINI; }

}  // namespace pollek::ui
