/*
 * Builds one AnimationData per record: startRead sets the defaults, then onKeyFound overwrites
 * those the record names. For the two list keys it notes the key in _arrayMode and calls read(),
 * which comes back through onArrayFound; there a child reader handles the elements and the results
 * are added to the animation.
 */
#include "animation/objects/amfReader/skeleton/AnimationReader.h"

#include <limits>
#include <vector>

#include "animation/objects/AnimationData.h"
#include "animation/objects/amfReader/skeleton/FrameCount.h"
#include "animation/objects/amfReader/skeleton/TimelineReader.h"
#include "animation/objects/amfReader/skeleton/TransformFrameReader.h"

namespace rig::objects::amfReader::skeleton {

void AnimationReader::startRead() {
  // A fresh object each time keeps an animation already handed out from being overwritten by the
  // next record.
  _data = std::make_shared<AnimationData>();
  _data->duration = 1000;
  _data->playTimes = 1;
  _data->tweenEasing = std::numeric_limits<float>::quiet_NaN();
  _data->autoTween = true;
  _data->initFrameArray(0);
}

void AnimationReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "duration")) _data->duration = frameCountToStored(_reader->readIntNumber());
  else if (is(key, "fadeInTime")) _data->fadeTime = _reader->readNumber();
  else if (is(key, "loop")) _data->playTimes = _reader->readIntNumber();
  else if (is(key, "scale")) _data->scale = _reader->readNumber();
  else if (is(key, "tweenEasing")) _data->tweenEasing = _reader->readNumber();
  else if (is(key, "autoTween")) _data->autoTween = readFlag();
  else if (key == ARRAY_MODE_FRAME || key == ARRAY_MODE_TIMELINE) {
    _arrayMode = key;
    _reader->read();
    // A null or a reference never reaches onArrayFound, so the mode is cleared here too, lest a
    // later array be taken for this list.
    _arrayMode.clear();
  } else {
    skip();
  }
}

void AnimationReader::onArrayFound(std::int32_t length) {
  if (_arrayMode == ARRAY_MODE_FRAME) {
    _arrayMode.clear();
    TransformFrameReader child(_reader);
    std::vector<std::shared_ptr<TransformFrame>> frames;
    frames.reserve(expected(length));
    readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) { frames.push_back(child.getFrameData()); });
    // Sized by the frames actually read, not the announced length; addFrame throws past the end,
    // so this must precede the loop.
    _data->initFrameArray(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) _data->addFrame(std::move(frames[i]), i);
  } else if (_arrayMode == ARRAY_MODE_TIMELINE) {
    _arrayMode.clear();
    TimelineReader child(_reader);
    readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) {
      _data->addTimeline(child.getTransformTimeline());
      // A slot track without frames is left out, while the bone's track is added regardless.
      if (!child.getSlotTimeline()->frameList().empty()) _data->addSlotTimeline(child.getSlotTimeline());
    });
  } else {
    unexpectedArray("animation");
  }
}

}  // namespace rig::objects::amfReader::skeleton
