#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::analytics {

// The session statistics as the level needs them so far: the session-end
// parameters and the replay text kept among them. The static entry points do
// nothing while no session manager exists.
class SessionManager : public foundation::Object {
 public:
  static constexpr const char* REPLAY = "replay";
  static constexpr const char* REPLAY_PIECE = "Replay_";
  static constexpr std::size_t REPLAY_PIECE_LENGTH = 1000;

  SessionManager();
  ~SessionManager() override;

  // Null when none has been installed.
  static SessionManager* getInstance() { return _instance.get(); }
  // Installs (or, with null, removes) the session manager of the run.
  static void setInstance(std::shared_ptr<SessionManager> instance) { _instance = std::move(instance); }

  static void sendReplayForSessionEnd(const std::string& replay);
  // The values the session-end report carries; nothing without an instance.
  static void sendErrorForSessionEnd(const std::string& message) {
    if (_instance) _instance->setEndParam("error", message);
  }
  static void sendGameStateForSessionEnd(const std::string& state) {
    if (_instance) _instance->setEndParam("gameState", state);
  }

  // Clears the recorded session-end values.
  static void initSessionEndParams() {
    if (_instance) _instance->_endParams = foundation::Value::map();
  }
  // Starts the session statistics, once per run; the number of starts asked.
  static void startSession() { ++sessionStartRequests(); }
  static int& sessionStartRequests() {
    static int count = 0;
    return count;
  }

  virtual void setEndParam(const std::string& name, const foundation::Value& value);
  virtual foundation::Value getEndParam(const std::string& name) const;
  virtual void sendReplayForSessionEnd_(const std::string& replay);

  // The session-end parameters gathered so far, in insertion order.
  const foundation::Value& endParams() const { return _endParams; }

 private:
  static std::shared_ptr<SessionManager> _instance;
  foundation::Value _endParams;
};

}  // namespace vantrel::analytics
