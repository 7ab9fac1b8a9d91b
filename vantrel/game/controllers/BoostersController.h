#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Boosters used during play.
class BoostersController : public foundation::Object {
 public:
  BoostersController();
  ~BoostersController() override;
};

}  // namespace vantrel::game::controllers
