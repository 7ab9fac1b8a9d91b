#pragma once
#include "vantrel/ui/BitmapFontsManager.h"

namespace pollek::ui {

// The title's font names. The demo pack's texts use the built-in font.
class PollekBitmapFontsManager : public vantrel::ui::BitmapFontsManager {
 public:
  std::string defaultFont() const override;
  std::string scoreTextFont() const override;
};

}  // namespace pollek::ui
