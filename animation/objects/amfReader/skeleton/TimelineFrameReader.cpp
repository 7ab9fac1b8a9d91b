/*
 * Reads one timeline element into two frames, a TransformFrame for the bone's motion and a
 * SlotFrame for what the slot shows. Duration, action, event and easing go into both, the other
 * keys into one of them. Nested transform and colour objects go to the root reader's shared
 * readers, after which this reader takes over again.
 */
#include "animation/objects/amfReader/skeleton/TimelineFrameReader.h"

#include "animation/objects/SlotFrame.h"
#include "animation/objects/TransformFrame.h"
#include "animation/objects/amfReader/skeleton/ColorTransformReader.h"
#include "animation/objects/amfReader/skeleton/FrameCount.h"
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"
#include "animation/objects/amfReader/skeleton/TransformReader.h"

namespace rig::objects::amfReader::skeleton {

foundation::geom::Point TimelineFrameReader::tempPivot;

void TimelineFrameReader::startRead() {
  _tFrame = std::make_shared<TransformFrame>();
  _sFrame = std::make_shared<SlotFrame>();
  // A frame without its own easing keeps 10, which calcLastFrameDuration may later replace.
  _tFrame->tweenEasing = _sFrame->tweenEasing = 10;
  _tFrame->duration = _sFrame->duration = 0;
}

void TimelineFrameReader::onKeyFound(const std::string& key) {
  if (is(key, "duration")) {
    // Kept times 1,000 until applyFrameRate divides by the rate: 12 frames are 12000, at 24 per
    // second 500 ms.
    _tFrame->duration = _sFrame->duration = frameCountToStored(_reader->readIntNumber());
  } else if (is(key, "action")) {
    _tFrame->action = _sFrame->action = readStringValue(key).value_or(std::string());
  } else if (is(key, "event")) {
    _tFrame->event = _sFrame->event = readStringValue(key).value_or(std::string());
  } else if (is(key, "tweenEasing")) {
    _tFrame->tweenEasing = _sFrame->tweenEasing = _reader->readNumber();
  } else if (is(key, "tweenRotate")) {
    _tFrame->tweenRotate = _reader->readIntNumber();
  } else if (is(key, "transform")) {
    TransformReader* transform = SkeletonRootReader::TRASFORM_READER;
    transform->setTarget(_tFrame->transform.get(), &tempPivot);
    _reader->setProcessor(transform);
    _reader->read();
    _reader->setProcessor(this);
    // A copy, since tempPivot is shared by all frames; at (0, 0) none is made.
    if (tempPivot.x != 0 || tempPivot.y != 0) _tFrame->pivot = std::make_shared<foundation::geom::Point>(tempPivot);
  } else if (is(key, "scXOffset")) {
    const std::int32_t v = _reader->readIntNumber();
    // Either offset may come first, so both branches call this before writing through scaleOffset.
    _tFrame->initScaleOffset();
    _tFrame->scaleOffset->x = static_cast<float>(v);
  } else if (is(key, "scYOffset")) {
    const std::int32_t v = _reader->readIntNumber();
    _tFrame->initScaleOffset();
    _tFrame->scaleOffset->y = static_cast<float>(v);
  } else if (is(key, "displayIndex")) {
    const std::int32_t index = _reader->readIntNumber();
    // Negative indexes pass and mean no display; whether an index fits the slot's list is checked
    // by SkeletonCheck.
    if (index > MAX_DISPLAY_INDEX) throw AmfFormatError("Display index out of range: " + std::to_string(index));
    _sFrame->displayIndex = index;
  } else if (is(key, "z")) {
    _sFrame->zOrder = static_cast<float>(_reader->readIntNumber());
  } else if (is(key, "hide")) {
    _sFrame->visible = parseRigBoolean(readStringValue(key));
  } else if (is(key, "colorTransform")) {
    // The colour must exist before setTarget, which keeps only a raw pointer to it.
    _sFrame->color = std::make_shared<ColorTransformLite>();
    ColorTransformReader* color = SkeletonRootReader::COLOR_TRASFORM_READER;
    color->setTarget(_sFrame->color.get());
    _reader->setProcessor(color);
    _reader->read();
    _reader->setProcessor(this);
  } else {
    skip();
  }
}

void TimelineFrameReader::onArrayFound(std::int32_t) { unexpectedArray("frame"); }

}  // namespace rig::objects::amfReader::skeleton
