#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::column {

// Columns of the level. The board only holds it for the level.
class ColumnController : public foundation::Object {
 public:
  ColumnController();
  ~ColumnController() override;
  // Appends the stones of every intact column under the explosion's tree.
  virtual void findColumn(Explosion* /*explosion*/, std::vector<std::shared_ptr<GameStone>>& /*list*/) {}

  // Whether the stone on a column cell may explode now; false without columns.
  virtual bool availableExplode(GameCell* /*cell*/, GameStone& /*stone*/) { return false; }
  // True when a column cell absorbs the explosion (the stone stays).
  virtual bool stopExplosion(Explosion& /*explosion*/) { return false; }
  // The explosion damages a column cell.
  virtual void update(Explosion& /*explosion*/) {}
  // After a stone left a cell of a standing column.
  virtual void updateType(GameStone& /*stone*/) {}
  // Builds the columns from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::core::controllers::column
