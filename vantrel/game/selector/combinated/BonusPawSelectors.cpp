/*
 * Supplies a target list that has the same entries in the same order on each call, with no goal,
 * colour or flower type consulted. All but one of its selectors are the shared ones the
 * SquareSelectors constructor makes; the bonus selector is added here.
 */
#include "vantrel/game/selector/combinated/BonusPawSelectors.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/BONUS.h"

namespace vantrel::game::selector::combinated {

BonusPawSelectors::BonusPawSelectors() = default;
BonusPawSelectors::~BonusPawSelectors() = default;

// Made on the first call and shared by all instances from then on.
const SquareSelectors::SelectorPtr& BonusPawSelectors::BONUS_SELECTOR() {
  static const SelectorPtr instance = std::make_shared<BONUS>();
  return instance;
}

SquareSelectors::Selectors BonusPawSelectors::getSelectors(const SelectorParams*) {
  // The 22 entries are copies of shared pointers, so no selector is rebuilt. Double plates stand
  // before plates, ice goes from three levels down to one, and the movable stones close the list.
  return {DOUBLE_PLATE_SELECTOR,       PLATE_SELECTOR,       NET_SELECTOR,
          AMBER_SELECTOR,              CHEST_STONE_SELECTOR, INKWELL_SELECTOR,
          SAND_SELECTOR,               WATER_SELECTOR,       PUDDLE_CELLS_SELECTOR,
          GLASS_SELECTOR,              INK_ELEMENT_STONES_SELECTOR, INK_CELLS_SELECTOR,
          TRIPLE_ICE_CELLS_SELECTOR,   DOUBLE_ICE_CELLS_SELECTOR,   SINGLE_ICE_CELLS_SELECTOR,
          FISH_SELECTOR,               MARK_SELECTOR,        MILK_STONES_SELECTOR,
          FLOWER_STONES_SELECTOR,      COLUMN_WORK_STONE_SELECTOR,  BONUS_SELECTOR(),
          MOVABLE_NO_RUNES_SELECTOR};
}

// The six fields are inherited from SquareSelectors and are listed again for this class.
INJECT_CLASS(BonusPawSelectors, "com.tramlo.vantrel.game.selector.combinated.BonusPawSelectors",
             "com.tramlo.vantrel.game.selector.combinated.SquareSelectors", SquareSelectors::INJECT_METADATA)
    .ctor<>()
    .field("_lCController", &BonusPawSelectors::_lCController)
    .field("_random", &BonusPawSelectors::_random)
    .field("_bossAIController", &BonusPawSelectors::_bossAIController)
    .field("_field", &BonusPawSelectors::_field)
    .field("_camera", &BonusPawSelectors::_camera)
    .field("_flowerController", &BonusPawSelectors::_flowerController);

}  // namespace vantrel::game::selector::combinated
