#pragma once
#include <string>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/GameState.h"

namespace vantrel::admin {

// Stands in for the console's performance-test state: only its name.
class PerfomanceTestState : public state::GameState {
 public:
  std::string stateName() const override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::admin
