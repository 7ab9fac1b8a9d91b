#pragma once
#include <memory>

#include "foundation/events/IEventDispatcher.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class ActionsFactory;
}
namespace vantrel::game::timeline::actions {
class BonusSwapAction;
}

namespace vantrel::booster {

// The swap booster's handler: chosen on the booster panel ("booster" with
// the name "move"), it takes two taps on movable stones; the first is
// marked, the second locks the board under "BOOSTER" and hands both to
// BonusSwapAction. The choice and each accepted tap are recorded for the
// replay, which plays them back through the same events.
class BonusSwapHandler {
 public:
  static constexpr const char* BOOSTER_NAME = "move";
  static constexpr const char* CLICK_SOUND = "7_boost_moove_click";

  explicit BonusSwapHandler(game::timeline::ActionsFactory& factory);
  virtual ~BonusSwapHandler();
  BonusSwapHandler(const BonusSwapHandler&) = delete;
  BonusSwapHandler& operator=(const BonusSwapHandler&) = delete;

  void start();
  // False for a tap it does not take (no booster chosen, no movable stone).
  bool select(game::GameCell* cell);
  // The mark goes and the board unlocks.
  void cancel();

  bool active() const { return _active; }
  const std::shared_ptr<game::GameStone>& first() const { return _first; }

 protected:
  // The action that carries out the swap of the two stones chosen, in the order chosen.
  virtual std::shared_ptr<game::timeline::actions::BonusSwapAction> createSwapAction(
      std::shared_ptr<game::GameStone> one, std::shared_ptr<game::GameStone> two);

 private:
  void mark(const game::GameStone& stone, bool on);

  game::timeline::ActionsFactory& _factory;
  bool _active = false;
  std::shared_ptr<game::GameStone> _first;
  foundation::events::EventListener _onBooster;
  foundation::events::EventListener _onClick;
};

}  // namespace vantrel::booster
