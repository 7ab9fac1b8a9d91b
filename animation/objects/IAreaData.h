#pragma once

namespace rig::objects {

// A named area of an armature (rectangle or ellipse); no reader makes one.
class IAreaData {
 public:
  virtual ~IAreaData() = default;
  virtual void dispose() = 0;
};

}  // namespace rig::objects
