#include "vantrel/ui/IRewardsIconHelper.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui {

// An injector type: the title binds its table in its place.
INJECT_INTERFACE(IRewardsIconHelper, "com.tramlo.vantrel.ui.IRewardsIconHelper", nullptr);

}  // namespace vantrel::ui
