/*
 * Registers the tutorial manager interface with the injector under its dotted name.
 */
#include "vantrel/tutorial/ITutorialManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::tutorial {

INJECT_INTERFACE(ITutorialManager, "com.tramlo.vantrel.tutorial.ITutorialManager", nullptr);

}  // namespace vantrel::tutorial
