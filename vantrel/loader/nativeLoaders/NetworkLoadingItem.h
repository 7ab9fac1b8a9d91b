#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "vantrel/loader/nativeLoaders/ILoadingItem.h"

namespace host::engine {
class Texture;
}
#include "host/net/HttpClient.h"
namespace vantrel::sound {
class SoundExt;
}

namespace vantrel::loader::nativeLoaders {

// One HTTP transfer: a GET download, or a post of a form, a multipart upload
// or a JSON body. Counts as loaded once its routine has ended, also after an
// error or a time-out.
class NetworkLoadingItem : public ILoadingItem {
 public:
  // The game server's version, sent with posts; the host component sets it.
  static std::string SERVER_VERSION;
  // Seconds without any progress before a transfer is given up (tests
  // shorten it).
  static double REQUEST_TIMEOUT;
  // Turns downloaded audio into a sound (MPEG audio by default); a test may
  // replace it. None leaves downloaded sounds failing.
  using SoundFactory = std::function<std::shared_ptr<sound::SoundExt>(const std::string& bytes)>;
  static SoundFactory soundFactory;

  explicit NetworkLoadingItem(std::shared_ptr<net::RequestData> request);
  ~NetworkLoadingItem() override;

  foundation::Value content() override;
  const std::string& rawContent() const override { return _rawContent; }
  bool isLoaded() const override { return _finished; }
  bool isLoading() const override { return _loading; }
  double percentLoaded() const override { return _percentsLoaded; }
  std::string id() const override { return _id; }
  void id(const std::string& value) override { _id = value; }
  int httpStatus() const override;
  const std::shared_ptr<net::RequestData>& requestData() const override { return _requestData; }
  void load() override;
  void dispose();
  bool disposed() const { return _disposed; }
  // Aborts the transfer of an owner that no longer waits for it; a disposed
  // item then ends without any event.
  void cancel();

  // What the transport sends for a request: the body its data makes and the
  // headers, in order.
  static host::net::HttpRequestSpec toSpec(const net::RequestData& request);

 private:
  enum class Stage { Send, Wait, Done, End };
  std::optional<std::pair<Stage, double>> step();
  void send();
  void finish();
  void fail(const std::string& text);

  std::shared_ptr<net::RequestData> _requestData;
  std::shared_ptr<host::net::HttpRequest> _request;
  foundation::Value _content;
  std::shared_ptr<host::engine::Texture> _texture;
  std::string _rawContent;
  std::string _id;
  bool _getContentCalled = false;
  bool _disposed = false;
  bool _loading = false;
  bool _finished = false;
  double _loadTimeout = 0;
  double _percentsLoaded = 0;
  std::string _type;
  Stage _stage = Stage::Send;
  // Bumped by every load, so that a routine of an earlier load stops.
  int _run = 0;
};

}  // namespace vantrel::loader::nativeLoaders
