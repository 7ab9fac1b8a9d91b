/*
 * Carries an effect id, a cell position and a level under the SHOW_EFFECT type.
 */
#include "vantrel/graphics/effects/EffectEvent.h"

namespace vantrel::graphics::effects {

EffectEvent::EffectEvent(const game::ConcreteEffect* effectId, int posX, int posY, int level)
    : Event(SHOW_EFFECT, false, false), _effectId(effectId), _posX(posX), _posY(posY), _level(level) {}
EffectEvent::~EffectEvent() = default;

// The copy holds the same effect pointer, which the event never deletes.
std::shared_ptr<foundation::events::Event> EffectEvent::clone() const {
  return std::make_shared<EffectEvent>(_effectId, _posX, _posY, _level);
}

}  // namespace vantrel::graphics::effects
