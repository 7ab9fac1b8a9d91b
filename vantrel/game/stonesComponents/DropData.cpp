/*
 * Stores a cell's drop arrow with its optional special stones; the constructor shares update's
 * rule for empty lists.
 */
#include "vantrel/game/stonesComponents/DropData.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::stonesComponents {

DropData::DropData(const CellDropArrowType* dropArrowType, std::shared_ptr<StoneList> specialDropStones) {
  DropData::update(dropArrowType, std::move(specialDropStones));
}

DropData::~DropData() = default;

void DropData::update(const CellDropArrowType* dropArrowType, std::shared_ptr<StoneList> specialDropStones) {
  _dropArrowType = dropArrowType;
  // Resetting the pointer lets readers of getSpecialDropStones test for null alone, without a
  // second check for an empty list.
  if (specialDropStones && specialDropStones->empty()) specialDropStones.reset();
  _specialDropStones = std::move(specialDropStones);
}

}  // namespace vantrel::game::stonesComponents
