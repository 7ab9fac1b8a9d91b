/*
 * Keeps one shared manager, made on first use, and asks the asset manager for the library on each
 * lookup, storing no atlases itself.
 */
#include "vantrel/ui/AtlasManager.h"

#include "foundation/errors/Error.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/ui/AtlasArray.h"

namespace vantrel::ui {
namespace {
std::shared_ptr<AtlasManager>& slot() {
  static std::shared_ptr<AtlasManager> instance;
  return instance;
}
}  // namespace

AtlasManager* AtlasManager::getInstance() {
  if (!slot()) slot() = std::make_shared<AtlasManager>();
  return slot().get();
}

// Moving the pointer out empties the slot before the object can be freed. Pointers from
// getInstance must not be used afterwards; the next call makes a new manager.
void AtlasManager::destroy() { auto self = std::move(slot()); }

std::shared_ptr<AtlasArray> AtlasManager::getAtlases(const std::string& libName) const {
  auto library = loader::AssetManager::getByName(libName);
  if (!library) {
    loader::AssetManager::debugTraceStatus();
    throw foundation::errors::Error("AtlasManager :: getAtlases ERROR! - cant find atlas " + libName);
  }
  return library->getAtlas();
}

}  // namespace vantrel::ui
