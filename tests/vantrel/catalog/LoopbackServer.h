// A resource server on 127.0.0.1 for the loader's tests: files from a
// folder, answers set by the test, every request recorded. It runs on its
// own thread and stops by itself after a bounded time.
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace catalogtest {

// Requests are handled off the test's thread. _mutex guards the set answers and the recorded hits,
// while _stopMutex guards only the stop flag.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
  };
  struct Hit {
    std::string path;
    std::string version;  // the "v" query value, "" without one
  };

  explicit LoopbackServer(std::filesystem::path root = {}, std::chrono::seconds lifetime = std::chrono::seconds(60))
      : _root(std::move(root)) {
    _server.Get(R"(/(.*))",
                [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); });
    // Binding happens before the listening thread starts, so port() and base() are valid as soon
    // as the constructor returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    _watchdog = std::thread([this, lifetime] {
      std::unique_lock<std::mutex> lock(_stopMutex);
      // Wakes on stop() or when the lifetime is over, whichever is first. The condition is checked
      // before waiting, so a stop that came earlier is not missed.
      _stopCv.wait_for(lock, lifetime, [this] { return _stopping; });
      _server.stop();
    });
    // Waits until the server listens, for about one second at most (500 times 2 ms).
    for (int i = 0; i < 500 && !_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void stop() {
    {
      // The lock ends with this block, before the join: the watchdog needs the same mutex to wake
      // up, and holding it here would block both.
      std::lock_guard<std::mutex> lock(_stopMutex);
      _stopping = true;
    }
    _stopCv.notify_all();
    // The joinable checks allow repeated calls, such as a test's own stop() followed by the
    // destructor's.
    if (_watchdog.joinable()) _watchdog.join();
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }

  int port() const { return _port; }
  // The resource base, ending in "/".
  std::string base() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  // Answers path (without the leading "/") with this in place of a file.
  void answer(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answers[path] = std::move(answer);
  }
  std::vector<Hit> hits() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _hits;
  }
  int count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    int n = 0;
    for (const Hit& hit : _hits) n += hit.path == path;
    return n;
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    // Takes no lock itself because hits() does and returns a copy; locking the same mutex twice on
    // one thread is not allowed.
    for (const Hit& hit : hits()) out.push_back(hit.path);
    return out;
  }
  void clearHits() {
    std::lock_guard<std::mutex> lock(_mutex);
    _hits.clear();
  }

 private:
  void serve(const httplib::Request& request, httplib::Response& response) {
    // The part after the leading slash, without the query: /misc/a.png?v=7 gives the path
    // misc/a.png and the version 7.
    const std::string path = request.matches[1];
    Answer answer;
    bool found = false;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      // Recorded before anything is looked up, so requests that end in 404 count as hits too.
      _hits.push_back({path, request.has_param("v") ? request.get_param_value("v") : ""});
      auto it = _answers.find(path);
      if (it != _answers.end()) {
        answer = it->second;
        found = true;
      }
    }
    // An answer set by the test wins over a file. Without a root folder, or with ".." in the path,
    // no file is read and the reply is 404. The file is read outside the lock.
    if (!found && !_root.empty() && path.find("..") == std::string::npos) {
      std::ifstream in(_root / path, std::ios::binary);
      if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        answer.body = bytes.str();
        found = true;
      }
    }
    if (!found) answer = {404, "not found", "text/plain"};
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
  }

  std::filesystem::path _root;
  httplib::Server _server;
  int _port = -1;
  std::thread _thread;
  std::thread _watchdog;
  mutable std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::vector<Hit> _hits;
  std::mutex _stopMutex;
  std::condition_variable _stopCv;
  bool _stopping = false;
};

}  // namespace catalogtest
