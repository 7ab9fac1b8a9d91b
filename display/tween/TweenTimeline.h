#pragma once
#include <memory>
#include <vector>

#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/core/SimpleTimeline.h"

namespace tween {

// Groups tweens, delayed calls and timelines so that they play as one:
// children sit at positions on the timeline's own time axis (kept sorted by
// start time) and its play head drives theirs. No labels: positions are
// plain numbers.
class TweenTimeline : public core::SimpleTimeline {
 public:
  static constexpr const char* version = "1.0.5";
  using AnimationList = std::vector<core::AnimationPtr>;

  explicit TweenTimeline(Token t);
  static std::shared_ptr<TweenTimeline> create();

  core::Animation& seek(float position, bool suppressEvents = true) override;
  void render(float time, bool suppressEvents, bool force) override;
  core::Animation& invalidate() override;
  bool _enabled(bool enabled, bool ignoreTimeline) override;
  bool _kill(const core::AnimationVars* vars, const TweenTarget* target) override;
  float getDuration() override;
  core::Animation& setDuration(float value) override;
  float getTotalDuration() override;
  core::Animation& setTotalDuration(float value) override;
  core::SimpleTimeline& insert(const core::AnimationPtr& child, float position = 0) override;
  core::SimpleTimeline& addStagger(const core::AnimationPtr& child, float position, const std::string& align = "normal",
                                   float stagger = 0) override;
  core::SimpleTimeline& _remove(core::Animation* child, bool skipDisable) override;
  float rawTime() override;

  virtual TweenTimeline& from(TweenTarget target, float duration, TweenVarsPtr vars, float position = 0);
  virtual TweenTimeline& call(core::TweenCallback callback, float position = 0);
  virtual TweenTimeline& set(TweenTarget target, TweenVarsPtr vars, float position = 0);
  virtual TweenTimeline& _pauseCallback(core::Animation* tween, core::TweenCallback callback = nullptr);
  virtual TweenTimeline& remove(const core::AnimationPtr& child);
  virtual TweenTimeline& remove(const AnimationList& children);
  // Kills this timeline's tweens of the target.
  virtual TweenTimeline& remove(const TweenTarget& target);
  virtual TweenTimeline& append(const core::AnimationPtr& child);
  virtual TweenTimeline& appendOffset(const core::AnimationPtr& child, float offset);
  virtual TweenTimeline& insertMultiple(const AnimationList& children, float position = 0,
                                        const std::string& align = "normal", float stagger = 0);
  virtual TweenTimeline& appendMultiple(const AnimationList& children, float offset = 0,
                                        const std::string& align = "normal", float stagger = 0);
  virtual float _parseTimeOrLabel(float timeOrLabel, float offset = 0, bool appendIfAbsent = false,
                                  core::Animation* ignore = nullptr);
  virtual TweenTimeline& stop();
  virtual TweenTimeline& gotoAndPlay(float position, bool suppressEvents = true);
  virtual TweenTimeline& gotoAndStop(float position, bool suppressEvents = true);
  virtual bool _hasPausedChild();
  virtual AnimationList getChildren(bool nested = true, bool tweens = true, bool timelines = true,
                                    float ignoreBeforeTime = -9999999999.0f);
  // The target's tweens below this timeline, newest first.
  virtual Tween::TweenList getTweensOf(const TweenTarget& target, bool nested = true);
  virtual bool _contains(core::Animation* tween);
  virtual TweenTimeline& shiftChildren(float amount, bool adjustLabels = false, float ignoreBeforeTime = 0);
  virtual TweenTimeline& onComplete(core::TweenCallback callback);
  template <class P>
  TweenTimeline& onCompleteWParams(foundation::Callback<void(P)> callback, P params) {
    if (!callback) return onComplete(nullptr);
    return onComplete(core::TweenCallback::lambda([callback, params]() { callback(params); }));
  }
  virtual TweenTimeline& clear(bool labels = true);
  virtual bool usesFrames();

  // The array form of adding: each child at the position, which grows by the stagger.
  TweenTimeline& addStagger(const AnimationList& children, float position, const std::string& align, float stagger);

 protected:
  // Steps 4 to 9 of a render, shared with the repeating timeline.
  void _renderChildren(float time, bool suppressEvents, bool force, bool internalForce, float prevTime,
                       float prevTotalTime, float prevStart, float prevScale, bool prevPaused, bool isComplete,
                       const char* callback, float totalDur, bool repeating);
  void _callback(const char* name);
  // Every render but the commonest (see render).
  __attribute__((noinline)) void _renderLong(float time, bool suppressEvents, bool force);
  // Renders the children that are due or active, first to last, until a
  // child's callback pauses this timeline (when it was playing).
  void _renderForward(float time, bool suppressEvents, bool force, bool prevPaused);
};

using TweenTimelinePtr = std::shared_ptr<TweenTimeline>;

}  // namespace tween
