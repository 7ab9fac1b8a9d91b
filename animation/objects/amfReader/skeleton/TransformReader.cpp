/*
 * Writes the numbers of a transform object into the target given to setTarget, which keeps raw
 * pointers, so the caller must keep both objects alive while reading.
 */
#include "animation/objects/amfReader/skeleton/TransformReader.h"

#include "animation/objects/RigTransform.h"
#include "animation/utils/ConstValues.h"
#include "foundation/geom/Point.h"

namespace rig::objects::amfReader::skeleton {

using utils::ConstValues;

void TransformReader::setTarget(RigTransform* transform, foundation::geom::Point* pivot) {
  _targetTransform = transform;
  _targetPivot = pivot;
  if (pivot) pivot->setTo(0, 0);
}

void TransformReader::onKeyFound(const std::string& key) {
  // The value is consumed before the key or target is examined, so an unknown key or a null target
  // still leaves the reader past it.
  const float v = _reader->readNumber();
  if (!_targetTransform) return;
  if (is(key, "x")) _targetTransform->x = v;
  else if (is(key, "y")) _targetTransform->y = v;
  else if (is(key, "skX")) _targetTransform->skewX = v * ConstValues::ANGLE_TO_RADIAN;
  else if (is(key, "skY")) _targetTransform->skewY = v * ConstValues::ANGLE_TO_RADIAN;
  else if (is(key, "scX")) _targetTransform->scaleX = v;
  else if (is(key, "scY")) _targetTransform->scaleY = v;
  else if (is(key, "pX")) {
    if (_targetPivot) _targetPivot->x = v;
  } else if (is(key, "pY")) {
    if (_targetPivot) _targetPivot->y = v;
  }
}

void TransformReader::onArrayFound(std::int32_t) { unexpectedArray("transform"); }

}  // namespace rig::objects::amfReader::skeleton
