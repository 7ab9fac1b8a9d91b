/*
 * Defines the event that carries a state name and its data, both for requests on their way to the
 * state manager and for its announcements afterwards.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::state {

class GameStateData;

// A state request, or the news of a state change.
class StateEvent : public foundation::events::Event {
 public:
  static constexpr const char* REQUEST_STATE = "request_state";
  // Needs no state name: StateEventProxy ignores this event's contents and fills in the stored
  // last state.
  static constexpr const char* REQUEST_LAST_STATE = "request_last_state";
  static constexpr const char* REQUEST_RELOAD_STATE = "request_reload_state";
  static constexpr const char* STATE_STARTED = "stateStarted";
  static constexpr const char* STATE_SWITCHED = "stateSwitched";
  // Sent by StateManager without a state name, so listeners must not read one from it.
  static constexpr const char* STATE_RESIZED = "stateResized";

  explicit StateEvent(std::string type, std::string stateId = std::string(),
                      std::shared_ptr<GameStateData> stateData = nullptr);
  ~StateEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;
  virtual const std::string& stateId() const { return _stateId; }
  virtual const std::shared_ptr<GameStateData>& stateData() const { return _stateData; }

 private:
  std::string _stateId;
  std::shared_ptr<GameStateData> _stateData;
};

}  // namespace vantrel::state
