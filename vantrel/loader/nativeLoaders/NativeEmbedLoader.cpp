/*
 * Lets the shared queue serve embedded resources: each request becomes an EmbedLoadingItem, and
 * questions about a library's presence or version go straight to EmbedResourceManager, so this
 * class keeps no state of its own.
 */
#include "vantrel/loader/nativeLoaders/NativeEmbedLoader.h"

#include "vantrel/loader/nativeLoaders/EmbedLoadingItem.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"

namespace vantrel::loader::nativeLoaders {

std::shared_ptr<ILoadingItem> NativeEmbedLoader::createLoadingItem(const std::shared_ptr<net::RequestData>& request) {
  return std::make_shared<EmbedLoadingItem>(request);
}

bool NativeEmbedLoader::hasLib(const std::string& libId) { return EmbedResourceManager::hasLib(libId); }

std::string NativeEmbedLoader::getLibVersion(const std::string& libId) { return EmbedResourceManager::getVersion(libId); }

}  // namespace vantrel::loader::nativeLoaders
