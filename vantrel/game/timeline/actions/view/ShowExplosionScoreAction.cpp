#include "vantrel/game/timeline/actions/view/ShowExplosionScoreAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions::view {

ShowExplosionScoreAction::ShowExplosionScoreAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowExplosionScoreAction::~ShowExplosionScoreAction() = default;

}  // namespace vantrel::game::timeline::actions::view
