/*
 * Converts armature and animation data given in global space into parent-relative data, and notes
 * which bones and slots an animation has no track for. Bind transforms come first:
 * transformArmatureData writes each parented bone's local transform, and transformAnimationData
 * later subtracts that transform from every frame. Both frame paths collect a bone's tracked
 * ancestors into a chain, and composeChain folds it into one parent space using
 * getTimelineTransform. The scratch vectors are function statics shared by all calls, so two
 * threads must not run these steps at once.
 */
#include "animation/utils/RigDataUtil.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

#include "animation/objects/ArmatureData.h"
#include "animation/utils/MathUtil.h"
#include "animation/utils/TransformUtil.h"
#include "foundation/geom/Matrix.h"

namespace rig::utils {

using namespace rig::objects;
using foundation::geom::Matrix;

// Reads `global` and writes `transform`, so a parent need not be handled before its child. Bones
// with no parent, or with a parent name the armature lacks, keep the transform they had.
void RigDataUtil::transformArmatureData(ArmatureData& armature) {
  const auto& bones = armature.boneDataList();
  const auto index = armature.boneIndex();
  for (auto it = bones.rbegin(); it != bones.rend(); ++it) {
    BoneData& bone = **it;
    if (bone.parent.empty()) continue;
    const auto found = index.find(bone.parent);
    if (found == index.end()) continue;
    const BoneData* parent = found->second;
    bone.transform->copy(*bone.global);
    bone.transform->divParent(*parent->global);
  }
}

void RigDataUtil::addHideTimeline(AnimationData& animation, const ArmatureData& armature, bool addHideSlot) {
  // The names that have a track, sorted, instead of a search through the
  // tracks per bone; scratch kept between calls (one parse at a time).
  static std::vector<std::string_view> named;
  // Needs no capture because `named` is static. The binary search is valid only after `named` has
  // been sorted, so each refill below is followed by a sort.
  auto has = [](std::string_view name) { return std::binary_search(named.begin(), named.end(), name); };
  named.clear();
  for (const auto& t : animation.timelineList()) named.push_back(t->name);
  std::sort(named.begin(), named.end());
  // Walking backwards makes the hidden names come out in reverse bone order.
  const auto& bones = armature.boneDataList();
  for (auto it = bones.rbegin(); it != bones.rend(); ++it)
    if (!has((*it)->name)) animation.hideTimelineNameMap.push_back((*it)->name);
  if (addHideSlot) {
    // `has` looks in this same vector, so the bone names must go before the slot names come in;
    // otherwise a slot named like a tracked bone would count as tracked.
    named.clear();
    for (const auto& t : animation.slotTimelineList()) named.push_back(t->name);
    std::sort(named.begin(), named.end());
    const auto& slots = armature.slotDataList();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it)
      if (!has((*it)->name)) animation.hideSlotTimelineNameMap.push_back((*it)->name);
  }
  // The views point into names owned by the timelines, so none are kept past the call.
  named.clear();
}

// The index is completed before parents are resolved, so a parent listed after its child is still
// found. For root, arm (parent root) and hand (parent arm), `parent` becomes {-1, 0, 1}. The index
// keys are views of the bones' names, so the armature must outlive the links.
RigDataUtil::BoneLinks::BoneLinks(const ArmatureData& armature) {
  const auto& bones = armature.boneDataList();
  index.reserve(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) index[bones[i]->name] = static_cast<std::int32_t>(i);
  parent.reserve(bones.size());
  for (const auto& bone : bones) {
    const auto found = bone->parent.empty() ? index.end() : index.find(bone->parent);
    parent.push_back(found == index.end() ? -1 : found->second);
  }
}

namespace {

using Chain = std::vector<std::pair<const TransformTimeline*, const BoneData*>>;

// The ancestors with a track in the animation, nearest first: scratch kept
// between calls (one parse at a time).
Chain& chainScratch() {
  // Both chain builders fill this one vector: a getParentGlobalTransform call made while
  // transformAnimationData is on a bone would replace that bone's chain.
  static Chain chain;
  return chain;
}

// The parent space at `position` from a chain of ancestors, nearest first.
std::optional<RigTransform> composeChain(const Chain& chain, std::int32_t position) {
  RigTransform t;
  Matrix m, n;
  // Empty until the farthest ancestor has been read, and returned empty for an empty chain.
  std::optional<RigTransform> g;
  // Runs from the farthest ancestor to the nearest, since each step needs the finished global
  // matrix `m` of the one above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const TransformTimeline& timeline = *it->first;
    const BoneData& chainBone = *it->second;
    // The farthest ancestor is read from its global frames and the nearer ones from their local
    // frames, which must therefore have been converted already.
    RigDataUtil::getTimelineTransform(timeline, position, t, !g);
    if (g) {
      const RigTransform& origin = *timeline.originTransform;
      const RigTransform& own = *chainBone.transform;
      // Local frames hold offsets from the bind pose, so the origin and bind values are put back
      // first: added for position and skew, multiplied for scale.
      t.x += origin.x + own.x;
      t.y += origin.y + own.y;
      t.skewX += origin.skewX + own.skewX;
      t.skewY += origin.skewY + own.skewY;
      t.scaleX *= origin.scaleX * own.scaleX;
      t.scaleY *= origin.scaleY * own.scaleY;
      TransformUtil::transformToMatrix(t, n);
      n.concat(m);
      // The matrix yields scales without sign, so the signs are passed along: a scale of -1 under
      // a parent of 2 gives a false flag and a negative result. The flags are worked out before
      // `g` is overwritten.
      TransformUtil::matrixToTransform(n, *g, t.scaleX * g->scaleX >= 0, t.scaleY * g->scaleY >= 0);
    } else {
      g = t;
    }
    TransformUtil::transformToMatrix(*g, m);
  }
  return g;
}

}  // namespace

void RigDataUtil::transformAnimationData(AnimationData& animation, const ArmatureData& armature, bool isGlobalData) {
  if (!isGlobalData) return;
  // Builds the links anew on each call; a caller with many animations for one armature can build
  // them once and use the other overload.
  transformAnimationData(animation, armature, isGlobalData, BoneLinks(armature));
}

// `links` must come from this same armature, because its positions index straight into the bone
// list. Parents should stand before their children in that list, since composeChain reads the
// local frames of the nearer ancestors.
void RigDataUtil::transformAnimationData(AnimationData& animation, const ArmatureData& armature, bool isGlobalData,
                                         const BoneLinks& links) {
  if (!isGlobalData) return;
  constexpr double twoPi = 2 * std::numbers::pi;
  // Adds in double and rounds to float once.
  auto turn = [](float v, double by) { return static_cast<float>(static_cast<double>(v) + by); };
  const auto& bones = armature.boneDataList();
  // Each bone's tracks by position; the last track of a name wins, as with
  // getTimeline. Scratch kept between animations (one parse at a time).
  static std::vector<TransformTimeline*> tracks;
  static std::vector<SlotTimeline*> slotTracks;
  tracks.assign(bones.size(), nullptr);
  slotTracks.assign(bones.size(), nullptr);
  for (const auto& timeline : animation.timelineList())
    if (auto it = links.index.find(timeline->name); it != links.index.end()) tracks[it->second] = timeline.get();
  for (const auto& timeline : animation.slotTimelineList())
    if (auto it = links.index.find(timeline->name); it != links.index.end()) slotTracks[it->second] = timeline.get();
  // Caps the chain so that parents forming a loop end the walk: two bones naming each other stop
  // at two entries.
  const std::size_t most = bones.size();
  Chain& chain = chainScratch();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneData& bone = *bones[i];
    // Bones sharing a name all resolve to the last of them, and so to the same tracks.
    const std::int32_t own = links.index.at(bone.name);
    TransformTimeline* t = tracks[own];
    SlotTimeline* s = slotTracks[own];
    if (!t && !s) continue;
    if (t) {
      // The ancestors with a track, as getParentGlobalTransform walks them;
      // the same for every frame of the bone.
      chain.clear();
      // Stops at the first ancestor without a track; ancestors above such a gap are left out even
      // if they have tracks.
      for (std::int32_t p = links.parent[i]; p >= 0 && tracks[p] && chain.size() < most; p = links.parent[p])
        chain.emplace_back(tracks[p], bones[p].get());
      const RigTransform& bind = *bone.transform;
      for (std::size_t k = 0; k < t->frameList().size(); ++k) {
        TransformFrame& frame = *t->frame(k);
        frame.transform->copy(*frame.global);
        if (!chain.empty())
          if (auto g = composeChain(chain, frame.position)) frame.transform->divParent(*g);
        RigTransform& f = *frame.transform;
        // What is stored is the offset from the bind pose: a local x of 30 with a bind x of 10
        // leaves 20, and a scale of 3 with a bind scale of 2 leaves 1.5.
        f.x -= bind.x;
        f.y -= bind.y;
        f.skewX -= bind.skewX;
        f.skewY -= bind.skewY;
        f.scaleX /= bind.scaleX;
        f.scaleY /= bind.scaleY;
        // The first frame has no predecessor to turn from, so its angles stay as they are.
        if (k == 0) continue;
        const TransformFrame& previous = *t->frame(k - 1);
        const RigTransform& p = *previous.transform;
        const std::int32_t r = previous.tweenRotate;
        // Taken before any turn is added, and used for both skews, so they get the same number of
        // turns. The previous frame is already unwrapped, so angles can build up beyond π along
        // the track.
        const float dX = f.skewX - p.skewX;
        if (r == 0) {
          // Takes the short way round: from 3.0 to -3.0 the difference -6.0 wraps to about 0.283,
          // so the frame becomes 3.283.
          f.skewX = p.skewX + TransformUtil::formatRadian(f.skewX - p.skewX);
          f.skewY = p.skewY + TransformUtil::formatRadian(f.skewY - p.skewY);
        } else if (r > 0) {
          // A positive count must end above the previous angle: from 1.0 to 0.5 with a count of 1,
          // the frame becomes about 6.783. Each count beyond 1 adds another full turn.
          if (dX < 0) {
            f.skewX = turn(f.skewX, twoPi);
            f.skewY = turn(f.skewY, twoPi);
          }
          if (r >= 2) {
            f.skewX = turn(f.skewX, twoPi * (r - 1));
            f.skewY = turn(f.skewY, twoPi * (r - 1));
          }
        } else {
          // The mirror case: from 0.5 to 1.0 with a count of -1, the frame becomes about -5.283.
          // At -1 the later step adds nothing; at -2 it takes off one more turn.
          if (dX > 0) {
            f.skewX = turn(f.skewX, -twoPi);
            f.skewY = turn(f.skewY, -twoPi);
          }
          f.skewX = turn(f.skewX, twoPi * (r + 1));
          f.skewY = turn(f.skewY, twoPi * (r + 1));
        }
      }
      t->transformed = true;
    }
    // A slot track is just marked; its frames are not changed here.
    if (s) s->transformed = true;
  }
}

// Builds the same kind of chain as transformAnimationData, but with name lookups on every call.
// Tracks of ancestors below the farthest one must already be local.
std::optional<RigTransform> RigDataUtil::getParentGlobalTransform(const AnimationData& animation,
                                                                  const ArmatureData& armature, const BoneData& bone,
                                                                  std::int32_t position) {
  if (bone.parent.empty()) return std::nullopt;
  const BoneData* parent = armature.getBoneData(bone.parent);
  if (!parent) return std::nullopt;
  const TransformTimeline* parentTimeline = animation.getTimeline(parent->name);
  if (!parentTimeline) return std::nullopt;
  // A chain longer than the bone count has come back on itself and ends there.
  Chain& chain = chainScratch();
  chain.clear();
  chain.emplace_back(parentTimeline, parent);
  const std::size_t most = armature.boneDataList().size();
  for (const BoneData* b = parent; !b->parent.empty() && chain.size() < most;) {
    const BoneData* next = armature.getBoneData(b->parent);
    if (!next) break;
    const TransformTimeline* timeline = animation.getTimeline(next->name);
    if (!timeline) break;
    chain.emplace_back(timeline, next);
    b = next;
  }
  return composeChain(chain, position);
}

// Stops at the parent-relative transform: unlike transformAnimationData, it neither subtracts the
// bind pose nor unwraps angles.
void RigDataUtil::setFrameTransform(const AnimationData& animation, const ArmatureData& armature, const BoneData& bone,
                                    TransformFrame& frame) {
  frame.transform->copy(*frame.global);
  if (auto g = getParentGlobalTransform(animation, armature, bone, frame.position)) frame.transform->divParent(*g);
}

// Samples a track at `position`, searching from the last frame back. If no frame covers the
// position, `result` keeps what the caller had in it.
void RigDataUtil::getTimelineTransform(const TransformTimeline& timeline, std::int32_t position, RigTransform& result,
                                       bool isGlobal) {
  const auto& frames = timeline.frameList();
  for (std::size_t i = frames.size(); i-- > 0;) {
    const TransformFrame& f = *timeline.frame(i);
    // The end is summed in 64 bits, so a late position plus a long duration does not overflow.
    const std::int64_t start = f.position, end = start + f.duration;
    // The end is exclusive: a frame at 10 lasting 20 covers 10 to 29. A frame of zero length
    // matches nothing, which also keeps the division below from having a zero divisor.
    if (!(start <= position && position < end)) continue;
    const RigTransform& a = isGlobal ? *f.global : *f.transform;
    if (i + 1 < frames.size() && position != f.position) {
      const TransformFrame& nextFrame = *timeline.frame(i + 1);
      const RigTransform& b = isGlobal ? *nextFrame.global : *nextFrame.transform;
      // In a frame at 10 lasting 20, position 15 gives 0.25.
      float p = static_cast<float>(position - f.position) / static_cast<float>(f.duration);
      // Easing values 0 and 10 leave the progress linear.
      if (f.tweenEasing != 0 && f.tweenEasing != 10) p = MathUtil::getEaseValue(p, f.tweenEasing);
      result.x = a.x + p * (b.x - a.x);
      result.y = a.y + p * (b.y - a.y);
      result.scaleX = a.scaleX + p * (b.scaleX - a.scaleX);
      result.scaleY = a.scaleY + p * (b.scaleY - a.scaleY);
      // Unwrapped frames may lie beyond π, so the blended angle is brought back: about 3.25
      // becomes -3.03.
      result.skewX = TransformUtil::formatRadian(a.skewX + p * (b.skewX - a.skewX));
      result.skewY = TransformUtil::formatRadian(a.skewY + p * (b.skewY - a.skewY));
    } else {
      result.copy(a);
    }
    return;
  }
}

}  // namespace rig::utils
