#pragma once
#include <memory>
#include <string>

#include "vantrel/loader/nativeLoaders/ILoadingItem.h"

namespace vantrel::loader::nativeLoaders {

// A read of a cached copy. Loaded once it has content; a failed read is
// neither loaded nor loading, so its source would start it again.
class LocalLoadingItem : public ILoadingItem {
 public:
  explicit LocalLoadingItem(std::shared_ptr<net::RequestData> request) : _params(std::move(request)) {}

  foundation::Value content() override { return _content; }
  const std::string& rawContent() const override;
  bool isLoaded() const override { return !_content.isNone(); }
  bool isLoading() const override { return _loading; }
  double percentLoaded() const override { return 0; }
  int httpStatus() const override;
  const std::shared_ptr<net::RequestData>& requestData() const override { return _params; }
  void load() override;

 private:
  void read();

  std::shared_ptr<net::RequestData> _params;
  foundation::Value _content;
  bool _loading = false;
  std::string _type;
};

}  // namespace vantrel::loader::nativeLoaders
