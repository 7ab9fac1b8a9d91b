#include "vantrel/game/timeline/ActionsFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::game::timeline {

INJECT_EXTERNAL_CLASS(ActionsFactory, "com.tramlo.vantrel.game.timeline.ActionsFactory", nullptr, nullptr).ctor<>();

ActionsFactory::ActionsFactory() = default;
ActionsFactory::~ActionsFactory() = default;

std::shared_ptr<actions::ExplodeAction> ActionsFactory::createExplodeAction(std::shared_ptr<Explosion> explosion) {
  return init(std::make_shared<actions::ExplodeAction>(std::move(explosion)));
}

void ActionsFactory::initAction(BaseAction& action) { action.init(this); }

}  // namespace vantrel::game::timeline
