#pragma once
#include <memory>

#include "animation/objects/amfReader/BaseAmfReader.h"
#include "foundation/geom/Point.h"

namespace rig::objects {
class TransformFrame;
}

namespace rig::objects::amfReader::skeleton {

// Reads an animation's own frames (actions and events of no bone).
class TransformFrameReader : public BaseAmfReader {
 public:
  explicit TransformFrameReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // A fresh frame of one frame's duration and easing 10.
  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  std::shared_ptr<TransformFrame> getFrameData() const { return _data; }

  static foundation::geom::Point tempPivot;

 private:
  std::shared_ptr<TransformFrame> _data;
};

}  // namespace rig::objects::amfReader::skeleton
