#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/KeptGameEvent.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::graphics::layers {
class CellsLayer;
class InteractiveStoneLayer;
class StoneLayer;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics {

// Turns the board's drags into swaps on the level's timeline and its booster
// taps into board-point clicks, and keeps the named input locks: the board
// is locked while any key is held ("FORCE_ALL" releases them all).
class InteractionController : public foundation::Object {
 public:
  static constexpr const char* FORCE_ALL = "FORCE_ALL";
  static constexpr const char* DEFAULT = "DEFAULT";

  InteractionController();
  ~InteractionController() override;

  virtual void initalize();
  virtual void preDestroy();
  virtual void unlock(const std::string& key);
  virtual void lock(const std::string& key);
  virtual void updateLock(const std::string& key, bool value);
  virtual bool isLocked() const { return _lastLockedStatus; }
  virtual void onStoneDrag(foundation::events::Event& event);
  virtual void onStoneClick(foundation::events::Event& event);
  virtual void dispatchSwipeEvent(const std::string& type, const std::shared_ptr<game::GameStone>& stone);

  // Whether the key itself is held.
  bool isLocked(const std::string& key) const;

 private:
  INJECT_DECLARE();

  layers::StoneLayer* _stones = nullptr;
  layers::CellsLayer* _cells = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  game::GameField* _field = nullptr;
  game::timeline::GameTimeline* _timeline = nullptr;
  layers::InteractiveStoneLayer* _intecativeLayer = nullptr;
  // The held keys, each the process's one copy of its name: a board names
  // a few keys, so a look is a short walk, and the list's room comes from
  // the boards before (no node made at a board's first lock).
  using Lock = std::pair<const std::string*, bool>;
  static constexpr std::size_t MAX_LOCKS = 16;
  std::vector<Lock> _locks;
  Lock& lockOf(const std::string& key);
  // A controller nobody set up (bare test boards) starts unlocked.
  bool _lastLockedStatus = false;
  foundation::events::EventListener _onDrag;
  foundation::events::EventListener _onClick;
  bool _listening = false;
  // Sent at most moves' locks and unlocks; taken with the controller.
  KeptGameEvent _deactivate;
  KeptGameEvent _activate;
};

}  // namespace vantrel::graphics
