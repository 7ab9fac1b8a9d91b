/*
 * Feeds the shared queue with HTTP transfers and releases what a transfer holds when its item is
 * removed.
 */
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"

#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"

namespace vantrel::loader::nativeLoaders {

std::shared_ptr<ILoadingItem> NativeNetworkLoader::createLoadingItem(const std::shared_ptr<net::RequestData>& request) {
  return std::make_shared<NetworkLoadingItem>(request);
}

void NativeNetworkLoader::removeItem(const std::shared_ptr<ILoadingItem>& item) {
  // Runs first, so that this loader no longer listens to the item when it is disposed.
  NativeLoaderBase::removeItem(item);
  if (auto network = std::dynamic_pointer_cast<NetworkLoadingItem>(item)) network->dispose();
}

}  // namespace vantrel::loader::nativeLoaders
