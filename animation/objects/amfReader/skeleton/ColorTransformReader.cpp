/*
 * Turns percent multipliers into factors on the target colour, so 50 becomes 0.5.
 */
#include "animation/objects/amfReader/skeleton/ColorTransformReader.h"

#include "animation/objects/ColorTransformLite.h"

namespace rig::objects::amfReader::skeleton {

void ColorTransformReader::onKeyFound(const std::string& key) {
  // Read before the target and the key are looked at, so the reader moves past the value even when
  // it is dropped.
  const float v = _reader->readNumber();
  if (!_targetTransform) return;
  if (is(key, "aM")) _targetTransform->alphaMultiplier = v * 0.01f;
  else if (is(key, "rM")) _targetTransform->redMultiplier = v * 0.01f;
  else if (is(key, "gM")) _targetTransform->greenMultiplier = v * 0.01f;
  else if (is(key, "bM")) _targetTransform->blueMultiplier = v * 0.01f;
}

void ColorTransformReader::onArrayFound(std::int32_t) { unexpectedArray("colorTransform"); }

}  // namespace rig::objects::amfReader::skeleton
