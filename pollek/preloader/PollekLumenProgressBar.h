#pragma once
#include <cstdint>
#include <memory>

#include "vantrel/app/BasePreloader.h"

namespace lumen::display {
class Scale9Image;
}
namespace lumen::text {
class TextField;
}

namespace pollek::preloader {

// The preloader's bar: a frame, a fill 615 wide at 100 % and the percentage
// above the frame's right end, in the preloader's own font.
class PollekLumenProgressBar : public vantrel::app::BaseProgressBar {
 public:
  static constexpr const char* FONT_NAME = "PreloaderFont";
  static constexpr float BAR_WIDTH = 615;

  PollekLumenProgressBar();

  // The fill's width and the label follow the shown progress.
  void updateProgress() override;
  // Builds and registers "PreloaderFont" from the built-in resources once.
  virtual void checkFont();
  static std::shared_ptr<lumen::text::TextField> createText(float x, float y, float width, float height,
                                                            std::uint32_t color);

  lumen::display::Scale9Image* bar() const { return _bar.get(); }
  lumen::display::Scale9Image* frame() const { return _frame.get(); }
  lumen::text::TextField* label() const { return _label.get(); }
  // How many times the font was built in this run.
  static int fontBuilds();

 private:
  std::shared_ptr<lumen::display::Scale9Image> _frame;
  std::shared_ptr<lumen::display::Scale9Image> _bar;
  std::shared_ptr<lumen::text::TextField> _label;
};

}  // namespace pollek::preloader
