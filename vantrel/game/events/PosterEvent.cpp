/*
 * Shares ownership of the poster and of the stone list; a clone refers to the same two objects and
 * makes no copies of them.
 */
#include "vantrel/game/events/PosterEvent.h"

#include "vantrel/game/data/Poster.h"

namespace vantrel::game::events {

PosterEvent::PosterEvent(std::string type, std::shared_ptr<data::Poster> poster, std::shared_ptr<StoneList> stones)
    : Event(std::move(type)), _poster(std::move(poster)), _stones(std::move(stones)) {}

PosterEvent::~PosterEvent() = default;

std::shared_ptr<foundation::events::Event> PosterEvent::clone() const {
  return std::make_shared<PosterEvent>(_type, _poster, _stones);
}

}  // namespace vantrel::game::events
