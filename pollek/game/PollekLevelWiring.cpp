#include "pollek/game/PollekLevelWiring.h"

#include "inject/reflection/ClassOf.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekScoreController.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"

namespace pollek::game {

PollekLevelWiring::PollekLevelWiring() {
  using inject::reflection::classOf;
  combinationFinder = classOf<PollekCombinationFinder>();
  bonusCollector = classOf<PollekBonusCollector>();
  scoreController = classOf<PollekScoreController>();
  fieldBorder = classOf<graphics::layers::PollekkFieldBorder>();
}

}  // namespace pollek::game
