#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Runes and their exits.
class RuneController : public foundation::Object {
 public:
  RuneController();
  ~RuneController() override;
};

}  // namespace vantrel::game::controllers
