#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/objects/SlotTimeline.h"
#include "animation/objects/Timeline.h"
#include "animation/objects/TransformFrame.h"
#include "animation/objects/TransformTimeline.h"

namespace rig::objects {

// One animation: its own frames (actions and events of no bone) and, entry
// by entry from the same timeline record, its bone and slot tracks.
class AnimationData : public Timeline {
 public:
  void dispose() override;
  void initFrameArray(std::size_t n) override { Timeline::initFrameArray(n); }
  void addFrame(std::shared_ptr<Frame> frame, std::size_t index) override { Timeline::addFrame(std::move(frame), index); }
  TransformFrame* frame(std::size_t i) const { return static_cast<TransformFrame*>(_frameList[i].get()); }

  // Null throws ArgumentError; a timeline already listed is not added again.
  void addTimeline(std::shared_ptr<TransformTimeline> timeline);
  void addSlotTimeline(std::shared_ptr<SlotTimeline> timeline);
  // Last to first; null when none matches.
  TransformTimeline* getTimeline(const std::string& name) const;
  SlotTimeline* getSlotTimeline(const std::string& name) const;

  const std::vector<std::shared_ptr<TransformTimeline>>& timelineList() const { return _timelineList; }
  const std::vector<std::shared_ptr<SlotTimeline>>& slotTimelineList() const { return _slotTimelineList; }

  std::string name;
  std::int32_t frameRate = 0;
  float fadeTime = 0;
  std::int32_t playTimes = 0;
  float tweenEasing = std::numeric_limits<float>::quiet_NaN();
  bool autoTween = true;
  std::int32_t lastFrameDuration = 0;
  std::vector<std::string> hideTimelineNameMap;
  std::vector<std::string> hideSlotTimelineNameMap;

 private:
  bool _disposed = false;
  std::vector<std::shared_ptr<TransformTimeline>> _timelineList;
  std::vector<std::shared_ptr<SlotTimeline>> _slotTimelineList;
};

}  // namespace rig::objects
