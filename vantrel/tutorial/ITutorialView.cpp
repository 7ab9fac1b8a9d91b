/*
 * Registers the tutorial view interface with the injector under its dotted name.
 */
#include "vantrel/tutorial/ITutorialView.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::tutorial {

INJECT_INTERFACE(ITutorialView, "com.tramlo.vantrel.tutorial.ITutorialView", nullptr);

}  // namespace vantrel::tutorial
