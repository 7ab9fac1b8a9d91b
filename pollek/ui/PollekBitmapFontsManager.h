#pragma once
#include "vantrel/ui/BitmapFontsManager.h"

namespace pollek::ui {

// The title's fonts: one bitmap font from the fonts bundle for every template
// text, the board's scores and the map's level labels.
class PollekBitmapFontsManager : public vantrel::ui::BitmapFontsManager {
 public:
  static constexpr const char* FONT_ROADMAP_LABELS = "DRAguSans-Bold";
  static constexpr const char* FONT_FIELD_SCORES = "DRAguSans-Bold";
  static constexpr const char* DR_AGU_SANS_BOLD = "DRAguSans-Bold";
  static constexpr int TITLE_FONT_SIZE = 18;

  void initFontsConfigs() override;
  void registerExtraFonts() override;
  // Until the fonts bundle is in, these answer the built-in font: a text made
  // before it (a score on a board built without the bundle) must not fail.
  std::string scoreTextFont() const override;
  virtual std::string locationLevelFont() const;
  std::string defaultFont() const override;

 private:
  static std::string titleFontOrBuiltIn(const char* font);
};

}  // namespace pollek::ui
