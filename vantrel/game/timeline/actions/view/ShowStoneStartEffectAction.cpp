#include "vantrel/game/timeline/actions/view/ShowStoneStartEffectAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneStartEffectAction::ShowStoneStartEffectAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneStartEffectAction::~ShowStoneStartEffectAction() = default;

}  // namespace vantrel::game::timeline::actions::view
