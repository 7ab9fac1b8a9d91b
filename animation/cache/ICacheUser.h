#pragma once

namespace rig::cache {

class FrameCache;

// What plays recorded frames: the frame shown and the call that shows it.
class ICacheUser {
 public:
  virtual ~ICacheUser() = default;
  virtual FrameCache* frameCache() const = 0;
  virtual void setFrameCache(FrameCache* value) = 0;
  virtual void updateByCache() = 0;
};

}  // namespace rig::cache
