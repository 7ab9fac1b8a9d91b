/*
 * Declares the queue origin for cached files. Beyond the lookups it shares with the other origins
 * it offers saveLib(), which stores a library's bytes together with their version.
 */
#pragma once
#include "vantrel/loader/nativeLoaders/NativeLoaderBase.h"

namespace vantrel::loader::nativeLoaders {

// Copies in the device's resource cache.
class NativeLocalLoader : public NativeLoaderBase {
 public:
  using NativeLoaderBase::NativeLoaderBase;

  std::shared_ptr<ILoadingItem> createLoadingItem(const std::shared_ptr<net::RequestData>& request) override;
  bool hasLib(const std::string& libId) override;
  std::string getLibVersion(const std::string& libId) override;
  void saveLib(const std::string& libId, const std::string& bytes, const std::string& version);
};

}  // namespace vantrel::loader::nativeLoaders
