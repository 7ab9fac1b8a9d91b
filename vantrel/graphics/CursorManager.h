#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class CursorManager : public foundation::Object {
 public:
  CursorManager();
  ~CursorManager() override;
};

}  // namespace vantrel::graphics
