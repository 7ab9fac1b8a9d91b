#pragma once
#include "display/tween/TweenTimeline.h"
#include "display/tween/easing/Ease.h"

namespace tween {

// A timeline that repeats, waits between repetitions and plays every other
// repetition backwards (yoyo). Timelines are built without settings, so the
// setters are the way to make one repeat.
class RepeatTimeline : public TweenTimeline {
 public:
  static constexpr const char* version = "1.0.5";
  static const easing::Ease* const _easeNone;

  explicit RepeatTimeline(Token t);
  static std::shared_ptr<RepeatTimeline> create();

  void render(float time, bool suppressEvents, bool force) override;
  core::Animation& invalidate() override;
  float getTotalDuration() override;
  core::Animation& setTotalDuration(float value) override;
  float getTime() override;
  core::Animation& setTime(float value, bool suppressEvents = false) override;
  float getProgress() override;
  core::Animation& setProgress(float value, bool suppressEvents = false) override;
  float getTotalProgress() override;
  core::Animation& setTotalProgress(float value, bool suppressEvents = true) override;

  // Do nothing.
  virtual RepeatTimeline& addCallback(core::TweenCallback callback, float position = 0);
  virtual RepeatTimeline& removeCallback(core::TweenCallback callback, float position = 0);
  // Running children that no paused ancestor holds.
  virtual AnimationList getActive(bool nested = true, bool tweens = true, bool timelines = false);
  virtual int getRepeat();
  virtual RepeatTimeline& setRepeat(int count = 0);
  virtual float getRepeatDelay();
  virtual RepeatTimeline& setRepeatDelay(float delay);
  virtual bool getYoyo();
  virtual RepeatTimeline& setYoyo(bool flag);
  static bool _getGlobalPaused(core::Animation* animation);

  int _repeat = 0;
  float _repeatDelay = 0;
  int _cycle = 0;
  bool _locked = false;
  bool _hasUpdateListener = false;
  bool _yoyo = false;
};

using RepeatTimelinePtr = std::shared_ptr<RepeatTimeline>;

}  // namespace tween
