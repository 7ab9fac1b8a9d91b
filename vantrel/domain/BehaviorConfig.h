#pragma once
#include <string>
#include <vector>

namespace vantrel::domain {

// A behaviour type with its label in the level editor; CONFIGS lists the
// types a boss's test block weighs, in the editor's order.
class BehaviorConfig {
 public:
  BehaviorConfig(int typeBehavior, std::string label);

  int typeBehavior() const { return _typeBehavior; }
  const std::string& label() const { return _label; }

  static const std::vector<BehaviorConfig>& CONFIGS();

 private:
  int _typeBehavior;
  std::string _label;
};

}  // namespace vantrel::domain
