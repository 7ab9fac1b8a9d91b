#include "vantrel/configurations/IGameConstants.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::configurations {

INJECT_INTERFACE(IGameConstants, "com.tramlo.vantrel.configurations.IGameConstants", nullptr);

}  // namespace vantrel::configurations
