#pragma once
#include <memory>

#include "animation/objects/amfReader/BaseAmfReader.h"
#include "foundation/geom/Point.h"

namespace rig::objects {
class TransformFrame;
class SlotFrame;
}  // namespace rig::objects

namespace rig::objects::amfReader::skeleton {

// Reads one frame of a timeline into a bone frame and a slot frame.
class TimelineFrameReader : public BaseAmfReader {
 public:
  // Display indexes above this would make the used-display lists grow out
  // of proportion to the file; no slot has that many displays.
  static constexpr std::int32_t MAX_DISPLAY_INDEX = 4095;

  explicit TimelineFrameReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  std::shared_ptr<TransformFrame> getTransformFrameData() const { return _tFrame; }
  std::shared_ptr<SlotFrame> getSlotFrameData() const { return _sFrame; }

  static foundation::geom::Point tempPivot;

 private:
  std::shared_ptr<TransformFrame> _tFrame;
  std::shared_ptr<SlotFrame> _sFrame;
};

}  // namespace rig::objects::amfReader::skeleton
