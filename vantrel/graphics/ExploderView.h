#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class ExploderView : public foundation::Object {
 public:
  ExploderView();
  ~ExploderView() override;
};

}  // namespace vantrel::graphics
