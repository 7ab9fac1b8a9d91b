/*
 * Accepts unblocked flowers whose colours are still to be made; check hands the stone to the
 * virtual checkStone, so an override there changes both.
 */
#include "vantrel/game/selector/FLOWER_NO_CREATED.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"

namespace vantrel::game::selector {

bool FLOWER_NO_CREATED::check(GameCell*, GameStone* stone) { return checkStone(stone); }

// Can be called without a cell; null and other kinds are refused before the colour data is read.
bool FLOWER_NO_CREATED::checkStone(GameStone* stone) {
  if (!stone || stone->getStoneType() != StoneType::FLOWER) return false;
  // A flower without colour data has none made either.
  if (stone->flowerColors && stone->flowerColors->created) return false;
  return stone->notBlocked();
}

}  // namespace vantrel::game::selector
