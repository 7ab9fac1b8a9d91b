#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::controllers {

// Runes and their exits.
class RuneController : public foundation::Object {
 public:
  RuneController();
  ~RuneController() override;
  // Appends a rune combination for every completed rune on the active field.
  virtual void haveCompletedRunes(std::vector<std::shared_ptr<Combination>>& /*result*/) {}
};

}  // namespace vantrel::game::controllers
