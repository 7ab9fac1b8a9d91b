#pragma once
#include "vantrel/game/controllers/EaseController.h"

namespace vantrel::game::cloneField {

// The copy spawns no stones, so its ease never applies.
class EaseControllerClone : public controllers::EaseController {
 public:
  EaseControllerClone();
  ~EaseControllerClone() override;

  void initialize() override {}
  bool doExecuteCycleEnd(const std::string& /*reason*/, int /*levelState*/) override { return false; }
};

}  // namespace vantrel::game::cloneField
