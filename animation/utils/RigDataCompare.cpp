/*
 * Compares two skeletons from the root down and throws at the first difference, so a normal return
 * means that every compared field matched. The walk goes from compare through armature to bones,
 * skins, slots and animations, and from there to tracks and frames. Lists are matched by index, so
 * the same items in another order count as different. Plain values end in check, and pointers that
 * may be null pass through missing first.
 */
#include "animation/utils/RigDataCompare.h"

#include <cmath>
#include <cstdint>

#include "animation/objects/RigData.h"
#include "foundation/NumberText.h"
#include "foundation/errors/Error.h"

namespace rig::utils {

using namespace rig::objects;

namespace {

// These overloads build the error message, and a compared field needs one that fits its type. A
// const char* would pick the bool overload, not the string one.
std::string text(const std::string& v) { return v; }
std::string text(float v) { return foundation::floatToString(v); }
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(std::int32_t v) { return std::to_string(v); }
std::string text(std::size_t v) { return std::to_string(v); }

// For floats this is chosen over the template below. There is no tolerance, so the smallest
// rounding difference counts, though 0 and -0 are equal.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}

template <class T>
void check(const T& a, const T& b) {
  // Both arguments share one T, so comparing fields of different types does not compile. The
  // message holds the two values but not the field's name.
  if (!same(a, b)) throw foundation::errors::Error(text(a) + " != " + text(b));
}

// Throws when exactly one side is present, for example "[object] != null". Two nulls pass, so
// callers must still test for null before dereferencing.
void missing(bool a, bool b) {
  if (a != b) throw foundation::errors::Error(std::string(a ? "[object]" : "null") + " != " + (b ? "[object]" : "null"));
}

}  // namespace

void RigDataCompare::compare(const RigData* a, const RigData* b) {
  _a = a;
  _b = b;
  missing(a != nullptr, b != nullptr);
  // Past missing, both are null or neither is, so testing a is enough.
  if (!a) return;
  check(a->name, b->name);
  // Sizes are checked before the loop, as for the other lists here: lengths 5 and 3 throw "5 !=
  // 3", so the loop never indexes past the end of b's list.
  check(a->armatureDataList().size(), b->armatureDataList().size());
  for (std::size_t i = 0; i < a->armatureDataList().size(); ++i)
    armature(*a->armatureDataList()[i], *b->armatureDataList()[i]);
}

// List elements are dereferenced without a null test, so the lists must not hold null entries.
void RigDataCompare::armature(const ArmatureData& a, const ArmatureData& b) {
  check(a.name, b.name);
  check(a.boneDataList().size(), b.boneDataList().size());
  for (std::size_t i = 0; i < a.boneDataList().size(); ++i) bone(*a.boneDataList()[i], *b.boneDataList()[i]);
  check(a.skinDataList().size(), b.skinDataList().size());
  for (std::size_t i = 0; i < a.skinDataList().size(); ++i) skin(*a.skinDataList()[i], *b.skinDataList()[i]);
  check(a.slotDataList().size(), b.slotDataList().size());
  for (std::size_t i = 0; i < a.slotDataList().size(); ++i) slot(*a.slotDataList()[i], *b.slotDataList()[i]);
  check(a.animationDataList().size(), b.animationDataList().size());
  for (std::size_t i = 0; i < a.animationDataList().size(); ++i)
    animation(*a.animationDataList()[i], *b.animationDataList()[i]);
}

void RigDataCompare::bone(const BoneData& a, const BoneData& b) {
  check(a.name, b.name);
  check(a.inheritRotation, b.inheritRotation);
  check(a.inheritScale, b.inheritScale);
  check(a.length, b.length);
  check(a.parent, b.parent);
  // A bone's two transforms are compared separately, and each may be null as long as it is null on
  // both sides.
  transform(a.global.get(), b.global.get());
  transform(a.transform.get(), b.transform.get());
}

void RigDataCompare::skin(const SkinData& a, const SkinData& b) {
  check(a.name, b.name);
  check(a.slotDataList().size(), b.slotDataList().size());
  // Uses the same slot comparison as the armature's own slot list, so a field added there covers
  // both.
  for (std::size_t i = 0; i < a.slotDataList().size(); ++i) slot(*a.slotDataList()[i], *b.slotDataList()[i]);
}

void RigDataCompare::slot(const SlotData& a, const SlotData& b) {
  check(a.blendMode, b.blendMode);
  check(a.displayIndex, b.displayIndex);
  check(a.name, b.name);
  check(a.parent, b.parent);
  check(a.zOrder, b.zOrder);
  // Display counts are compared whichever side has displays.
  check(a.displayDataList().size(), b.displayDataList().size());
  for (std::size_t i = 0; i < a.displayDataList().size(); ++i) {
    const DisplayData& da = *a.displayDataList()[i];
    const DisplayData& db = *b.displayDataList()[i];
    // A display is judged by its name, type, slotName and pivot; differences elsewhere in it pass
    // unnoticed.
    check(da.name, db.name);
    check(da.type, db.type);
    check(da.slotName, db.slotName);
    point(da.pivot.get(), db.pivot.get());
  }
}

// The animation's own settings come first, then bone tracks, then slot tracks. If both kinds of
// track differ, the bone track's difference is the one reported.
void RigDataCompare::animation(const AnimationData& a, const AnimationData& b) {
  check(a.name, b.name);
  check(a.autoTween, b.autoTween);
  check(a.fadeTime, b.fadeTime);
  check(a.duration, b.duration);
  check(a.frameRate, b.frameRate);
  check(a.lastFrameDuration, b.lastFrameDuration);
  check(a.playTimes, b.playTimes);
  check(a.scale, b.scale);
  // May be NaN on both sides, which same accepts; NaN against a number throws.
  check(a.tweenEasing, b.tweenEasing);
  check(a.timelineList().size(), b.timelineList().size());
  for (std::size_t i = 0; i < a.timelineList().size(); ++i) boneTimeline(*a.timelineList()[i], *b.timelineList()[i]);
  check(a.slotTimelineList().size(), b.slotTimelineList().size());
  for (std::size_t i = 0; i < a.slotTimelineList().size(); ++i)
    slotTimeline(*a.slotTimelineList()[i], *b.slotTimelineList()[i]);
}

void RigDataCompare::boneTimeline(const TransformTimeline& a, const TransformTimeline& b) {
  check(a.name, b.name);
  check(a.scale, b.scale);
  check(a.duration, b.duration);
  check(a.offset, b.offset);
  point(a.originPivot.get(), b.originPivot.get());
  transform(a.originTransform.get(), b.originTransform.get());
  check(a.frameList().size(), b.frameList().size());
  for (std::size_t i = 0; i < a.frameList().size(); ++i) {
    const TransformFrame& fa = *a.frame(i);
    const TransformFrame& fb = *b.frame(i);
    check(fa.duration, fb.duration);
    check(fa.tweenEasing, fb.tweenEasing);
    check(fa.tweenRotate, fb.tweenRotate);
    check(fa.action, fb.action);
    check(fa.event, fb.event);
    check(fa.position, fb.position);
    // A null point is not the same as a zero one: no scaleOffset against (0, 0) throws "null !=
    // [object]".
    point(fa.scaleOffset.get(), fb.scaleOffset.get());
    point(fa.pivot.get(), fb.pivot.get());
    transform(fa.transform.get(), fb.transform.get());
    transform(fa.global.get(), fb.global.get());
  }
}

// Differs from boneTimeline in having no origin pivot or transform to compare. Its frames are
// judged by the six fields checked in the loop.
void RigDataCompare::slotTimeline(const SlotTimeline& a, const SlotTimeline& b) {
  check(a.name, b.name);
  check(a.scale, b.scale);
  check(a.duration, b.duration);
  check(a.offset, b.offset);
  check(a.frameList().size(), b.frameList().size());
  for (std::size_t i = 0; i < a.frameList().size(); ++i) {
    const SlotFrame& fa = *a.frame(i);
    const SlotFrame& fb = *b.frame(i);
    check(fa.duration, fb.duration);
    check(fa.tweenEasing, fb.tweenEasing);
    check(fa.action, fb.action);
    check(fa.event, fb.event);
    check(fa.position, fb.position);
    check(fa.visible, fb.visible);
  }
}

void RigDataCompare::transform(const RigTransform* a, const RigTransform* b) {
  missing(a != nullptr, b != nullptr);
  if (!a) return;
  // Compared ahead of the skews, so when rotation() differs, the message shows its values even if
  // a skew differs too.
  check(a->rotation(), b->rotation());
  check(a->scaleX, b->scaleX);
  check(a->scaleY, b->scaleY);
  check(a->skewX, b->skewX);
  check(a->skewY, b->skewY);
  check(a->x, b->x);
  check(a->y, b->y);
}

// x is checked before y: (1, 2) against (1, 3) passes x and throws with the two y values.
void RigDataCompare::point(const foundation::geom::Point* a, const foundation::geom::Point* b) {
  missing(a != nullptr, b != nullptr);
  if (!a) return;
  check(a->x, b->x);
  check(a->y, b->y);
}

}  // namespace rig::utils
