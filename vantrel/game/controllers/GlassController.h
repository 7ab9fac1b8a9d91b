#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Glass stones.
class GlassController : public foundation::Object {
 public:
  GlassController();
  ~GlassController() override;
};

}  // namespace vantrel::game::controllers
