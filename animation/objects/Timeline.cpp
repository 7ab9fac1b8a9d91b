/*
 * Keeps a track's frames in an array that initFrameArray sizes, addFrame fills by index and
 * dispose empties.
 */
#include "animation/objects/Timeline.h"

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void Timeline::dispose() {
  for (auto it = _frameList.rbegin(); it != _frameList.rend(); ++it)
    if (*it) (*it)->dispose();
  _frameList.clear();
  // clear() alone keeps the capacity; this asks for the memory back.
  _frameList.shrink_to_fit();
}

void Timeline::initFrameArray(std::size_t n) { _frameList.assign(n, nullptr); }

void Timeline::addFrame(std::shared_ptr<Frame> frame, std::size_t index) {
  if (!frame || index >= _frameList.size()) throw foundation::errors::ArgumentError();
  _frameList[index] = std::move(frame);
}

}  // namespace rig::objects
