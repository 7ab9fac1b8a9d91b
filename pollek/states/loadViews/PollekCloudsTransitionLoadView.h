#pragma once
#include <memory>

#include "pollek/states/loadViews/PollekCloudsLoadView.h"

namespace vantrel::domain {
class Transition;
}

namespace pollek::states::loadViews {

class PollekTranslationAnimation;

// The clouds on the way to a location reached by a vehicle: on arrival at the
// map the curtain parts in two halves around the vehicle while the map zooms
// back in. Made only for a new state that is the map and a transport.
class PollekCloudsTransitionLoadView : public PollekCloudsLoadView {
 public:
  static constexpr float START_ZOOM = 1.5f;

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

 private:
  std::shared_ptr<PollekTranslationAnimation> _translationAnimation;
  const vantrel::domain::Transition* _transition = nullptr;
  INJECT_DECLARE();
};

}  // namespace pollek::states::loadViews
