#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace host::net {

using Header = std::pair<std::string, std::string>;

// One field of a multipart upload: a text field, or a file field whose
// bytes travel under fileName.
struct FormField {
  std::string name;
  std::string value;
  bool isFile = false;
  std::string fileName;
};

// What one transfer sends. A POST carries either `body` (with
// `contentType`) or, when `multipart` is not empty, a multipart form.
struct HttpRequestSpec {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::vector<Header> headers;  // sent in this order
  std::string body;
  std::string contentType;
  std::vector<FormField> multipart;
  // 0 leaves the transfer without a transport time-out: callers that
  // judge stalls on their own clock cancel instead.
  double timeoutSeconds = 0;
  // A longer answer fails with an error instead of filling memory.
  std::uint64_t maxBodyBytes = 256u * 1024u * 1024u;
};

// One transfer in flight. The main thread polls done() and then reads the
// result; nothing is ever called back from another thread. Only http and
// https addresses are fetched (redirects too), and TLS peers are always
// verified.
class HttpRequest {
 public:
  explicit HttpRequest(HttpRequestSpec spec);
  virtual ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  virtual bool done() const { return _done.load(std::memory_order_acquire); }
  // Download progress, 0..1; changes whenever bytes arrive. Without a
  // length it grows towards 1 with the bytes received (half at 1 MiB), so
  // a caller that watches for stalls sees a long answer move.
  virtual double progress() const;
  // Valid once done(): the HTTP status (0 when no answer came), the
  // transport's error text (empty on an answer) and the body.
  virtual long status() const { return _status; }
  virtual const std::string& error() const { return _error; }
  virtual const std::string& body() const { return _body; }
  // Response headers in arrival order; header() is the last value of a
  // name compared without letter case, or "".
  virtual const std::vector<Header>& responseHeaders() const { return _responseHeaders; }
  std::string header(const std::string& name) const;
  bool succeeded() const { return done() && error().empty() && status() >= 200 && status() < 300; }
  // Stops the transfer; done() turns true shortly after, with an error.
  virtual void cancel();

  const HttpRequestSpec& spec() const { return _spec; }

 protected:
  // For test doubles that fill the result themselves.
  struct NoTransfer {};
  HttpRequest(HttpRequestSpec spec, NoTransfer);
  void finish(long status, std::string error, std::string body, std::vector<Header> headers);

 private:
  void run();
  void wake();
  static int onProgress(void* self, long long total, long long now, long long, long long);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

  HttpRequestSpec _spec;
  long _status = 0;
  std::string _error;
  std::string _body;
  std::vector<Header> _responseHeaders;
  std::atomic<long long> _total{0};
  std::atomic<long long> _received{0};
  std::atomic<bool> _cancelled{false};
  std::atomic<bool> _done{false};
  bool _tooLarge = false;
  std::mutex _wakeMutex;
  void* _multi = nullptr;  // the worker's transfer loop, while it runs
  std::thread _worker;
};

class HttpClient {
 public:
  using Transport = std::function<std::shared_ptr<HttpRequest>(HttpRequestSpec)>;

  static std::shared_ptr<HttpRequest> send(HttpRequestSpec spec);
  static std::shared_ptr<HttpRequest> get(const std::string& url, double timeoutSeconds);
  // "a=1&b=x%20y": names and values percent-encoded (RFC 3986 unreserved
  // characters stay).
  static std::string urlEncode(const std::vector<Header>& fields);
  static bool isWebAddress(const std::string& url);
  // A CA bundle trusted in place of the system's (a test CA); "" for the
  // system's.
  static void setCaFile(std::string path);
  static std::string caFile();
  // Replaces the transport for tests; an empty one restores libcurl.
  static void setTransport(Transport transport);
};

}  // namespace host::net
