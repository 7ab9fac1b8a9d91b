#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "animation/objects/ColorTransformLite.h"
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Point.h"

namespace rig::objects {
class CurveData;
class SlotFrame;
class SlotTimeline;
class TransformFrame;
class TransformTimeline;
}  // namespace rig::objects
namespace rig::core {
class BaseAnimation;
}

namespace rig::fast {

class FastAnimationState;
class FastArmature;
class FastBone;
class FastSlot;

// Plays one animated name: its bone and slot along the parallel bone and
// slot timelines. Idle states wait in one pool shared by all armatures
// (main thread only).
class FastTimelineState {
 public:
  static constexpr float HALF_PI = 1.5707963267948966f;
  static constexpr float DOUBLE_PI = 6.283185307179586f;

  FastTimelineState();

  static FastTimelineState* borrowObject();
  static void returnObject(FastTimelineState* state);
  static void clear();
  static std::size_t poolSize() { return pool().size(); }

  void internal_clear();
  void fadeIn(FastSlot* slot, FastBone* bone, FastAnimationState* animationState, objects::SlotTimeline* timeline,
              objects::TransformTimeline* boneTimeline);
  // The animation held is played again with a fade: from the pose held now
  // to the first key, then along the keys from the start (a one-key timeline
  // sets its bone again).
  void fadeInAgain();
  void updateFade(float progress);
  void update(float progress);
  void resetUpdateMode();
  void updateSingleFrame();
  void updateMultipleFrame(float progress);
  void updateToNextFrame(int currentPlayTimes);
  void updateTween();
  void updateBoneTween();

  // Sets the pose by hand, for owners that drive a bone without a timeline.
  void setPose(const objects::RigTransform& transform, const foundation::geom::Point& pivot) {
    _transform = transform;
    _pivot = pivot;
  }
  const objects::RigTransform& transform() const { return _transform; }
  const foundation::geom::Point& pivot() const { return _pivot; }
  bool isComplete() const { return _isComplete; }
  std::int32_t currentTime() const { return _currentTime; }

  std::string name;

 private:
  // The pool owns its states for the life of the program.
  static std::vector<FastTimelineState*>& pool();
  void applyColor(const objects::SlotFrame& frame);
  objects::SlotFrame* slotFrame(std::size_t i) const;
  objects::TransformFrame* boneFrame(std::size_t i) const;
  void arrive(int index);
  void fadeFrom(const objects::RigTransform& from);

  bool _inPool = false;
  float _weight = 1;
  bool _blendEnabled = false;
  bool _isComplete = false;
  FastAnimationState* _animationState = nullptr;
  std::int32_t _totalTime = 0;
  std::int32_t _currentTime = -1;
  int _currentFrameIndex = -1;
  std::int32_t _currentFramePosition = 0;
  std::int32_t _currentFrameDuration = 0;
  float _tweenEasing = std::numeric_limits<float>::quiet_NaN();
  objects::CurveData* _tweenCurve = nullptr;
  bool _tweenColor = false;
  bool _colorChanged = false;
  int _updateMode = -1;
  FastArmature* _armature = nullptr;
  core::BaseAnimation* _animation = nullptr;
  FastSlot* _slot = nullptr;
  FastBone* _bone = nullptr;
  objects::SlotTimeline* _timelineData = nullptr;
  objects::TransformTimeline* _timelineBoneData = nullptr;
  objects::ColorTransformLite _durationColor;
  objects::RigTransform _transform;
  foundation::geom::Point _pivot;
  objects::RigTransform _transformToFadein;
  objects::RigTransform _durationTransform;
  foundation::geom::Point _durationPivot;
  const foundation::geom::Point* _originPivot = nullptr;
  bool _tweenTransform = false;
  float _tweenBoneEasing = std::numeric_limits<float>::quiet_NaN();
  objects::CurveData* _tweenBoneCurve = nullptr;
};

}  // namespace rig::fast
