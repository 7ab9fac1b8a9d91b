/*
 * Keeps an animation's bone and slot tracks in two lists, filled by the add methods, searched by
 * name and emptied by dispose. The lists share ownership of the tracks, while the lookups hand out
 * plain pointers that own nothing.
 */
#include "animation/objects/AnimationData.h"

#include <algorithm>

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void AnimationData::dispose() {
  if (_disposed) return;
  _disposed = true;
  Timeline::dispose();
  hideTimelineNameMap.clear();
  hideSlotTimelineNameMap.clear();
  // The tracks themselves are disposed of, not just released, so other holders of the same
  // pointers are left with disposed tracks.
  for (auto& t : _timelineList) t->dispose();
  _timelineList.clear();
  for (auto& t : _slotTimelineList) t->dispose();
  _slotTimelineList.clear();
}

void AnimationData::addTimeline(std::shared_ptr<TransformTimeline> timeline) {
  if (!timeline) throw foundation::errors::ArgumentError();
  // Compares pointers, not names, so two different tracks with the same name are both kept.
  if (std::find(_timelineList.begin(), _timelineList.end(), timeline) == _timelineList.end())
    _timelineList.push_back(std::move(timeline));
}

void AnimationData::addSlotTimeline(std::shared_ptr<SlotTimeline> timeline) {
  if (!timeline) throw foundation::errors::ArgumentError();
  if (std::find(_slotTimelineList.begin(), _slotTimelineList.end(), timeline) == _slotTimelineList.end())
    _slotTimelineList.push_back(std::move(timeline));
}

TransformTimeline* AnimationData::getTimeline(const std::string& name) const {
  // With equal names the one added last wins: if entries 0 and 2 match, entry 2 is returned.
  for (auto it = _timelineList.rbegin(); it != _timelineList.rend(); ++it)
    if ((*it)->name == name) return it->get();
  return nullptr;
}

SlotTimeline* AnimationData::getSlotTimeline(const std::string& name) const {
  for (auto it = _slotTimelineList.rbegin(); it != _slotTimelineList.rend(); ++it)
    if ((*it)->name == name) return it->get();
  return nullptr;
}

}  // namespace rig::objects
