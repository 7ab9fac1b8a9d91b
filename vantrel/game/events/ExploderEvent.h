/*
 * Carries a list of explosions and a list of combinations to listeners, with shared ownership, so
 * both stay alive as long as an event or a clone of it holds them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"

namespace vantrel::game {
// Forward declarations are enough here, because the lists hold these types only through
// shared_ptr.
class Explosion;
class Combination;
}  // namespace vantrel::game

namespace vantrel::game::events {

class ExploderEvent : public foundation::events::Event {
 public:
  static constexpr const char* EXPLOSION_VIEW = "explosionView";

  using ExplosionList = std::vector<std::shared_ptr<Explosion>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  ExploderEvent(std::string type, std::shared_ptr<ExplosionList> explosions,
                std::shared_ptr<CombinationList> combinations);
  ~ExploderEvent() override;

  // Hands back the stored pointer, so a null list given to the constructor comes out null.
  const std::shared_ptr<ExplosionList>& explosions() const { return _explosions; }
  const std::shared_ptr<CombinationList>& combinations() const { return _combinations; }

  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  std::shared_ptr<ExplosionList> _explosions;
  std::shared_ptr<CombinationList> _combinations;
};

}  // namespace vantrel::game::events
