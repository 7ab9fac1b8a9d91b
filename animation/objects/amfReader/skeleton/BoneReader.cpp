/*
 * Fills one BoneData from the keys of a bone element, handing the nested transform to the parse's
 * shared TransformReader.
 */
#include "animation/objects/amfReader/skeleton/BoneReader.h"

#include <limits>

#include "animation/objects/BoneData.h"
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"
#include "animation/objects/amfReader/skeleton/TransformReader.h"

namespace rig::objects::amfReader::skeleton {

void BoneReader::startRead() {
  _data = std::make_shared<BoneData>();
  _data->inheritRotation = true;
  _data->inheritScale = true;
  // NaN marks a length the file did not give, which 0 could not.
  _data->length = std::numeric_limits<float>::quiet_NaN();
}

void BoneReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "parent")) _data->parent = readText();
  else if (is(key, "length")) _data->length = _reader->readNumber();
  else if (is(key, "inheritScale")) _data->inheritScale = readFlag();
  else if (is(key, "inheritRotation")) _data->inheritRotation = readFlag();
  else if (is(key, "transform")) {
    // Borrowed from the root reader, so a SkeletonRootReader must exist.
    TransformReader* transform = SkeletonRootReader::TRASFORM_READER;
    transform->setTarget(_data->transform.get(), nullptr);
    _reader->setProcessor(transform);
    _reader->read();
    // Bone keys after the transform must come back here, not to the transform reader.
    _reader->setProcessor(this);
  } else {
    skip();
  }
}

void BoneReader::onArrayFound(std::int32_t) { unexpectedArray("bone"); }

}  // namespace rig::objects::amfReader::skeleton
