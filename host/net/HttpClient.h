#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace host::net {

// One GET in flight on a worker thread; the main thread polls done() and
// then reads the result. TLS peers are always verified.
class HttpRequest {
 public:
  HttpRequest(std::string url, double timeoutSeconds);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool done() const { return _done.load(std::memory_order_acquire); }
  // Valid once done(): the HTTP status (0 when no answer came), the
  // transport's error text (empty on an answer) and the body.
  long status() const { return _status; }
  const std::string& error() const { return _error; }
  const std::string& body() const { return _body; }
  bool succeeded() const { return done() && _error.empty() && _status >= 200 && _status < 300; }

 private:
  void run();

  std::string _url;
  double _timeout;
  long _status = 0;
  std::string _error;
  std::string _body;
  std::atomic<bool> _done{false};
  std::thread _worker;
};

class HttpClient {
 public:
  static std::shared_ptr<HttpRequest> get(const std::string& url, double timeoutSeconds);
};

}  // namespace host::net
