#include "vantrel/configurations/IGameConstants.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::configurations {

INJECT_INTERFACE(IGameConstants, "com.tramlo.vantrel.configurations.IGameConstants", nullptr);

const std::map<std::string, std::string>& IGameConstants::concreteEffectToRequirementType() const {
  static const std::map<std::string, std::string> none;
  return none;
}

}  // namespace vantrel::configurations
