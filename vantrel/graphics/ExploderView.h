#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's explosion views: created with the level's
// graphics, it shows nothing yet.
class ExploderView : public foundation::Object {
 public:
  ExploderView();
  ~ExploderView() override;
};

}  // namespace vantrel::graphics
