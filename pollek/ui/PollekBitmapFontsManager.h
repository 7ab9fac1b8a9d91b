#pragma once
#include "vantrel/ui/BitmapFontsManager.h"

namespace pollek::ui {

// The title's fonts: every template text maps to its one bitmap font, which
// the fonts bundle holds. The board's score and label texts keep the
// built-in font, which needs no bundle.
class PollekBitmapFontsManager : public vantrel::ui::BitmapFontsManager {
 public:
  static constexpr const char* TITLE_FONT = "DRAguSans-Bold";
  static constexpr int TITLE_FONT_SIZE = 18;

  void initFontsConfigs() override;
  void registerExtraFonts() override;
  std::string defaultFont() const override;
  std::string scoreTextFont() const override;
};

}  // namespace pollek::ui
