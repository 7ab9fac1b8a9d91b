#include "pollek/game/PollekLevelWiring.h"

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/game/PollekActionsFactory.h"
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekScoreController.h"
#include "pollek/game/PollekStoneGenerator.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"
#include "pollek/graphics/layers/PollekDropArrowLayer.h"
#include "pollek/graphics/layers/PollekHintsLayer.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "pollek/graphics/specialDrop/PollekSpecialDropArrowFactory.h"

namespace pollek::game {

PollekLevelWiring::PollekLevelWiring() {
  using inject::reflection::classOf;
  combinationFinder = classOf<PollekCombinationFinder>();
  bonusCollector = classOf<PollekBonusCollector>();
  scoreController = classOf<PollekScoreController>();
  stoneGenerator = classOf<PollekStoneGenerator>();
  fieldBorder = classOf<graphics::layers::PollekkFieldBorder>();
  // Special drop views and drop arrows.
  specialDropArrowFactory = classOf<graphics::specialDrop::PollekSpecialDropArrowFactory>();
  dropArrowLayer = classOf<graphics::layers::PollekDropArrowLayer>();
  hintsLayer = classOf<graphics::layers::PollekHintsLayer>();
  scoreLayer = classOf<graphics::layers::PollekScoreLayer>();
  boosterController = classOf<pollek::booster::PollekBoosterController>();
  // The board builder makes the level's action factory from this binding.
  more = [](inject::Injector& level) {
    level.map<vantrel::game::timeline::ActionsFactory>().toType(classOf<PollekActionsFactory>());
  };
}

}  // namespace pollek::game
