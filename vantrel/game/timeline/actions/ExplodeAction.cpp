#include "vantrel/game/timeline/actions/ExplodeAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::game::timeline::actions {

ExplodeAction::ExplodeAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ExplodeAction::~ExplodeAction() = default;

void ExplodeAction::initComplete() {
  graphics::EffectsConfiguration* effects = factory ? factory->effectsConfiguration.get() : nullptr;
  if (effects == nullptr || !_explosion) return;
  for (const auto& child : _explosion->explosions()) child->addDelaySec(effects->getChildExplodeDelay(*_explosion, *child));
}

float ExplodeAction::offset() const {
  graphics::EffectsConfiguration* effects = factory ? factory->effectsConfiguration.get() : nullptr;
  if (effects == nullptr || !_explosion) return 0;
  return effects->getStoneStartEffectDurration(*_explosion);
}

}  // namespace vantrel::game::timeline::actions
