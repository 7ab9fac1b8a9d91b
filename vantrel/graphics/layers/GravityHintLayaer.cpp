/*
 * Draws fall-direction arrows over the active area with one multipoint clip, first after a given
 * delay and then at a fixed interval. _show calls showGravityHint, which stops the countdown, adds
 * a clip with one render point per qualifying cell and arms the countdown again. stopTimer breaks
 * that cycle but does not touch clips already added.
 */
#include "vantrel/graphics/layers/GravityHintLayaer.h"

#include "display/game/Delayed.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectMultipointAnimation.h"

namespace vantrel::graphics::layers {

GravityHintLayaer::GravityHintLayaer() : lumen::display::BaseLayer("layer_field_gravity_hint") { touchable = false; }

// _show calls into this object, so the countdown has to end with it.
GravityHintLayaer::~GravityHintLayaer() { stopTimer(); }

void GravityHintLayaer::dispose() {
  BaseLayer::dispose();
  stopTimer();
}

void GravityHintLayaer::startTimer(double delay) {
  timerRunning = true;
  timerDelay = delay;
  ++timerStarts;
  _show.call(static_cast<float>(delay));
}

void GravityHintLayaer::stopTimer() {
  timerRunning = false;
  _show.cancel();
}

void GravityHintLayaer::showGravityHint() {
  stopTimer();
  createHintAnimations();
  startTimer(DELAY_REPEAT);
}

void GravityHintLayaer::createHintAnimations() {
  // Counts attempts: it rises even when there is no active area or no suitable clip.
  ++_shown;
  if (!_table || !_table->activeArea()) return;
  auto clip = std::dynamic_pointer_cast<pools::EffectMultipointAnimation>(takeEffectClip(CLIP, false));
  if (!clip) return;
  clip->clear();
  // The render points carry the cell positions themselves, so the clip stays at the origin.
  clip->x(0);
  clip->y(0);
  addChild(clip);
  const game::selector::Area& area = *_table->activeArea();
  // The bounds are exclusive: posX 2 and boundsX 5 visit columns 2, 3 and 4.
  for (int x = area.posX(); x < area.boundsX(); ++x) {
    for (int y = area.posY(); y < area.boundsY(); ++y) {
      // Positions of the area outside the table are skipped before getCell is asked for them.
      if (x < 0 || y < 0 || x >= _table->width() || y >= _table->height()) continue;
      const game::GameCell* cell = _table->getCell(x, y);
      if (!cell || cell->isNull || !cell->getDirection()) continue;
      const foundation::geom::Point at = _cells ? _cells->getPoint(x, y) : CellsLayer::getPointStatic(x, y);
      clip->addRenderPoint(
          pools::EffectMultipointDrawData(at, static_cast<float>(cell->getDirection()->rotation()), 1, 1));
    }
  }
}

INJECT_CLASS(GravityHintLayaer, "com.tramlo.vantrel.graphics.layers.GravityHintLayaer", nullptr,
             R"({"vars":[{"name":"_table","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_table", &GravityHintLayaer::_table)
    .field("_cells", &GravityHintLayaer::_cells)
    .field("_ed", &GravityHintLayaer::_ed);

}  // namespace vantrel::graphics::layers
