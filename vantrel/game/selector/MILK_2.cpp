/*
 * Both the milk kind and the second-stage effect must hold; milk showing another effect is turned
 * down, as is a null stone.
 */
#include "vantrel/game/selector/MILK_2.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MILK_2::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::MILK && stone->effect() == StoneEffect::MILK_2;
}

}  // namespace vantrel::game::selector
