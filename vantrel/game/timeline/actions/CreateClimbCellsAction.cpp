/*
 * Picks one climb start cell on levels that require climbing, uncovers the end that belongs to its
 * line and activates the start through the climb controller. It does nothing while a start is
 * already active. Afterwards it starts a timeline cycle if none is running.
 */
#include "vantrel/game/timeline/actions/CreateClimbCellsAction.h"

#include <vector>

#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/CLIMB_START_CELLS.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"

namespace vantrel::game::timeline::actions {

using stonesComponents::ClimbData;

CreateClimbCellsAction::CreateClimbCellsAction() = default;
CreateClimbCellsAction::~CreateClimbCellsAction() = default;

void CreateClimbCellsAction::execute() {
  if (!factory || !factory->lCController || !factory->fieldTable) return;
  if (!LevelCompleteController::findRequirementByType(factory->lCController->requirements(), "bonus", "climb")) return;
  selector::cells::CLIMB_START_CELLS climbStartCells;
  FieldTable::CellList starts;
  factory->fieldTable->selectCells(&climbStartCells, selector::SelectType::ALL_FIELD, nullptr, starts);
  for (const auto& cell : starts) {
    // One active start ends the whole action, so neither a second start nor a new cycle comes from
    // it.
    if (cell->climb->active) return;
  }
  if (!starts.empty()) {
    // Without a random generator the first start is taken.
    const int index = factory->random ? factory->random->nextInt(static_cast<int>(starts.size())) : 0;
    GameCell& start = *starts[static_cast<std::size_t>(index)];
    showEnd(start);
    if (factory->climbController) factory->climbController->activateCell(start);
  }
  // Reached even when the board has no start cells, so the cycle does not depend on one being
  // chosen.
  if (factory->timeline && !factory->timeline->cycleStarted()) factory->timeline->startCycle(2);
}

// Walks from the start against its fall direction and uncovers the first hidden end it meets, at
// most one per call.
void CreateClimbCellsAction::showEnd(GameCell& start) {
  const Direction* fall = start.getDirection();
  const Direction* up = fall ? Direction::invert(fall) : nullptr;
  FieldTable* table = factory->fieldTable;
  // A zero step would keep the walk below on the same cell without end.
  if (!up || (up->x() == 0 && up->y() == 0)) return;
  int x = start.posX() + up->x();
  int y = start.posY() + up->y();
  // With a step of (0, -1) and a start at (3, 8), the walk looks at (3, 7), then (3, 6), and stops
  // after (3, 0). The start itself is not looked at.
  while (x >= 0 && y >= 0 && x < table->width() && y < table->height()) {
    GameCell* cell = table->getCell(x, y);
    const ClimbData* climb = cell ? cell->climb.get() : nullptr;
    // Missing cells, cells without climb data and ends already uncovered are passed over, and the
    // walk goes on.
    if (climb && climb->visible && climb->hide && climb->type == ClimbData::TYPE_END) {
      cell->climb->hide = false;
      if (factory->timeline)
        factory->timeline->addAction(std::make_shared<view::UpdateCellsAction>(std::vector<GameCell*>{cell}), 0);
      return;
    }
    x += up->x();
    y += up->y();
  }
}

}  // namespace vantrel::game::timeline::actions
