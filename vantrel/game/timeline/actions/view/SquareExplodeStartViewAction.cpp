#include "vantrel/game/timeline/actions/view/SquareExplodeStartViewAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::game::timeline::actions::view {

SquareExplodeStartViewAction::SquareExplodeStartViewAction(std::shared_ptr<Explosion> explosion)
    : _explosion(std::move(explosion)) {}
SquareExplodeStartViewAction::~SquareExplodeStartViewAction() = default;

float SquareExplodeStartViewAction::getDuration() const {
  graphics::EffectsConfiguration* effects = factory ? factory->effectsConfiguration.get() : nullptr;
  return effects ? effects->getStoneStartEffectDurration(*_explosion) : 0;
}

}  // namespace vantrel::game::timeline::actions::view
