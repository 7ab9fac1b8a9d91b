#pragma once
#include "vantrel/loader/nativeLoaders/NativeLoaderBase.h"

namespace vantrel::loader::nativeLoaders {

// HTTP downloads and posts; it can always try.
class NativeNetworkLoader : public NativeLoaderBase {
 public:
  using NativeLoaderBase::NativeLoaderBase;

  std::shared_ptr<ILoadingItem> createLoadingItem(const std::shared_ptr<net::RequestData>& request) override;
  bool hasLib(const std::string&) override { return true; }
  std::string getLibVersion(const std::string&) override { return {}; }
  // Also disposes a network item, held here or not.
  void removeItem(const std::shared_ptr<ILoadingItem>& item) override;
};

}  // namespace vantrel::loader::nativeLoaders
