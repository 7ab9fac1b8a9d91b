/*
 * Reaches the shared resource loader through the catalogue singleton, for callers that need its
 * events or want it emptied.
 */
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/state/CoreLoaderAccess.h"
#include "vantrel/state/loadTasks/TaskSteps.h"

namespace vantrel::state {

foundation::events::IEventDispatcher* coreResourceLoader() {
  loader::CoreLoaderBase* catalogue = loader::CoreLoaderBase::getInstance();
  return catalogue ? catalogue->loader() : nullptr;
}

namespace loadTasks {
// Removes all that the loader holds; without a catalogue or a loader it does nothing.
void clearCoreLoader() {
  if (loader::CoreLoaderBase* catalogue = loader::CoreLoaderBase::getInstance())
    if (loader::CoreResourceLoader* resources = catalogue->loader()) resources->removeAll();
}
}  // namespace loadTasks

}  // namespace vantrel::state
