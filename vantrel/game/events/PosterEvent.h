/*
 * Tells listeners which poster to take away and, when the sender supplies them, which stones go
 * with the message; both are held by shared pointer, so they stay alive while the event exists.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"

namespace vantrel::game {
class GameStone;
namespace data {
class Poster;
}
}  // namespace vantrel::game

namespace vantrel::game::events {

// Removes a freed poster from the board view.
class PosterEvent : public foundation::events::Event {
 public:
  static constexpr const char* REMOVE_POSTER = "remove_poster";

  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // Leaving out the last argument gives an event without a list, which differs from one with an
  // empty list.
  PosterEvent(std::string type, std::shared_ptr<data::Poster> poster, std::shared_ptr<StoneList> stones = nullptr);
  ~PosterEvent() override;

  const std::shared_ptr<data::Poster>& poster() const { return _poster; }
  // May be null.
  const std::shared_ptr<StoneList>& stones() const { return _stones; }

  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  std::shared_ptr<data::Poster> _poster;
  std::shared_ptr<StoneList> _stones;
};

}  // namespace vantrel::game::events
