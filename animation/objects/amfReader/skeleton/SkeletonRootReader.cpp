/*
 * Reads the root of a skeleton file and turns what was read into runtime data. The constructor
 * publishes the shared transform and colour readers that the nested readers borrow. onKeyFound
 * takes the root values and sends the armature list through onArrayFound, where ArmatureReader
 * delivers armatures one by one. Since the frame rate may come after them, durations are only
 * scaled in getData, which runs applyFrameRate on each armature once reading is over.
 */
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "animation/objects/RigData.h"
#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/objects/amfReader/skeleton/ArmatureReader.h"
#include "animation/objects/amfReader/skeleton/ColorTransformReader.h"
#include "animation/objects/amfReader/skeleton/TransformReader.h"
#include "animation/utils/RigDataUtil.h"

namespace rig::objects::amfReader::skeleton {

TransformReader* SkeletonRootReader::TRASFORM_READER = nullptr;
ColorTransformReader* SkeletonRootReader::COLOR_TRASFORM_READER = nullptr;

namespace {
// Halves upwards, in double precision.
std::int32_t nearest(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }
}  // namespace

SkeletonRootReader::SkeletonRootReader(AmfReader* reader)
    : BaseAmfReader(reader),
      _data(std::make_shared<RigData>()),
      _transformReader(std::make_unique<TransformReader>(reader)),
      _colorReader(std::make_unique<ColorTransformReader>(reader)) {
  TRASFORM_READER = _transformReader.get();
  COLOR_TRASFORM_READER = _colorReader.get();
}

SkeletonRootReader::~SkeletonRootReader() {
  // Only a pointer still naming this reader's own object is cleared, so the end of an older root
  // reader does not take away a newer one's.
  if (TRASFORM_READER == _transformReader.get()) TRASFORM_READER = nullptr;
  if (COLOR_TRASFORM_READER == _colorReader.get()) COLOR_TRASFORM_READER = nullptr;
}

void SkeletonRootReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "version")) _version = readText();
  else if (is(key, "frameRate")) _frameRate = _reader->readIntNumber();
  else if (is(key, "isGlobal")) {
    const foundation::Value v = _reader->read();
    // Anything but the number 0 or false counts as global, also null or a string; without the key
    // it stays true.
    _isGlobal = !((v.isNumber() && v.asNumber() == 0) || (v.isBool() && !v.asBool()));
  } else if (is(key, "armature")) {
    _listComing = true;
    _reader->read();
    _listComing = false;
  } else {
    skip();
  }
}

void SkeletonRootReader::onArrayFound(std::int32_t length) {
  if (!_listComing) unexpectedArray("skeleton");
  _listComing = false;
  ArmatureReader child(_reader);
  readElements(length, child, [&] { child.startRead(); },
               [&](std::size_t) { _data->addArmatureData(child.getArmatureData(true)); });
}

// Scales durations in place, so call it once: a second call would divide them again.
std::shared_ptr<RigData> SkeletonRootReader::getData() {
  if (_frameRate <= 0) throw AmfFormatError("Frame rate must be above 0, not " + std::to_string(_frameRate));
  for (const auto& armature : _data->armatureDataList()) applyFrameRate(*armature);
  if (TRASFORM_READER == _transformReader.get()) TRASFORM_READER = nullptr;
  if (COLOR_TRASFORM_READER == _colorReader.get()) COLOR_TRASFORM_READER = nullptr;
  return _data;
}

void SkeletonRootReader::applyFrameRate(ArmatureData& armature) {
  const double rate = _frameRate;
  // Filled only for global data; local data thereby skips transformAnimationData below. One set
  // serves all the armature's animations.
  std::optional<utils::RigDataUtil::BoneLinks> links;
  if (_isGlobal) {
    for (const auto& bone : armature.boneDataList()) bone->global = bone->transform;
    links.emplace(armature);
  }
  for (const auto& animation : armature.animationDataList()) {
    if (_isGlobal)
      for (std::size_t k = 0; k < animation->frameList().size(); ++k) animation->frame(k)->global = animation->frame(k)->transform;
    animation->frameRate = _frameRate;
    // Stored frames are times 1,000, so dividing by the rate gives milliseconds: 3 frames at 24
    // are 3000 / 24 = 125. Each frame is rounded by itself, so three frames of 1 become 42 each
    // and add up to 126.
    animation->duration = nearest(animation->duration / rate);
    for (const auto& frame : animation->frameList()) frame->duration = nearest(frame->duration / rate);
    const auto& timelines = animation->timelineList();
    const auto& slotTimelines = animation->slotTimelineList();
    // The loop pairs the two lists by index, so they must match in size.
    if (slotTimelines.size() != timelines.size()) throw AmfFormatError("Timeline without frames in \"" + animation->name + "\"");
    for (std::size_t i = 0; i < timelines.size(); ++i) {
      TransformTimeline& t = *timelines[i];
      SlotTimeline& s = *slotTimelines[i];
      t.duration = s.duration = animation->duration;
      for (std::size_t k = 0; k < t.frameList().size(); ++k) {
        if (k < s.frameList().size()) s.frame(k)->duration = nearest(s.frame(k)->duration / rate);
        TransformFrame& f = *t.frame(k);
        if (_isGlobal) f.global = f.transform;
        f.duration = nearest(f.duration / rate);
      }
      // Positions are sums of durations, so they wait for the scaling.
      parseTimeline(s);
      parseTimeline(t);
    }
    calcLastFrameDuration(*animation);
    utils::RigDataUtil::addHideTimeline(*animation, armature);
    if (links) utils::RigDataUtil::transformAnimationData(*animation, armature, _isGlobal, *links);
    parseTimeline(*animation);
  }
}

void SkeletonRootReader::parseTimeline(Timeline& timeline) {
  // 64 bits, so the sum can pass the 32-bit range and be refused instead of wrapping. Durations
  // 42, 42, 42 give positions 0, 42, 84.
  std::int64_t position = 0;
  const auto& frames = timeline.frameList();
  for (std::size_t k = 0; k < frames.size(); ++k) {
    if (k > 0) position += frames[k - 1]->duration;
    if (position > std::numeric_limits<std::int32_t>::max() || position < std::numeric_limits<std::int32_t>::min())
      throw AmfFormatError("Timeline longer than the millisecond range");
    frames[k]->position = static_cast<std::int32_t>(position);
  }
}

// Takes the shortest among the animation's duration and the last frame of each timeline: 500 with
// last frames of 100 and 80 gives 80. With autoTween on, one slot frame without a display also
// moves the easing onto the frames.
void SkeletonRootReader::calcLastFrameDuration(AnimationData& animation) {
  std::int32_t d = animation.duration;
  bool switchOff = false;
  const auto& timelines = animation.timelineList();
  const auto& slotTimelines = animation.slotTimelineList();
  for (std::size_t i = 0; i < timelines.size(); ++i) {
    const auto& tFrames = timelines[i]->frameList();
    if (tFrames.empty()) throw AmfFormatError("Timeline without frames in \"" + animation.name + "\"");
    d = std::min(d, tFrames.back()->duration);
    if (i >= slotTimelines.size()) throw AmfFormatError("Timeline without frames in \"" + animation.name + "\"");
    const SlotTimeline& s = *slotTimelines[i];
    if (!s.frameList().empty()) d = std::min(d, s.frameList().back()->duration);
    if (!switchOff && animation.autoTween)
      for (std::size_t k = 0; k < s.frameList().size() && !switchOff; ++k)
        if (s.frame(k)->displayIndex < 0) switchOff = true;
  }
  if (switchOff) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t i = 0; i < timelines.size(); ++i) {
      const SlotTimeline& s = *slotTimelines[i];
      const TransformTimeline& t = *timelines[i];
      const std::size_t n = s.frameList().size();
      for (std::size_t k = 0; k < n && k < t.frameList().size(); ++k) {
        SlotFrame& cur = *s.frame(k);
        // The last frame is followed by the first. With display indexes 0, -1, 0, frames 0 and 1
        // get NaN, while frame 2 looks at frame 0 and takes its easing from the branches below.
        const SlotFrame& next = *s.frame(k + 1 < n ? k + 1 : 0);
        TransformFrame& tf = *t.frame(k);
        if (cur.displayIndex < 0 || next.displayIndex < 0) {
          cur.tweenEasing = tf.tweenEasing = nan;
        } else if (animation.tweenEasing == 10) {
          cur.tweenEasing = tf.tweenEasing = 0;
        } else if (std::isnan(animation.tweenEasing)) {
          // The animation sets no easing here, so the frames keep their own, save a transform
          // easing of 10.
          if (tf.tweenEasing == 10) tf.tweenEasing = 0;
        } else {
          cur.tweenEasing = tf.tweenEasing = animation.tweenEasing;
        }
      }
    }
    // The easing now stands in the frames.
    animation.autoTween = false;
  }
  if (!animation.frameList().empty()) d = std::min(d, animation.frameList().back()->duration);
  animation.lastFrameDuration = d;
}

}  // namespace rig::objects::amfReader::skeleton
