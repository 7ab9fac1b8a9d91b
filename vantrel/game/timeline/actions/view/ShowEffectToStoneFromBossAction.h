#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// The boss's pictures fly onto the stones it turned into blockers; each
// stone and its cell are redrawn as its picture lands. The model turned them
// already: nothing waits for the flights.
class ShowEffectToStoneFromBossAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // The stones are copied into a spare list.
  explicit ShowEffectToStoneFromBossAction(const StoneList& stones);
  // At a board's set-up: spare stone lists with room for a whole board, so
  // a boss's first landings take them instead of growing new ones.
  static void keepRoom();
  ~ShowEffectToStoneFromBossAction() override;

  void execute() override;
  // The stone and the cell its picture flew to (none off the board): both
  // are redrawn, and the cell the stone stands on now when it has moved
  // meanwhile; a flower gets its view made.
  void updateSpawn(GameStone* stone, GameCell* cell);

  const StoneList& stones() const { return _stones; }

 private:
  // A landing's redraw; a flower's view is made for the stone of stones
  // (for the stone itself without them).
  static void redraw(ActionsFactory* factory, GameStone* stone, GameCell* cell, const StoneList* stones);

  using Spares = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, ShowEffectToStoneFromBossAction>;
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
