/*
 * Bends the time given to a repeating timeline through an ease before the base class renders it.
 */
#include "display/misc/RepeatTimelineEase.h"

#include "display/tween/easing/Linear.h"

namespace vantrel::misc {

RepeatTimelineEase::RepeatTimelineEase(Token t)
    : RepeatTimeline(t), _ease(tween::core::EaseRef(), tween::easing::Linear::easeNone) {}

std::shared_ptr<RepeatTimelineEase> RepeatTimelineEase::create() { return make<RepeatTimelineEase>(); }

RepeatTimelineEase& RepeatTimelineEase::ease(tween::core::EaseRef e) {
  // A null ease leaves the current one in place, so render has one to call.
  if (e) _ease = std::move(e);
  return *this;
}

RepeatTimelineEase& RepeatTimelineEase::ease(const tween::easing::Ease* e) {
  return ease(tween::core::EaseRef(tween::core::EaseRef(), e));
}

// With a duration of 4, time 1 asks the ease for 0.25; an answer of 0.5 renders at 2. From the
// duration on, the ease is skipped and the time is held at exactly the duration.
void RepeatTimelineEase::render(float time, bool suppressEvents, bool force) {
  // An empty timeline has no axis to ease along.
  if (time >= _duration || _duration <= 0)
    RepeatTimeline::render(time >= _duration ? _duration : time, suppressEvents, force);
  else
    RepeatTimeline::render(_ease->getRatio(time / _duration) * _duration, suppressEvents, force);
}

}  // namespace vantrel::misc
