/*
 * Declares the queue origin for embedded resources; it adds no fields and overrides only item
 * creation and the two library lookups, leaving the queueing to NativeLoaderBase.
 */
#pragma once
#include "vantrel/loader/nativeLoaders/NativeLoaderBase.h"

namespace vantrel::loader::nativeLoaders {

// Resources built into the application.
class NativeEmbedLoader : public NativeLoaderBase {
 public:
  using NativeLoaderBase::NativeLoaderBase;

  std::shared_ptr<ILoadingItem> createLoadingItem(const std::shared_ptr<net::RequestData>& request) override;
  bool hasLib(const std::string& libId) override;
  std::string getLibVersion(const std::string& libId) override;
};

}  // namespace vantrel::loader::nativeLoaders
