/*
 * Plays the first half of a shuffle: the sound, the halt of the flare timer and the flight of the
 * stone views into the shuffle area. Its list returns to ShuffleAction's pool on destruction.
 */
#include "vantrel/game/timeline/actions/ShuffleStartAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/ShuffleAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::game::timeline::actions {

ShuffleStartAction::ShuffleStartAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleStartAction::~ShuffleStartAction() { ShuffleAction::keepList(_stones); }

// The views swirl round the board's centre; no stone blinks meanwhile.
void ShuffleStartAction::execute() {
  playSound(sound::Sounds::SHUFFLE);
  if (!factory) return;
  // Stopped before the view checks, so the timer halts even when there are no views to fly.
  if (factory->flare) factory->flare->stopTimer();
  if (!factory->stonesLayer || !factory->stonesLayer->hasViews() || !factory->fieldWrapper) return;
  factory->stonesLayer->shuffleStones(_stones, false, factory->fieldWrapper->shuffleRect());
}

}  // namespace vantrel::game::timeline::actions
