/*
 * Redraws a list of cells through the field wrapper, in list order. An item names its cell
 * directly or by a position, which is looked up only when the action runs. The list comes from the
 * spares and goes back in the destructor.
 */
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"

#include "vantrel/game/data/Position.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::game::timeline::actions::view {

UpdateCellsAction::UpdateCellsAction(const std::vector<GameCell*>& cells) : _items(SpareItems::take()) {
  roomFor(_items, cells.size());
  // A null cell is stored too; having no position, it is passed over in execute.
  for (GameCell* cell : cells) _items.push_back(Item{cell, nullptr});
}

UpdateCellsAction::UpdateCellsAction(GameCell* cell) : _items(SpareItems::take()) {
  roomFor(_items, 1);
  _items.push_back(Item{cell, nullptr});
}

// This list is the caller's, yet the destructor gives it to the spares like the others.
UpdateCellsAction::UpdateCellsAction(std::vector<Item> items) : _items(std::move(items)) {}

UpdateCellsAction::~UpdateCellsAction() { SpareItems::give(_items); }

void UpdateCellsAction::keepRoom() { keepSpares<SpareItems>(BOARD_ROOM); }

void UpdateCellsAction::execute() {
  if (!factory || !factory->fieldWrapper) return;
  for (const Item& item : _items) {
    // A cell that is set wins over the item's position.
    GameCell* cell = item.cell;
    // A place outside the table stands for no cell.
    if (!cell && item.position) cell = cellAt(factory, item.position->x, item.position->y);
    if (cell) factory->fieldWrapper->updateCell(cell);
  }
}

}  // namespace vantrel::game::timeline::actions::view
