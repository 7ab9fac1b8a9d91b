/*
 * Builds one TransformFrame from its keys, handing a nested "transform" object to the shared
 * TransformReader. The pivot travels through the static tempPivot, so two parses must not overlap.
 */
#include "animation/objects/amfReader/skeleton/TransformFrameReader.h"

#include "animation/objects/TransformFrame.h"
#include "animation/objects/amfReader/skeleton/FrameCount.h"
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"
#include "animation/objects/amfReader/skeleton/TransformReader.h"

namespace rig::objects::amfReader::skeleton {

foundation::geom::Point TransformFrameReader::tempPivot;

void TransformFrameReader::startRead() {
  // A new object per frame, so a frame already handed out by getFrameData is not overwritten by
  // the next one.
  _data = std::make_shared<TransformFrame>();
  _data->duration = 1000;
  _data->tweenEasing = 10;
}

void TransformFrameReader::onKeyFound(const std::string& key) {
  if (is(key, "duration")) _data->duration = frameCountToStored(_reader->readIntNumber());
  else if (is(key, "action")) _data->action = readStringValue(key).value_or(std::string());
  else if (is(key, "event")) _data->event = readStringValue(key).value_or(std::string());
  else if (is(key, "tweenEasing")) _data->tweenEasing = _reader->readNumber();
  else if (is(key, "tweenRotate")) _data->tweenRotate = _reader->readIntNumber();
  else if (is(key, "transform")) {
    TransformReader* transform = SkeletonRootReader::TRASFORM_READER;
    // This also zeroes tempPivot, so the previous frame's pivot cannot leak into this one.
    transform->setTarget(_data->transform.get(), &tempPivot);
    _reader->setProcessor(transform);
    _reader->read();
    // Without this the frame's remaining keys would go to the transform reader.
    _reader->setProcessor(this);
    // Stored as a copy because tempPivot is reused: pX 3 without pY gives (3, 0), while (0, 0)
    // leaves the frame's pivot as it was.
    if (tempPivot.x != 0 || tempPivot.y != 0) _data->pivot = std::make_shared<foundation::geom::Point>(tempPivot);
  } else if (is(key, "scXOffset")) {
    const float v = _reader->readNumber();
    _data->initScaleOffset();
    _data->scaleOffset->x = v;
  } else if (is(key, "scYOffset")) {
    const float v = _reader->readNumber();
    _data->initScaleOffset();
    _data->scaleOffset->y = v;
  } else if (is(key, "z")) {
    // Read to move past the value; nothing is stored.
    _reader->readIntNumber();
  } else {
    skip();
  }
}

void TransformFrameReader::onArrayFound(std::int32_t) { unexpectedArray("frame"); }

}  // namespace rig::objects::amfReader::skeleton
