#pragma once
#include <memory>

#include "pollek/states/loadViews/PollekCloudsLoadView.h"

namespace vantrel::domain {
class Transition;
}

namespace tween {
class Tween;
}

namespace pollek::states::loadViews {

class PollekTranslationAnimation;

// The clouds on the way to a location reached by a vehicle: on arrival at the
// map the curtain parts in two halves around the vehicle while the map zooms
// back in. Made only for a new state that is the map and a transport.
class PollekCloudsTransitionLoadView : public PollekCloudsLoadView {
 public:
  static constexpr float START_ZOOM = 1.5f;
  static constexpr float ZOOM_BACK_TIME = 1.0f;

  explicit PollekCloudsTransitionLoadView(const vantrel::domain::Transition* transition = nullptr);
  ~PollekCloudsTransitionLoadView() override;

  void endView(Done onComplete) override;
  virtual void startTransitionAnimation();
  virtual void transitionAnimationComplete();
  void killView() override;
  void openComplete() override;
  void dispose() override;

  const vantrel::domain::Transition* transition() const { return _transition; }
  PollekTranslationAnimation* translation() const { return _translationAnimation.get(); }
  // The map's zoom on its way back.
  float mapZoom() const { return _mapZoom; }
  void mapZoom(float value);

 private:
  std::shared_ptr<PollekTranslationAnimation> _translationAnimation;
  const vantrel::domain::Transition* _transition = nullptr;
  float _mapZoom = 1.0f;
  std::shared_ptr<tween::Tween> _zoomTween;
  INJECT_DECLARE();
};

}  // namespace pollek::states::loadViews
