#include "vantrel/game/timeline/actions/BossDamageAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions {

BossDamageAction::BossDamageAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
BossDamageAction::~BossDamageAction() = default;

}  // namespace vantrel::game::timeline::actions
