/*
 * Plays the second half of a shuffle, bringing the stone views back onto the board. It holds its
 * own stone list, which returns to ShuffleAction's pool on destruction.
 */
#include "vantrel/game/timeline/actions/ShuffleReverseAction.h"

#include <utility>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions {

ShuffleReverseAction::ShuffleReverseAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleReverseAction::~ShuffleReverseAction() { ShuffleAction::keepList(_stones); }

// The views, refreshed from the model, fly home to their new cells.
void ShuffleReverseAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews() || !factory->fieldWrapper) return;
  // The refresh must come before the flight, or the views would fly back still showing the board
  // as it was before the shuffle.
  factory->fieldWrapper->updateStones();
  factory->stonesLayer->shuffleStones(_stones, true, factory->fieldWrapper->shuffleRect());
}

}  // namespace vantrel::game::timeline::actions
