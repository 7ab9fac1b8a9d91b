#pragma once
#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class ColorTransformLite;
}

namespace rig::objects::amfReader::skeleton {

// Fills a colour from a colour-transform object: multipliers in percent,
// offsets dropped; every member must be a number.
class ColorTransformReader : public BaseAmfReader {
 public:
  explicit ColorTransformReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void setTarget(ColorTransformLite* color) { _targetTransform = color; }
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;

 private:
  ColorTransformLite* _targetTransform = nullptr;
};

}  // namespace rig::objects::amfReader::skeleton
