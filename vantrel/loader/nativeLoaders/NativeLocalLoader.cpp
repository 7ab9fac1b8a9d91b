/*
 * Connects the shared queue to the resource cache on the device: requests become LocalLoadingItem
 * objects, while lookups and saving go to LocalResourceManager.
 */
#include "vantrel/loader/nativeLoaders/NativeLocalLoader.h"

#include "vantrel/loader/nativeLoaders/LocalLoadingItem.h"
#include "vantrel/loader/nativeLoaders/LocalResourceManager.h"

namespace vantrel::loader::nativeLoaders {

std::shared_ptr<ILoadingItem> NativeLocalLoader::createLoadingItem(const std::shared_ptr<net::RequestData>& request) {
  return std::make_shared<LocalLoadingItem>(request);
}

bool NativeLocalLoader::hasLib(const std::string& libId) { return LocalResourceManager::hasFile(libId); }

std::string NativeLocalLoader::getLibVersion(const std::string& libId) {
  // A version that is not a text becomes "", the same result as a missing entry, so callers cannot
  // tell the two apart.
  return LocalResourceManager::getVersion(libId).value_or("");
}

void NativeLocalLoader::saveLib(const std::string& libId, const std::string& bytes, const std::string& version) {
  LocalResourceManager::saveOrUpdateFile(libId, bytes, version);
}

}  // namespace vantrel::loader::nativeLoaders
