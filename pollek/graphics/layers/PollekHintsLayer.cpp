/*
 * Adds a goal hint to the engine's hint timer when few moves are left. Each start cancels the
 * pending goal hint before deciding on a new one.
 */
#include "pollek/graphics/layers/PollekHintsLayer.h"

#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"

namespace pollek::graphics::layers {

PollekHintsLayer::PollekHintsLayer() = default;
PollekHintsLayer::~PollekHintsLayer() = default;

void PollekHintsLayer::startTimer(double delay) {
  HintsLayerParticled::startTimer(delay);
  using vantrel::game::LevelCounter;
  // Comes before the early return, so a replay cancels a waiting hint too.
  _calls.kill(REQUIREMENT, _hint);
  // A locked layer defers only the move hint; a replay shows no hints at all.
  if ((_field && _field->replay) || !_counter) return;
  // With 20 moves given and 15 made, 5 are left and the hint may be scheduled; with 14 made it is
  // not.
  const std::int32_t left = _counter->getValue(LevelCounter::HAS_MOVES) - _counter->getValue(LevelCounter::MOVE_COUNT);
  if (left <= REQUIREMENT_MOVES && isLastRequirements()) _calls.call0(REQUIREMENT, REQUIREMENT_DELAY, _hint);
}

INJECT_EXTERNAL_CLASS(PollekHintsLayer, "com.tramlo.pollek.graphics.layers.PollekHintsLayer",
                      "com.tramlo.vantrel.graphics.layers.HintsLayerParticled", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::layers
