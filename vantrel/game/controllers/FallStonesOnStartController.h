#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Stones that fall in when a level starts.
class FallStonesOnStartController : public foundation::Object {
 public:
  FallStonesOnStartController();
  ~FallStonesOnStartController() override;
};

}  // namespace vantrel::game::controllers
