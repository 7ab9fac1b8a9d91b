#pragma once
// A web server on 127.0.0.1 for tests of the HTTP client and of whatever
// downloads through it: an ephemeral port, its own threads, plain HTTP or
// HTTPS with a certificate made for the run, handlers a test sets for paths
// or path patterns, a gate that holds replies back, and a record of every
// request it saw. It stops by itself after its lifetime, so a test that
// waits for it in vain ends instead of hanging the suite.
//
// Link a test executable with `m3_test_loopback` to use it (CMakeLists).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

struct SeenField {
  std::string name;
  std::string fileName;  // empty for a text field
  std::string content;
  std::string contentType;
};

struct SeenRequest {
  std::string method;
  std::string path;    // without the query
  std::string target;  // as sent, with the query
  // In the order they arrived over plain HTTP; over HTTPS (where the bytes
  // on the wire are sealed) in name order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // empty for a multipart form, whose parts are in fields
  std::vector<SeenField> fields;

  // The first value of a header, names compared without letter case.
  std::string header(const std::string& name) const;
  bool hasHeader(const std::string& name) const;
  const SeenField* field(const std::string& name) const;
};

class LoopbackServer {
 public:
  enum class Scheme { Http, Https };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  using MatchHandler = std::function<void(const httplib::Request&, httplib::Response&, const std::smatch&)>;
  // Handlers that run at once; a request beyond them waits for a free one.
  static constexpr int kWorkers = 16;

  explicit LoopbackServer(Scheme scheme = Scheme::Http,
                          std::chrono::milliseconds lifetime = std::chrono::seconds(30));
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Answers requests of any method for exactly this path; other paths get
  // 404. Set handlers before the requests that need them.
  void on(const std::string& path, Handler handler);
  // Answers requests of any method for the paths `pattern` (ECMAScript)
  // matches whole, e.g. R"(/lib/(\d+)\.zip)" or "/api/.*"; the handler gets
  // the match for its groups. A path set with on() wins; patterns are tried
  // in the order they were set.
  void onMatch(const std::string& pattern, MatchHandler handler);

  int port() const { return _publicPort; }
  // "http://127.0.0.1:<port>" + path (https for an HTTPS server).
  std::string url(const std::string& path) const;
  // The PEM file of the authority that signed the server's certificate
  // (HTTPS only; empty otherwise). Nothing else trusts it.
  const std::string& caFile() const { return _caFile; }

  std::vector<SeenRequest> requests() const;
  // Waits until at least `count` requests were seen; false on time-out.
  bool waitForRequests(std::size_t count, std::chrono::milliseconds most = std::chrono::seconds(10)) const;

  // For handlers that stall on purpose: returns when the server stops or
  // after `most`, whichever comes first; true when it stopped.
  bool waitUntilStopping(std::chrono::milliseconds most) const;
  bool stopping() const { return _stopping.load(); }

  // A gate for replies, so a test can count the transfers open at once: a
  // handler that calls hold() waits there until release() or until the
  // server stops; held() is how many wait now. After release() every hold()
  // passes at once.
  void hold();
  void release();
  int held() const;
  // Stops serving (also what the lifetime's end does); idempotent.
  void stop();

 private:
  struct Certificates;
  void serve(const httplib::Request& request, httplib::Response& response);
  void relayLoop();
  void relay(int client);

  Scheme _scheme;
  std::unique_ptr<Certificates> _certificates;
  std::unique_ptr<httplib::Server> _server;
  std::string _folder;
  std::string _caFile;
  int _innerPort = 0;
  int _publicPort = 0;
  int _listener = -1;  // the relay's, plain HTTP only
  // Written once on stop, so the relay's waits end at once.
  int _wake[2] = {-1, -1};

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::map<std::string, Handler> _handlers;
  std::vector<std::pair<std::regex, MatchHandler>> _patterns;
  int _held = 0;
  bool _released = false;
  std::vector<SeenRequest> _seen;
  // Header lines in arrival order, by the relay's own port towards the
  // server (the server's view of the client's port).
  std::map<int, std::vector<std::pair<std::string, std::string>>> _rawHeads;
  std::atomic<bool> _stopping{false};

  std::thread _listen;
  std::thread _relay;
  std::vector<std::thread> _connections;
  std::thread _watchdog;
};

}  // namespace testsupport
