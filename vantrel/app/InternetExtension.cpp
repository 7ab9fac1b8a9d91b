/*
 * Runs a reachability check as a small state machine driven by poll. StartCheck arms it by storing
 * the handler, the next poll sends the ping, and later polls read the pending answer until one
 * arrives or the waited time reaches the limit. finish then writes the result to a flag shared by
 * all instances and calls the handler.
 */
#include "vantrel/app/InternetExtension.h"

#include "foundation/Cc.h"
#include "host/net/HttpClient.h"

namespace vantrel::app {

std::string InternetExtension::PING_URL;

namespace {

InternetExtension::Pinger& pinger() {
  static InternetExtension::Pinger value;
  return value;
}

}  // namespace

void InternetExtension::setPinger(Pinger value) { pinger() = std::move(value); }

bool& InternetExtension::connected() {
  static bool value = false;
  return value;
}

void InternetExtension::StartCheck(Handler firstResult) {
  _handler = std::move(firstResult);
  _request = nullptr;
  _waited = 0;
  _requested = false;
}

void InternetExtension::poll(double elapsedSeconds) {
  if (!_handler) return;
  if (!_requested) {
    _requested = true;
    // An address that is no http(s) one never leaves the machine.
    const bool web = PING_URL.rfind("https://", 0) == 0 || PING_URL.rfind("http://", 0) == 0;
    if (!web) {
      finish(false);
      return;
    }
    if (pinger()) {
      _request = pinger()(PING_URL, REQUEST_TIMEOUT);
    } else {
      std::shared_ptr<host::net::HttpRequest> get = host::net::HttpClient::get(PING_URL, REQUEST_TIMEOUT);
      _request = [get]() -> std::optional<bool> {
        if (!get->done()) return std::nullopt;
        if (!get->error().empty()) Cc::logch("Internet", "ping failed: " + get->error());
        return get->succeeded();
      };
    }
    if (!_request) {
      finish(false);
      return;
    }
  }
  // The poll that sends the ping also counts its own elapsed time and reads the answer, so a check
  // can end within that same call.
  _waited += elapsedSeconds;
  if (const std::optional<bool> answer = _request()) {
    finish(*answer);
  } else if (_waited >= REQUEST_TIMEOUT) {
    Cc::logch("Internet", "ping timed out");
    finish(false);
  }
}

void InternetExtension::finish(bool reachable) {
  connected() = reachable;
  // The member is emptied before the call, so checking() is already false inside the handler, and
  // a new check started from there is not wiped afterwards.
  Handler handler = std::move(_handler);
  _handler = nullptr;
  // The request may still run; its thread ends on its own time-out.
  if (handler) handler(reachable);
}

}  // namespace vantrel::app
