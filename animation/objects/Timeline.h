#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/objects/Frame.h"

namespace rig::objects {

// Frames of one track, an array made at its final length and filled by index.
class Timeline {
 public:
  Timeline() = default;
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  virtual void dispose();
  virtual void initFrameArray(std::size_t n);
  // Null frames and indexes past the array throw ArgumentError.
  virtual void addFrame(std::shared_ptr<Frame> frame, std::size_t index);

  const std::vector<std::shared_ptr<Frame>>& frameList() const { return _frameList; }

  std::int32_t duration = 0;
  float scale = 1;

 protected:
  std::vector<std::shared_ptr<Frame>> _frameList;
};

}  // namespace rig::objects
