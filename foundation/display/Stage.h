#pragma once
#include <cstdint>

#include "foundation/display/Sprite.h"

namespace foundation::display {

class StageDisplayState;

// The root object of the application shell; it dispatches application-level
// events. Its fields are plain storage.
class Stage : public Sprite {
 public:
  const StageDisplayState* displayState = nullptr;
  std::int32_t fullScreenHeight = 0;
  std::uint32_t color = 0;
};

}  // namespace foundation::display
