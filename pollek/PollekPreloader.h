#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/app/BasePreloader.h"

namespace pollek::preloader {
class PollekPreloaderContainer;
class PollekPreloaderAnimation;
}  // namespace pollek::preloader

namespace pollek {

// The title's preloader: its pink stage, its design size, its screen and bar.
class PollekPreloader : public vantrel::app::BasePreloader {
 public:
  static constexpr std::int32_t STAGE_COLOR = 15580359;
  static constexpr std::int32_t SWF_WIDTH = 1132;
  static constexpr std::int32_t SWF_HEIGHT = 750;
  static constexpr const char* MAIN_CLASS = "com.tramlo.pollek.Pollek";
  static constexpr const char* DEFAULT_USER_NAME = "granny_portrait_01";

  explicit PollekPreloader(host::engine::SceneObject& owner);
  ~PollekPreloader() override;

  std::uint32_t getStageColor() const override { return STAGE_COLOR; }
  std::optional<std::vector<std::uint8_t>> getErrorWindowFile() const override;
  std::string getDefaultUserName() const override { return DEFAULT_USER_NAME; }
  void initBack() override;
  void initLogo(const std::string&) override {}
  std::string mainClassName() const override { return MAIN_CLASS; }
  int swfWidth() const override { return SWF_WIDTH; }
  int swfHeight() const override { return SWF_HEIGHT; }
  void resizeBack(float width, float height) override;
  std::shared_ptr<vantrel::app::BaseProgressBar> createProgressBar() override;
  void destroyProgressBar() override;
  void complete() override;
  // A start that fails shows why over the preloader instead of nothing:
  // the title has no error window of its own.
  void createMain() override;
  // Hands the running animation over (to the main menu); null when the
  // screen is gone or was already emptied.
  virtual std::shared_ptr<preloader::PollekPreloaderAnimation> removeAndGetAnimation();

  preloader::PollekPreloaderContainer* preloaderContainer() const { return _preloaderContainer.get(); }
  // The plain error screen; shown over whatever is on the display root.
  virtual void showStartError(const std::string& message);
  lumen::display::Sprite* startError() const { return _startError.get(); }

 protected:
  std::shared_ptr<preloader::PollekPreloaderContainer> _preloaderContainer;
  std::shared_ptr<lumen::display::Sprite> _startError;
};

}  // namespace pollek
