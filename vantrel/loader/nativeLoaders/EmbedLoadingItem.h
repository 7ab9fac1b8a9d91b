#pragma once
#include <memory>
#include <string>

#include "vantrel/loader/nativeLoaders/ILoadingItem.h"
#include "vantrel/services/CoroutineScheduler.h"

namespace host::system {
class BuiltinRead;
}

namespace vantrel::loader::nativeLoaders {

// A read of a built-in resource or pack. Loaded once its routine has ended,
// also after an error; a pack reports a simulated progress.
class EmbedLoadingItem : public ILoadingItem {
 public:
  // Shared by every built-in item.
  static foundation::events::Event& PROGRESS_EVENT();

  explicit EmbedLoadingItem(std::shared_ptr<net::RequestData> request);
  ~EmbedLoadingItem() override;

  foundation::Value content() override { return _content; }
  const std::string& rawContent() const override;
  bool isLoaded() const override { return _loaded; }
  bool isLoading() const override { return _loading; }
  double percentLoaded() const override { return _progress; }
  int maxTries() const override { return 1; }
  int httpStatus() const override { return _loaded ? 200 : 0; }
  const std::shared_ptr<net::RequestData>& requestData() const override { return _params; }
  void load() override;

 private:
  enum class Stage { Wait, Start, Poll, Progress, End };
  std::optional<services::Yield> step();
  double process();
  void end();

  std::shared_ptr<net::RequestData> _params;
  foundation::Value _content;
  std::shared_ptr<host::system::BuiltinRead> _request;
  bool _loading = false;
  bool _loaded = false;
  double _progress = 0;
  Stage _stage = Stage::Wait;
  double _loadTime = 0;
  double _counter = 0;
  int _run = 0;
};

}  // namespace vantrel::loader::nativeLoaders
