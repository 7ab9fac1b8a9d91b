#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/FrameCache.h"

namespace rig::cache {

// The recorded frames of one slot in one animation.
class TimelineCache {
 public:
  using FrameCacheList = std::vector<std::unique_ptr<FrameCache>>;

  TimelineCache() = default;
  TimelineCache(const TimelineCache&) = delete;
  TimelineCache& operator=(const TimelineCache&) = delete;
  virtual ~TimelineCache() = default;

  // length empty places, to be filled by addFrame.
  virtual void initChacheList(std::size_t length);
  virtual void addFrame(std::size_t /*index*/) {}

  std::string name;
  FrameCacheList frameCacheList;
};

}  // namespace rig::cache
