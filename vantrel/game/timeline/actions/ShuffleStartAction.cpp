#include "vantrel/game/timeline/actions/ShuffleStartAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions {

ShuffleStartAction::ShuffleStartAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleStartAction::~ShuffleStartAction() = default;

// The views swirl round the board's centre.
void ShuffleStartAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews() || !factory->fieldWrapper) return;
  factory->stonesLayer->shuffleStones(_stones, false, factory->fieldWrapper->shuffleRect());
}

}  // namespace vantrel::game::timeline::actions
