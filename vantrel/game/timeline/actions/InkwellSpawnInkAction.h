#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::domain {
class InkwellSpawnData;
}
namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// Shows an inkwell splash. Filed, it starts each inkwell's splash effect and
// locks the board under "SPAWN_INK"; run, it sends each inkwell's drops to
// its run of cells and lifts the lock once the longest flight has landed.
class InkwellSpawnInkAction : public BaseAction {
 public:
  static constexpr const char* SPAWN_INK = "SPAWN_INK";
  // After a drop lands, the cell's view is redrawn this much later.
  static constexpr float UPDATE_CELL_DELAY = 0.2f;

  explicit InkwellSpawnInkAction(std::shared_ptr<domain::InkwellSpawnData> inkwellsSpawnData);
  ~InkwellSpawnInkAction() override;

  void added() override;
  void execute() override;

  const std::shared_ptr<domain::InkwellSpawnData>& inkwellsSpawnData() const { return _inkwellsSpawnData; }

 protected:
  // Files the drop's flight, landing effect and cell redraw; the flight time.
  virtual float showEffectToStoneFromInkwell(const std::shared_ptr<GameStone>& inkwell, GameCell* cell);

 private:
  std::shared_ptr<domain::InkwellSpawnData> _inkwellsSpawnData;
};

}  // namespace vantrel::game::timeline::actions
