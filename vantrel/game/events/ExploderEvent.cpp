/*
 * Holds the two lists it is given by shared pointer; a clone points at the same vectors, so a
 * change to a list shows in both events.
 */
#include "vantrel/game/events/ExploderEvent.h"

namespace vantrel::game::events {

ExploderEvent::ExploderEvent(std::string type, std::shared_ptr<ExplosionList> explosions,
                             std::shared_ptr<CombinationList> combinations)
    : Event(std::move(type)), _explosions(std::move(explosions)), _combinations(std::move(combinations)) {}

ExploderEvent::~ExploderEvent() = default;

std::shared_ptr<foundation::events::Event> ExploderEvent::clone() const {
  return std::make_shared<ExploderEvent>(_type, _explosions, _combinations);
}

}  // namespace vantrel::game::events
