#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::graphics::fish {

// Every 0.8 s the coloured cell under one stone flashes its colour, those
// not flashed in the current pass first. Once a tick finds no stone on a
// coloured cell it stays silent for the rest of the level. The timer stops
// with the level.
class ColorAnimations : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;

  static constexpr float DELAY_SEC = 0.8f;
  static constexpr int MAX_ANIMATED = 1;

  ColorAnimations();
  ~ColorAnimations() override;

  virtual void initialize();
  virtual void startTimer();
  virtual void stopTimer();
  virtual void showAnimation();
  virtual void selectNoUsesStones(const StoneList& candidates, StoneList& selection);
  virtual void updateAnimatedStones();
  virtual std::shared_ptr<game::selector::IStoneSelector> getSelector();

  bool timerRunning = false;
  const StoneList& selected() const { return _selected; }
  // The stones flashed in the current pass that are still alive.
  std::size_t heldUses() const { return _stonesUses.size(); }

  // Injected.
  game::GameField* _field = nullptr;
  layers::CellsLayer* _cells = nullptr;

 private:
  INJECT_DECLARE();

  // Held weakly: a stone that left the board is forgotten.
  std::vector<std::weak_ptr<game::GameStone>> _stonesUses;
  StoneList _selected;
  StoneList _stones;
  // Working lists of selectNoUsesStones, kept so that a tick allocates
  // nothing once they have grown.
  std::vector<const game::GameStone*> _used;
  StoneList _left;
  std::shared_ptr<game::selector::IStoneSelector> _selector;
};

}  // namespace vantrel::graphics::fish
