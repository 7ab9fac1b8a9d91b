#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}

namespace vantrel::game::requirements {

class IRequirementChecker;

// One checker object per goal type for a level context (or trial board).
class RequirementCheckers : public foundation::Object {
 public:
  using CheckerPtr = std::shared_ptr<IRequirementChecker>;
  using CheckersMap = std::map<std::string, CheckerPtr, std::less<>>;

  RequirementCheckers();
  ~RequirementCheckers() override;

  // Creates and injects the checkers; run once after injection.
  virtual void init();
  // A new map from goal type to checker, over the same checker objects.
  virtual CheckersMap createCheckersMap();

  const std::vector<CheckerPtr>& checkers() const { return _default; }

  // The goal types init() makes a checker for, sorted: a goal of another
  // type is never weighed, so its level cannot be won.
  static const std::vector<std::string_view>& goalTypes();
  static bool knows(std::string_view type);

 private:
  inject::Injector* _inject = nullptr;
  std::vector<CheckerPtr> _default;

  INJECT_DECLARE();
};

}  // namespace vantrel::game::requirements
