/*
 * Holds the constructors and destructors of the plain records that travel with a state request,
 * along with the event's copy.
 */
#include "foundation/events/Event.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateEvent.h"

namespace vantrel::state {

GameStateData::GameStateData() = default;
GameStateData::~GameStateData() = default;

StateDO::StateDO(std::string stateId, std::shared_ptr<GameStateData> stateData)
    : _stateId(std::move(stateId)), _stateData(std::move(stateData)) {}
StateDO::~StateDO() = default;

StateEvent::StateEvent(std::string type, std::string stateId, std::shared_ptr<GameStateData> stateData)
    : Event(std::move(type), false, false), _stateId(std::move(stateId)), _stateData(std::move(stateData)) {}
StateEvent::~StateEvent() = default;

std::shared_ptr<foundation::events::Event> StateEvent::clone() const {
  // The clone points to the same GameStateData, so a change to the data shows in both events.
  return std::make_shared<StateEvent>(type(), _stateId, _stateData);
}

}  // namespace vantrel::state
