#pragma once

namespace pollek {

// Where the preloader's built-in resources live; the main menu reuses them.
class PollekPreloaderEmbedManager {
 public:
  PollekPreloaderEmbedManager() = delete;

  static constexpr const char* PRELOADER_BACK = "Embed/preloader/preloaderBackground";
  static constexpr const char* PROGRESS_BAR_BACK = "preloader/progressBack";
  static constexpr const char* PROGRESS_BAR_BAR = "preloader/progressBar";
  static constexpr const char* PROGRESS_BAR_FONT_ATLAS = "preloader/preloaderFont";
  static constexpr const char* PROGRESS_BAR_FONT_CONFIG = "preloader/preloaderFont";
  static constexpr const char* PRELOADER_ANIMATION_LIB = "preloader/animation";
  // No error window of our own.
  static constexpr const char* POPUP_ERROR = "";
};

}  // namespace pollek
