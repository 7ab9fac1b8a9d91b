#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantrel::app {

// The internet check: a GET of the ping address; the first result counts,
// and a check that gets no answer within the time-out fails.
class InternetExtension {
 public:
  static constexpr double REQUEST_TIMEOUT = 6;
  static std::string PING_URL;

  using Handler = std::function<void(bool reachable)>;
  // A ping in flight: no answer yet, or whether it succeeded.
  using Pending = std::function<std::optional<bool>()>;
  // Tests: how the ping is made (a real GET through the HTTP client by default).
  using Pinger = std::function<Pending(const std::string& url, double timeout)>;
  static void setPinger(Pinger pinger);

  // The request goes out on the next poll (the end of the first frame).
  void StartCheck(Handler firstResult);
  // Called once a frame with seconds of the tween clock.
  void poll(double elapsedSeconds);
  bool checking() const { return static_cast<bool>(_handler); }

  static bool isConnectionAvaliable() { return connected(); }
  static void setConnectionAvaliable(bool value) { connected() = value; }

 private:
  static bool& connected();
  void finish(bool reachable);

  Handler _handler;
  Pending _request;
  double _waited = 0;
  bool _requested = false;
};

}  // namespace vantrel::app
