#pragma once
#include <memory>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class MILK_WITHOUT_BLOKERS;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class FriendHelpHintObject;

// After DELAY_SHOW seconds without input a bubble pops up on a random milk
// stone without blockers for DELAY_HIDE seconds, and again every DELAY_SHOW
// while nothing stops it. Locked while input is locked.
class FriendHelpLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr float DELAY_SHOW = 7;
  static constexpr float DELAY_HIDE = 2;
  static constexpr int MAX_COUNT = 1;

  FriendHelpLayer();
  ~FriendHelpLayer() override;

  void dispose() override;
  virtual void startTimer();
  virtual void stopTimer();
  virtual void lock();
  virtual void unlock();
  virtual void showHint();
  virtual void addHint(foundation::geom::Point point);
  virtual void clear();

  const std::vector<std::shared_ptr<FriendHelpHintObject>>& hints() const { return _hints; }
  // A showing is due (startTimer not cancelled since).
  bool timerRunning = false;
  bool locked = false;

  INJECT_DECLARE();

 protected:
  CellsLayer* _grid = nullptr;
  game::GameField* _field = nullptr;

 private:
  void cancelCalls();

  std::vector<std::shared_ptr<FriendHelpHintObject>> _hints;
  std::vector<std::shared_ptr<game::GameStone>> _stonesArray;
  std::vector<std::shared_ptr<game::GameStone>> _picked;
  std::unique_ptr<game::selector::MILK_WITHOUT_BLOKERS> _selector;
  // The timer is started and cancelled on every move: its calls are kept
  // and started again rather than made and looked up in the engine.
  game::Delayed::Owned _show{game::Delayed::Callback0(this, &FriendHelpLayer::showHint)};
  const foundation::Callback<void()> _clearCall{this, &FriendHelpLayer::clear};
  const foundation::Callback<void(foundation::geom::Point)> _addCall{this, &FriendHelpLayer::addHint};
};

}  // namespace vantrel::graphics::layers
