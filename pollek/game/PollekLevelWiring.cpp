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
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/graphics/effects/PollekEffectsConfiguration.h"
#include "pollek/graphics/layers/PollekCellsLayer.h"
#include "pollek/graphics/layers/PollekEffectsLayer.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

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
  // The title's effect table, effects layer and cells layer only for a level
  // with a board screen: their flights aim at its panels. A level without
  // one (m3's headless games, the demo boards) keeps the engine's. The board
  // builder makes each once per level, so no two levels share an effect object.
  more = [](inject::Injector& level) {
    level.map<vantrel::game::timeline::ActionsFactory>().toType(classOf<PollekActionsFactory>());
    if (!level.hasMapping(classOf<vantrel::ui::field::interfaces::IGameFieldUI>())) return;
    level.map(classOf<vantrel::graphics::EffectsConfiguration>())
        .toType(classOf<graphics::effects::PollekEffectsConfiguration>());
    level.map(classOf<vantrel::graphics::layers::EffectsLayer>()).toType(classOf<graphics::layers::PollekEffectsLayer>());
    level.map(classOf<vantrel::graphics::layers::CellsLayer>()).toType(classOf<graphics::layers::PollekCellsLayer>());
  };
}

}  // namespace pollek::game
