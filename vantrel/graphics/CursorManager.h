#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's cursor manager: created with the level's
// graphics, it shows nothing yet.
class CursorManager : public foundation::Object {
 public:
  CursorManager();
  ~CursorManager() override;
};

}  // namespace vantrel::graphics
