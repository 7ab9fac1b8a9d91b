#pragma once
#include "animation/objects/amfReader/BaseAmfReader.h"

namespace foundation::geom {
class Point;
}
namespace rig::objects {
class RigTransform;
}

namespace rig::objects::amfReader::skeleton {

// Fills a transform (and a pivot, where the caller gives one) from a
// transform object; every member must be a number. Skews are degrees in the
// file.
class TransformReader : public BaseAmfReader {
 public:
  explicit TransformReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // Resets a given pivot to (0, 0).
  void setTarget(RigTransform* transform, foundation::geom::Point* pivot);
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;

 private:
  RigTransform* _targetTransform = nullptr;
  foundation::geom::Point* _targetPivot = nullptr;
};

}  // namespace rig::objects::amfReader::skeleton
