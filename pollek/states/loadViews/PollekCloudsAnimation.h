#pragma once
#include <memory>

#include "vantrel/state/loadViews/BaseStateLoadViewAnimation.h"

namespace vantrel::domain {
class M3Repository;
}

namespace pollek::states::loadViews {

// The title's clouds curtain with its progress bar: one for the run, shared
// by every clouds view. Besides closing and opening whole, it can open in two
// halves around a vehicle.
class PollekCloudsAnimation : public vantrel::state::loadViews::BaseStateLoadViewAnimation {
 public:
  static constexpr double ANIMATION_WIDTH = 1150.0;
  static constexpr double ANIMATION_HEIGHT_16x9 = 640.0;
  static constexpr const char* LIBRARY = "STATE_LOADER";
  static constexpr const char* ARMATURE = "loaderAnim";
  static constexpr const char* CLIP_NAME = "CurtainsAnimation";
  static constexpr const char* TRANSITION_START = "curtainsTransitionStart";
  static constexpr const char* TRANSITION_START_169 = "curtainsTransitionStart169";
  static constexpr const char* TRANSITION_END = "curtainsTransitionEnd";
  static constexpr const char* TRANSITION_END_169 = "curtainsTransitionEnd169";
  // The bar's design sizes: the title preloader's width and height.
  static constexpr double BAR_DESIGN_LANDSCAPE = 1132.0;
  static constexpr double BAR_DESIGN_PORTRAIT = 750.0;
  static constexpr double BAR_BOTTOM = 87.0;

  // The run's curtain, made on first use.
  static std::shared_ptr<PollekCloudsAnimation> getInstance();

  void initView() override;
  void initProgressBar() override;
  void onResize(foundation::events::Event* event) override;
  void playAppearComplete() override;
  void playDisappear(Done onComplete) override;
  void hide() override;
  virtual void playDisappearTransitionStart(Done onComplete);
  virtual void playDisappearTransitionEnd(Done onComplete);

  // Closed over the screen: from the end of the closing to the start of an
  // opening. `appeared` turns true as the closing starts.
  bool closed() const { return _closed; }

 private:
  void playHalf(const char* animation);

  vantrel::domain::M3Repository* _repository = nullptr;
  bool _closed = false;
};

}  // namespace pollek::states::loadViews
