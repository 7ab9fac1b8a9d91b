#pragma once
#include <memory>
#include <vector>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class TransformTimeline;
class SlotTimeline;
class TransformFrame;
class SlotFrame;
}  // namespace rig::objects

namespace rig::objects::amfReader::skeleton {

// Reads one timeline record into a bone track and a slot track of one name.
class TimelineReader : public BaseAmfReader {
 public:
  explicit TimelineReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  std::shared_ptr<TransformTimeline> getTransformTimeline() const { return _timeline; }
  std::shared_ptr<SlotTimeline> getSlotTimeline() const { return _slotTimeline; }

  // The frames of the list being read, kept between timelines so that no
  // timeline allocates lists of its own besides its two frame arrays (one
  // parse at a time).
  static std::vector<std::shared_ptr<TransformFrame>> tempTransformFrames;
  static std::vector<std::shared_ptr<SlotFrame>> tempSlotFrames;

 private:
  std::shared_ptr<TransformTimeline> _timeline;
  std::shared_ptr<SlotTimeline> _slotTimeline;
  bool _listComing = false;
};

}  // namespace rig::objects::amfReader::skeleton
