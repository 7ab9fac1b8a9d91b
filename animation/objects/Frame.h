#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace rig::objects {

class CurveData;

// One key frame: where it starts on its timeline and how long it lasts (ms
// once loading has finished), and the action and event it fires. Empty
// strings stand for none.
class Frame {
 public:
  Frame() = default;
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  virtual ~Frame() = default;

  virtual void dispose() {}

  std::int32_t position = 0;
  std::int32_t duration = 0;
  std::string action;
  std::string event;
  std::shared_ptr<CurveData> curve;
};

}  // namespace rig::objects
