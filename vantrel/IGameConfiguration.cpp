/*
 * Registers the configuration interface with the injector's reflection under its dotted name.
 */
#include "vantrel/IGameConfiguration.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel {

INJECT_INTERFACE(IGameConfiguration, "com.tramlo.vantrel.IGameConfiguration", nullptr);

}  // namespace vantrel
