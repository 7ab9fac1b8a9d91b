/*
 * Lookups that view actions make through the factory: a stone's wrapper, the cycle-lock mode, and
 * the cell or stone at a place. Both place lookups pick their table in one helper, and a missing
 * factory or table ends in null.
 */
#include "vantrel/game/timeline/actions/view/StoneViews.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

graphics::StoneWrapper* stoneViewOf(const ActionsFactory* factory, const GameStone* stone) {
  if (!factory || !factory->stonesLayer || !stone) return nullptr;
  return factory->stonesLayer->getStoneWrapper(stone);
}

// Without a factory or fieldBuilderDO the answer is true, as outside the old mode.
bool locksCycleInMode(const ActionsFactory* factory) {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

namespace {
// The factory's own table wins over the field's.
const FieldTable* tableOf(const ActionsFactory* factory) {
  if (!factory) return nullptr;
  if (factory->fieldTable) return factory->fieldTable;
  return factory->field ? factory->field->table() : nullptr;
}
}  // namespace

GameCell* cellAt(const ActionsFactory* factory, int x, int y) {
  const FieldTable* table = tableOf(factory);
  // Width and height are already outside: with a width of 9, x runs from 0 to 8.
  if (!table || x < 0 || y < 0 || x >= table->width() || y >= table->height()) return nullptr;
  return table->getCell(x, y);
}

// The raw pointer does not keep the stone alive.
GameStone* stoneAt(const ActionsFactory* factory, int x, int y) {
  const FieldTable* table = tableOf(factory);
  return table ? table->getStone(x, y).get() : nullptr;
}

}  // namespace vantrel::game::timeline::actions::view
