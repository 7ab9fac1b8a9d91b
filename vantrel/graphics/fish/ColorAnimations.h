#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/game/Delayed.h"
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
  // Fills the tick's candidates (the stones on coloured cells).
  virtual void updateAnimatedStones();
  virtual std::shared_ptr<game::selector::IStoneSelector> getSelector();

  bool timerRunning = false;
  // The places a tick walks.
  struct Walked;
  const StoneList& selected() const { return _selected; }
  // The stones flashed in the current pass that are still alive.
  std::size_t heldUses() const { return _stonesUses.size(); }

  // Injected.
  game::GameField* _field = nullptr;
  layers::CellsLayer* _cells = nullptr;

 private:
  INJECT_DECLARE();

  using StoneRefs = std::vector<game::GameStone*>;
  // Appends to selection the stones of candidates not flashed in this pass,
  // drawn as the pass draws them; a new pass when none is left.
  void selectUnused(const StoneRefs& candidates, StoneList& selection);
  // Its two halves: the unused candidates into _left, then the pick from
  // them (or a new pass).
  void unusedOf(const StoneRefs& candidates);
  void pickUnused(StoneList& selection);
  // The tick's walk and unused stones in one pass over the cells: _left
  // filled and true where some stone stands on a coloured cell; false (and
  // nothing done) where the selection or the class is not the plain one.
  bool unusedOnColours();
  void markUsed(const std::shared_ptr<game::GameStone>& stone);

  // The stones flashed in the current pass, in the order flashed (sorted
  // by address for a look-up). Held weakly: a stone that left the board is
  // forgotten; while it is held its address names no other stone.
  struct Use {
    const game::GameStone* stone = nullptr;
    std::weak_ptr<game::GameStone> held;
  };
  std::vector<Use> _stonesUses;
  void sortUses();
  // Whether the stone is in the pass, once it is sorted.
  bool used(const game::GameStone* stone) const;
  // The places whose stone is in the pass, one word per column of the
  // table (bit y), found from the cells the pass's stones stand in; zero
  // between ticks. False where only a look at every place could tell.
  std::vector<std::uint64_t> _usedColumns;
  bool markUsedPlaces(const Walked& walk);
  StoneList _selected;
  // The tick's candidates and those left after the pass's: plain pointers,
  // as the board holds them all over the tick, and kept so that a tick
  // allocates nothing once they have grown.
  StoneRefs _stones;
  StoneRefs _left;
  StoneRefs _picked;
  std::shared_ptr<game::selector::IStoneSelector> _selector;
  // The timer is this object's own: nothing else cancels it.
  game::Delayed::Owned _tick{game::Delayed::Callback0(this, &ColorAnimations::showAnimation)};
};

}  // namespace vantrel::graphics::fish
