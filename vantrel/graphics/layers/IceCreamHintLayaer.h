#pragma once
#include <memory>

#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class CombinationFinder;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class ICE_CREAM_MOVABLE;
}

namespace vantrel::graphics::layers {

class CellsLayer;

// Arrows from every movable ice cream towards each neighbour it would merge
// with by a swap. The game leaves its timer empty, so the hint toggle's calls
// show nothing; createHintAnimations draws the arrows when called.
class IceCreamHintLayaer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr float DELAY_AFTER_ACTIVE = 5;
  static constexpr float DELAY_REPEAT = 10;
  static constexpr const char* CLIP = "iceCreamTip";

  IceCreamHintLayaer();
  ~IceCreamHintLayaer() override;

  void dispose() override;
  virtual void initialize() {}
  // Empty in this game (see above); the toggle's last word is kept.
  virtual void startTimer(double delay) {
    timerRunning = true;
    timerDelay = delay;
    ++timerStarts;
  }
  virtual void stopTimer() { timerRunning = false; }
  virtual void showGravityHint() {}
  virtual void createHintAnimations();

  // Arrows of the last createHintAnimations, drawn or not (no clip headless).
  int arrowsShown() const { return _arrows; }
  bool timerRunning = false;
  double timerDelay = 0;
  int timerStarts = 0;

  INJECT_DECLARE();

 protected:
  CellsLayer* _cells = nullptr;
  game::GameField* _field = nullptr;
  game::CombinationFinder* _combinationFinder = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 private:
  std::unique_ptr<game::selector::ICE_CREAM_MOVABLE> _condition;
  int _arrows = 0;
};

}  // namespace vantrel::graphics::layers
