/*
 * Reads one display element; its transform and pivot first land in static scratch values, from
 * which getDisplayData builds the matrix and pivot.
 */
#include "animation/objects/amfReader/skeleton/DisplayReader.h"

#include "animation/objects/DisplayData.h"
#include "animation/objects/amfReader/skeleton/SkeletonRootReader.h"
#include "animation/objects/amfReader/skeleton/TransformReader.h"

namespace rig::objects::amfReader::skeleton {

RigTransform DisplayReader::tempTransform;
foundation::geom::Point DisplayReader::tempPoint;

void DisplayReader::startRead() {
  _data = std::make_shared<DisplayData>();
  // The scratch is shared by all DisplayReaders, so without this reset a display with no transform
  // would take over the previous one's.
  tempTransform = RigTransform();
  tempPoint.setTo(0, 0);
}

void DisplayReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (is(key, "type")) _data->type = readStringValue(key).value_or(std::string());
  else if (is(key, "transform")) {
    TransformReader* transform = SkeletonRootReader::TRASFORM_READER;
    transform->setTarget(&tempTransform, &tempPoint);
    _reader->setProcessor(transform);
    _reader->read();
    _reader->setProcessor(this);
  } else {
    skip();
  }
}

void DisplayReader::onArrayFound(std::int32_t) { unexpectedArray("display"); }

// Call it before the next startRead, which resets the scratch; the pivot is a copy for the same
// reason.
std::shared_ptr<DisplayData> DisplayReader::getDisplayData() const {
  _data->createMatrix(tempTransform);
  if (tempPoint.x != 0 || tempPoint.y != 0) _data->pivot = std::make_shared<foundation::geom::Point>(tempPoint);
  return _data;
}

}  // namespace rig::objects::amfReader::skeleton
