#pragma once
#include "display/tween/RepeatTimeline.h"
#include "display/tween/core/AnimationVars.h"

namespace vantrel::misc {

// A repeating timeline whose children follow an eased play head.
class RepeatTimelineEase : public tween::RepeatTimeline {
 public:
  explicit RepeatTimelineEase(Token t);
  static std::shared_ptr<RepeatTimelineEase> create();

  RepeatTimelineEase& ease(tween::core::EaseRef ease);
  RepeatTimelineEase& ease(const tween::easing::Ease* ease);
  void render(float time, bool suppressEvents, bool force) override;

  tween::core::EaseRef _ease;
};

}  // namespace vantrel::misc
