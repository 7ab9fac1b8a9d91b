#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
}

namespace vantrel::game::timeline::actions {

// The belts moved at a cycle end: the fall stops from the moment this is
// scheduled until their view ends, and the fall paths are rebuilt.
class ConveyorMoveAction : public BaseAction {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::conveyor::Conveyor>>;

  explicit ConveyorMoveAction(const List& moved);
  ~ConveyorMoveAction() override;
  // A belt board's set-up: the moved list's spares with room for its
  // `belts`, and the blocks of the action and the fall locks it files.
  static void keepRoom(std::size_t belts);

  void added() override;
  void execute() override;
  // Only on the headless copy, where no view takes them: the moved stones'
  // paths go back to the pool.
  virtual void releasePathItemsUnitTest();

 private:
  List _moved;
};

}  // namespace vantrel::game::timeline::actions
