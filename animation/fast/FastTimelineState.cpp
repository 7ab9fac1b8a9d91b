/*
 * Plays a slot's timeline together with its bone's, turning animation progress into poses, tints
 * and frame arrivals. fadeIn binds a pooled state to its slot and bone; updateFade blends away
 * from the old pose, and update places progress on the frames. Slot and bone frames are paired by
 * index, and the slot frames set the timing. On entering a visible frame, updateToNextFrame stores
 * the differences to the next one, which updateTween and updateBoneTween then scale by the time
 * spent in the frame. The bone reads the resulting _transform and _pivot, so a new pose also has
 * to invalidate the bone.
 */
#include "animation/fast/FastTimelineState.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "animation/fast/FastAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/CurveData.h"
#include "animation/objects/SlotFrame.h"
#include "animation/objects/SlotTimeline.h"
#include "animation/objects/TransformFrame.h"
#include "animation/objects/TransformTimeline.h"
#include "animation/utils/ColorTransformUtil.h"
#include "animation/utils/MathUtil.h"
#include "animation/utils/TransformUtil.h"

namespace rig::fast {

using objects::ColorTransformLite;
using utils::ColorTransformUtil;

namespace {
// Means no tweening wherever an easing is kept. It must be tested with isnan, as NaN does not even
// equal itself.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// Takes the place of absent pivots. _originPivot may point at it, so it cannot be a local.
const foundation::geom::Point kZero;
}  // namespace

FastTimelineState::FastTimelineState() : _durationColor(1, 1, 1, 1) {}

std::vector<FastTimelineState*>& FastTimelineState::pool() {
  static std::vector<FastTimelineState*> states;
  return states;
}

FastTimelineState* FastTimelineState::borrowObject() {
  auto& states = pool();
  if (states.empty()) {
    // Every state ever made lives until the program ends; borrowers hold raw pointers.
    static std::vector<std::unique_ptr<FastTimelineState>> made;
    made.push_back(std::make_unique<FastTimelineState>());
    return made.back().get();
  }
  FastTimelineState* state = states.back();
  states.pop_back();
  state->_inPool = false;
  return state;
}

void FastTimelineState::returnObject(FastTimelineState* state) {
  if (state == nullptr) return;
  // Without this flag a state returned twice would enter the pool twice and later be handed to two
  // borrowers at once. The links are cleared either way, so none to an old slot, bone or timeline
  // remains.
  if (!state->_inPool) {
    state->_inPool = true;
    pool().push_back(state);
  }
  state->internal_clear();
}

void FastTimelineState::clear() {
  for (FastTimelineState* state : pool()) state->internal_clear();
  pool() = std::vector<FastTimelineState*>();
}

void FastTimelineState::internal_clear() {
  if (_bone != nullptr) {
    // The bone may already have a newer state, since fadeIn replaces the old one without clearing
    // it; that link must be left alone.
    if (_bone->timelineState() == this) _bone->setTimelineState(nullptr);
    _bone = nullptr;
  }
  _originPivot = nullptr;
  _slot = nullptr;
  _armature = nullptr;
  _animation = nullptr;
  _animationState = nullptr;
  _timelineData = nullptr;
  _timelineBoneData = nullptr;
}

objects::SlotFrame* FastTimelineState::slotFrame(std::size_t i) const {
  return i < _timelineData->frameList().size() ? _timelineData->frame(i) : nullptr;
}

objects::TransformFrame* FastTimelineState::boneFrame(std::size_t i) const {
  return _timelineBoneData != nullptr && i < _timelineBoneData->frameList().size() ? _timelineBoneData->frame(i)
                                                                                     : nullptr;
}

void FastTimelineState::fadeIn(FastSlot* slot, FastBone* bone, FastAnimationState* animationState,
                               objects::SlotTimeline* timeline, objects::TransformTimeline* boneTimeline) {
  FastTimelineState* current = bone->timelineState();
  // Copied by value before the reset below, because the bone's current state may be this very
  // object. Without a current state the fade starts from a default transform.
  const objects::RigTransform from = current != nullptr ? current->_transform : objects::RigTransform();
  // A pooled state comes back as another armature left it: poses, fades,
  // tweens and curves of data that may be gone.
  const bool inPool = _inPool;
  *this = FastTimelineState();
  // The assignment above overwrote this flag too, and it has to keep matching what the pool really
  // holds.
  _inPool = inPool;
  _slot = slot;
  _bone = bone;
  _armature = static_cast<FastArmature*>(slot->armature);
  _animation = _armature != nullptr ? _armature->animation() : nullptr;
  _animationState = animationState;
  _timelineData = timeline;
  _timelineBoneData = boneTimeline;

  name = timeline->name;
  _totalTime = timeline->duration;
  // An index of -1 makes the first update enter frame 0, and a time of -1 equals no time that
  // updateMultipleFrame works out, so that update is not skipped.
  _currentFrameIndex = -1;
  _currentTime = -1;
  _isComplete = _blendEnabled = _tweenColor = _tweenTransform = false;
  _tweenEasing = kNaN;
  _weight = 1;
  _durationPivot = foundation::geom::Point();
  _pivot = foundation::geom::Point();
  _originPivot = boneTimeline != nullptr && boneTimeline->originPivot != nullptr ? boneTimeline->originPivot.get()
                                                                                 : &kZero;
  if (animationState->fadeTotalTime() > 0) fadeFrom(from);
  bone->setTimelineState(this);
  resetUpdateMode();
}

void FastTimelineState::fadeFrom(const objects::RigTransform& from) {
  _transformToFadein = from;
  _durationTransform = objects::RigTransform();
  if (objects::TransformFrame* first = boneFrame(0); first != nullptr && first->transform != nullptr) {
    _durationTransform = *first->transform;
    _durationTransform.minus(_transformToFadein);
  }
}

void FastTimelineState::fadeInAgain() {
  fadeFrom(_transform);
  _currentFrameIndex = -1;
  _currentTime = -1;
  _isComplete = false;
  resetUpdateMode();
}

void FastTimelineState::updateFade(float p) {
  _transform.x = _transformToFadein.x + p * _durationTransform.x;
  _transform.y = _transformToFadein.y + p * _durationTransform.y;
  // In a fade _durationTransform holds scale as a ratio: from 2 with a ratio of 1.5, p = 0.5 gives
  // 2 * 1.25 = 2.5 and p = 1 gives 3. updateToNextFrame later puts plain differences in the same
  // field, so the two formulas must not be mixed.
  _transform.scaleX = _transformToFadein.scaleX * ((_durationTransform.scaleX - 1) * p + 1);
  _transform.scaleY = _transformToFadein.scaleY * ((_durationTransform.scaleY - 1) * p + 1);
  _transform.rotation(_transformToFadein.skewX + p * _durationTransform.skewX);
  if (_bone != nullptr) _bone->invalidUpdate();
}

void FastTimelineState::update(float progress) {
  // Mode 1 applies a lone frame once and drops to 0, which does nothing until the mode is reset;
  // mode -1 places the progress anew on each call.
  if (_updateMode == 1) {
    _updateMode = 0;
    updateSingleFrame();
  } else if (_updateMode == -1) {
    updateMultipleFrame(progress);
  }
}

void FastTimelineState::resetUpdateMode() {
  const std::size_t n = _timelineData != nullptr ? _timelineData->frameList().size() : 0;
  _updateMode = n == 1 ? 1 : (n == 0 ? 0 : -1);
}

void FastTimelineState::applyColor(const objects::SlotFrame& frame) {
  const bool changed = frame.colorChanged();
  const ColorTransformLite& color = changed ? *frame.color : ColorTransformUtil::originalColor;
  // Nothing is sent if slot and frame are both untinted or the colours are equal. An untinted
  // frame on a tinted slot sends the neutral colour with the flag off.
  if ((_slot->colorChanged() || changed) && !ColorTransformUtil::isEqual(_slot->colorTransform(), color)) {
    _slot->updateDisplayColor(color.alphaMultiplier, color.redMultiplier, color.greenMultiplier,
                              color.blueMultiplier, changed);
  }
}

void FastTimelineState::arrive(int index) {
  const auto i = static_cast<std::size_t>(index);
  if (objects::SlotFrame* frame = slotFrame(i)) _slot->arriveAtFrame(frame, _animationState);
  if (objects::TransformFrame* frame = boneFrame(i)) _bone->arriveAtFrame(frame, _animationState);
}

void FastTimelineState::updateSingleFrame() {
  objects::SlotFrame* frame = slotFrame(0);
  if (frame == nullptr) return;
  _slot->arriveAtFrame(frame, _animationState);
  // A hidden frame skips the tint, yet the bone is still posed below.
  _blendEnabled = frame->displayIndex >= 0;
  if (_blendEnabled) applyColor(*frame);
  if (objects::TransformFrame* bf = boneFrame(0)) {
    _bone->arriveAtFrame(bf, _animationState);
    const foundation::geom::Point& pivot = bf->pivot != nullptr ? *bf->pivot : kZero;
    _pivot.x = _originPivot->x + pivot.x;
    _pivot.y = _originPivot->y + pivot.y;
    if (bf->transform != nullptr) _transform = *bf->transform;
    _bone->invalidUpdate();
  }
  _isComplete = true;
  _tweenEasing = kNaN;
  _tweenTransform = false;
}

void FastTimelineState::updateMultipleFrame(float progress) {
  const std::int32_t total = _totalTime;
  if (total <= 0) return;  // no length: nothing to place on it
  // Progress counts whole plays: 1.25 with scale 1, offset 0 and a length of 24 lands on 30.
  const auto t0 = static_cast<std::int64_t>(
      (progress / _timelineData->scale + _timelineData->offset) * static_cast<float>(total));
  std::int64_t t = t0;
  const int playTimes = _animationState->playTimes();
  bool complete = false;
  int passes = 1;
  std::int64_t current = 0;
  if (playTimes != 0) {
    // A limited number of plays holds the time within that many lengths in both directions. For 2
    // plays of 24, a time of 48 or more is complete and current becomes 24, the end, not 0. A time
    // of -6 counts back from the end to 42, which is pass 2 at 18.
    const std::int64_t T = static_cast<std::int64_t>(playTimes) * total;
    if (t >= T) {
      complete = true;
      t = T;
    } else if (t <= -T) {
      complete = true;
      t = -T;
    }
    if (t < 0) t += T;
    passes = std::max(1, static_cast<int>(std::ceil(static_cast<double>(t) / total)));
    current = complete ? total : t - total * (t / total);
  } else {
    // Endless play only wraps: 30 on a length of 24 is pass 2 at 6, and -6 becomes 18.
    passes = std::max(1, static_cast<int>(std::ceil(static_cast<double>(std::llabs(t)) / total)));
    current = t - total * (t / total);
    if (current < 0) current += total;
  }
  // Set before the early return, so completion is seen even if the time has not moved.
  _isComplete = complete;
  if (current == _currentTime) return;
  _currentTime = static_cast<std::int32_t>(current);

  const int n = static_cast<int>(_timelineData->frameList().size());
  int entered = -1;
  // Steps forward from the last frame until one holds the current time, for at most one round per
  // call. Arrivals lag one step behind, so that passed frames still arrive in order: with three
  // frames of 10 and a move from 5 to 25, frame 1 arrives on stepping to frame 2, and frame 2
  // arrives after the loop, where its tween is prepared as well.
  for (int i = 0; i < n; ++i) {
    if (_currentFrameIndex < 0) {
      _currentFrameIndex = 0;
    } else if (_currentFramePosition <= _currentTime && _currentTime < _currentFramePosition + _currentFrameDuration) {
      break;
    } else {
      ++_currentFrameIndex;
      if (_currentFrameIndex >= n) {
        // On completion the time equals the full length, and frame ends are exclusive, so a last
        // frame that ends there does not hold it. Staying on that frame keeps the timeline from
        // starting over.
        if (_isComplete) {
          _currentFrameIndex = n - 1;
          break;
        }
        _currentFrameIndex = 0;
      }
    }
    if (entered >= 0) arrive(entered);
    entered = _currentFrameIndex;
    const objects::SlotFrame* frame = slotFrame(static_cast<std::size_t>(entered));
    _currentFrameDuration = frame->duration;
    _currentFramePosition = frame->position;
  }
  if (entered >= 0) {
    arrive(entered);
    _blendEnabled = slotFrame(static_cast<std::size_t>(entered))->displayIndex >= 0;
    if (!_blendEnabled) {
      _tweenEasing = kNaN;
      _tweenColor = false;
    } else {
      updateToNextFrame(passes);
    }
  }
  if (_blendEnabled) updateTween();
  if (_tweenTransform) updateBoneTween();
}

void FastTimelineState::updateToNextFrame(int currentPlayTimes) {
  const int n = static_cast<int>(_timelineData->frameList().size());
  const int nextIndex = _currentFrameIndex + 1 >= n ? 0 : _currentFrameIndex + 1;
  objects::SlotFrame* current = slotFrame(static_cast<std::size_t>(_currentFrameIndex));
  objects::SlotFrame* next = slotFrame(static_cast<std::size_t>(nextIndex));
  objects::TransformFrame* bone = boneFrame(static_cast<std::size_t>(_currentFrameIndex));
  objects::TransformFrame* nextBone = boneFrame(static_cast<std::size_t>(nextIndex));

  const int statePlayTimes = _animationState->playTimes();
  const double reach = static_cast<double>(_timelineData->scale) *
                       (currentPlayTimes +
                        static_cast<double>(_currentFramePosition + _currentFrameDuration) / _totalTime -
                        _timelineData->offset);
  // Both frames must show a display. The step from the last frame back to the first also needs
  // another play to come: endless play, plays left, or a reach short of one. With scale 1, offset
  // 0, pass 1 and a frame ending at 30 of 30, reach is 2, so the last play rests on its last
  // frame.
  const bool allowed = current->displayIndex >= 0 && next->displayIndex >= 0 &&
                       (nextIndex != 0 || statePlayTimes <= 0 ||
                        _animationState->currentPlayTimes() < statePlayTimes || !(reach > 0.999999));
  bool prepareColor = false;
  bool prepareBone = false;
  if (!allowed) {
    _tweenEasing = kNaN;
    _tweenColor = false;
    _tweenTransform = false;
  } else if (_animationState->autoTween) {
    const float easing = _animationState->animationData()->tweenEasing;
    // An easing set for the whole animation goes before those of the frames; NaN leaves the choice
    // to them.
    if (!std::isnan(easing)) {
      _tweenEasing = _tweenBoneEasing = easing;
      prepareColor = true;
      _tweenTransform = false;
    } else {
      _tweenEasing = current->tweenEasing;
      _tweenCurve = current->curve.get();
      prepareColor = !std::isnan(_tweenEasing);
      // With autoTween a frame easing of 10 becomes 0, which adds no easing to the tween. Without
      // autoTween, below, 10 turns the tween off just as NaN does.
      if (_tweenEasing == 10) _tweenEasing = 0;
      if (bone != nullptr) {
        _tweenBoneEasing = bone->tweenEasing;
        _tweenBoneCurve = bone->curve.get();
        prepareBone = !std::isnan(_tweenBoneEasing);
        if (_tweenBoneEasing == 10) _tweenBoneEasing = 0;
      }
    }
  } else {
    _tweenEasing = current->tweenEasing;
    _tweenCurve = current->curve.get();
    if (std::isnan(_tweenEasing) || _tweenEasing == 10) {
      _tweenEasing = kNaN;
    } else {
      prepareColor = true;
    }
    if (bone != nullptr) {
      _tweenBoneEasing = bone->tweenEasing;
      _tweenBoneCurve = bone->curve.get();
      if (std::isnan(_tweenBoneEasing) || _tweenBoneEasing == 10) {
        _tweenBoneEasing = kNaN;
      } else {
        prepareBone = true;
      }
    }
  }

  if (prepareColor) {
    if (current->color == nullptr && next->color == nullptr) {
      _tweenColor = false;
    } else {
      const ColorTransformLite& from = current->color != nullptr ? *current->color : ColorTransformUtil::originalColor;
      const ColorTransformLite& to = next->color != nullptr ? *next->color : ColorTransformUtil::originalColor;
      ColorTransformUtil::minus(to, from, _durationColor);
      _tweenColor = _durationColor.alphaMultiplier != 0 || _durationColor.redMultiplier != 0 ||
                    _durationColor.greenMultiplier != 0 || _durationColor.blueMultiplier != 0;
    }
  } else {
    _tweenColor = false;
  }

  // A pose tween needs a transform on both bone frames; if either is missing, the bone holds the
  // current frame's pose.
  if (prepareBone && bone != nullptr && nextBone != nullptr && bone->transform != nullptr &&
      nextBone->transform != nullptr) {
    const objects::RigTransform& a = *bone->transform;
    const objects::RigTransform& b = *nextBone->transform;
    const foundation::geom::Point& so = nextBone->scaleOffset != nullptr ? *nextBone->scaleOffset : kZero;
    _durationTransform.x = b.x - a.x;
    _durationTransform.y = b.y - a.y;
    _durationTransform.skewX = b.skewX - a.skewX;
    _durationTransform.skewY = b.skewY - a.skewY;
    // Scale is a difference here, plus the next frame's offset: from 1 to 3 with no offset stores
    // 2, and updateBoneTween at q = 0.25 then gives 1.5.
    _durationTransform.scaleX = b.scaleX - a.scaleX + so.x;
    _durationTransform.scaleY = b.scaleY - a.scaleY + so.y;
    _durationTransform.normalizeRotation();
    const foundation::geom::Point& pa = bone->pivot != nullptr ? *bone->pivot : kZero;
    const foundation::geom::Point& pb = nextBone->pivot != nullptr ? *nextBone->pivot : kZero;
    _durationPivot.x = pb.x - pa.x;
    _durationPivot.y = pb.y - pa.y;
    if (nextIndex == 0) {
      _durationTransform.skewX = utils::TransformUtil::formatRadian(_durationTransform.skewX);
      _durationTransform.skewY = utils::TransformUtil::formatRadian(_durationTransform.skewY);
    }
    _tweenTransform = _durationTransform.x != 0 || _durationTransform.y != 0 || _durationTransform.skewX != 0 ||
                      _durationTransform.skewY != 0 || _durationTransform.scaleX != 0 ||
                      _durationTransform.scaleY != 0 || _durationPivot.x != 0 || _durationPivot.y != 0;
  } else {
    _tweenTransform = false;
  }

  // What is not tweened is left alone by the tween methods, so the current frame's tint and pose
  // are set here, once on entry.
  if (!_tweenColor) applyColor(*current);
  if (!_tweenTransform && bone != nullptr) {
    if (bone->transform != nullptr) _transform = *bone->transform;
    const foundation::geom::Point& pivot = bone->pivot != nullptr ? *bone->pivot : kZero;
    _pivot.x = _originPivot->x + pivot.x;
    _pivot.y = _originPivot->y + pivot.y;
    _bone->invalidUpdate();
  }
}

void FastTimelineState::updateTween() {
  // updateToNextFrame sets _tweenColor only along with an easing that is not NaN, which the easing
  // test below relies on. A frame without duration would divide by zero.
  if (!_tweenColor || _currentFrameDuration == 0) return;
  // Time 15 in a frame that starts at 10 and lasts 20 gives 0.25. A curve reshapes that value
  // first and the easing works on the result, with 0 leaving it as it is.
  float q = static_cast<float>(_currentTime - _currentFramePosition) / static_cast<float>(_currentFrameDuration);
  if (_tweenCurve != nullptr) q = _tweenCurve->getValueByProgress(q);
  if (_tweenEasing != 0) q = utils::MathUtil::getEaseValue(q, _tweenEasing);
  const objects::SlotFrame* current = slotFrame(static_cast<std::size_t>(_currentFrameIndex));
  const ColorTransformLite& from = current->color != nullptr ? *current->color : ColorTransformUtil::originalColor;
  _slot->updateDisplayColor(from.alphaMultiplier + q * _durationColor.alphaMultiplier,
                            from.redMultiplier + q * _durationColor.redMultiplier,
                            from.greenMultiplier + q * _durationColor.greenMultiplier,
                            from.blueMultiplier + q * _durationColor.blueMultiplier, true);
}

void FastTimelineState::updateBoneTween() {
  const objects::TransformFrame* bone = boneFrame(static_cast<std::size_t>(_currentFrameIndex));
  if (bone == nullptr || bone->transform == nullptr || _currentFrameDuration == 0) return;
  float q = static_cast<float>(_currentTime - _currentFramePosition) / static_cast<float>(_currentFrameDuration);
  if (_tweenBoneCurve != nullptr) q = _tweenBoneCurve->getValueByProgress(q);
  if (_tweenBoneEasing != 0) q = utils::MathUtil::getEaseValue(q, _tweenBoneEasing);
  const objects::RigTransform& a = *bone->transform;
  _transform.x = a.x + q * _durationTransform.x;
  _transform.y = a.y + q * _durationTransform.y;
  _transform.skewX = a.skewX + q * _durationTransform.skewX;
  _transform.skewY = a.skewY + q * _durationTransform.skewY;
  _transform.scaleX = a.scaleX + q * _durationTransform.scaleX;
  _transform.scaleY = a.scaleY + q * _durationTransform.scaleY;
  const foundation::geom::Point& pivot = bone->pivot != nullptr ? *bone->pivot : kZero;
  _pivot.x = pivot.x + q * _durationPivot.x;
  _pivot.y = pivot.y + q * _durationPivot.y;
  // Without this the bone's update could return early and keep the old pose on itself, its slots
  // and its children.
  _bone->invalidUpdate();
}

}  // namespace rig::fast
