#pragma once
#include <memory>

#include "foundation/events/Event.h"

namespace vantrel::game {
class ConcreteEffect;
}

namespace vantrel::graphics::effects {

// Asks the effects layer to show a cell effect at a cell. Neither bubbles
// nor can be cancelled.
class EffectEvent : public foundation::events::Event {
 public:
  static constexpr const char* SHOW_EFFECT = "showEffect";

  EffectEvent(const game::ConcreteEffect* effectId, int posX, int posY, int level = 1);
  ~EffectEvent() override;

  virtual const game::ConcreteEffect* effectId() const { return _effectId; }
  virtual int posX() const { return _posX; }
  virtual int posY() const { return _posY; }
  virtual int level() const { return _level; }
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  const game::ConcreteEffect* _effectId;
  int _posX;
  int _posY;
  int _level;
};

}  // namespace vantrel::graphics::effects
