#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "support/LoopbackServer.h"

namespace testsupport {

// A game server for the tests on 127.0.0.1 and an ephemeral port. It takes
// the calls and batches exactly as the client sends them, checks their
// signatures, answers from a script (or from `rules`), can fail each way a
// transport can, records what it received, and stops by itself after its
// lifetime or its request budget.
class GameTestServer {
 public:
  enum class Fault { None, HttpError, EmptyBody, NotJson, Stall, Drop };
  struct Reply {
    Fault fault = Fault::None;
    // The body as sent; empty: the entries `rules` answer (a Stall's then
    // answers {"response":{}} once released).
    std::string body;
    int status = 500;
  };
  struct Received {
    std::string path;                        // "/m3api/api/user.get"
    std::string call;                        // "user.get" or "commands"
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;
    std::map<std::string, std::string> headers;
    bool multipart = false;
    foundation::Value commands;              // the batch's entries
    bool signatureChecked = false;
    bool signatureOk = true;
    // The calls whose own signed values were checked (in a batch or alone).
    std::vector<std::string> signedCalls;
  };
  // One call's answer: the per-call reply map (with "response", "error", ...).
  using Rules = std::function<foundation::Value(const std::string& call, const foundation::Value& params)>;

  explicit GameTestServer(std::chrono::seconds lifetime = std::chrono::seconds(30), int maxRequests = 400);
  ~GameTestServer();

  std::string apiUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/m3api/"; }
  // Queues the reply of the next request.
  void script(Reply reply);
  void script(const std::string& body) { script(Reply{Fault::None, body, 200}); }
  std::vector<Received> received();
  std::size_t count();
  // Lets every stalled reply go.
  void release();
  // Blocks until `n` requests arrived or the wait ends; true when they did.
  bool waitFor(std::size_t n, std::chrono::milliseconds wait = std::chrono::milliseconds(5000));

  Rules rules;
  // GET requests: "/ping" is answered "ok", a path listed here with its
  // body (set before the client starts), anything else 404.
  std::map<std::string, std::string> files;
  double serverTime = 1767085200000.0;
  int port = 0;

  // The signature text forms the server expects.
  static std::string md5(const std::string& text);
  static std::string sortedKeySignature(const std::map<std::string, std::string>& fields, const std::string& salt);

 private:
  void handle(const httplib::Request& request, httplib::Response& response);
  foundation::Value answerCall(const std::string& call, const foundation::Value& params);

  int _budget;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Reply> _script;
  std::vector<Received> _received;
  // Last, so it stops and lets stalled replies go before the rest is gone.
  LoopbackServer _http;
};

}  // namespace testsupport
