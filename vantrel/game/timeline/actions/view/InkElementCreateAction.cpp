/*
 * Plays the ink creation effect on a list of cells. The list is borrowed from the spares and given
 * back on destruction, but the cells are plain pointers that must outlive the action. The duration
 * is looked up once for the effect, so it does not depend on how many cells there are.
 */
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

InkElementCreateAction::InkElementCreateAction(const std::vector<GameCell*>& createList)
    : _createList(SpareCells::take()) {
  roomFor(_createList, createList.size());
  _createList.assign(createList.begin(), createList.end());
}
InkElementCreateAction::~InkElementCreateAction() { SpareCells::give(_createList); }

void InkElementCreateAction::keepRoom() { keepSpares<SpareCells>(BOARD_ROOM); }

void InkElementCreateAction::execute() {
  if (!factory || !factory->effects) return;
  for (GameCell* cell : _createList)
    if (cell) create(*cell);
}

// Relies on execute having checked the factory and its effects layer.
void InkElementCreateAction::create(const GameCell& cell) {
  const GameStone* stone = cell.getStone().get();
  // The level is read when the action runs, from the stone then on the cell; an empty cell plays
  // level 1.
  const int level = stone ? static_cast<int>(stone->inkElementLevel) : 1;
  factory->effects->showConcreteEffect(ConcreteEffect::INK_ELEMENT_CREATE, cell.posX(), cell.posY(), level);
}

float InkElementCreateAction::getDuration() const {
  if (!factory || !factory->effectsConfiguration) return 0;
  return factory->effectsConfiguration->getConcreteEffectDuration(*ConcreteEffect::INK_ELEMENT_CREATE);
}

}  // namespace vantrel::game::timeline::actions::view
