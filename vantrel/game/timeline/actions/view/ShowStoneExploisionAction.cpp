#include "vantrel/game/timeline/actions/view/ShowStoneExploisionAction.h"

#include "vantrel/game/Explosion.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneExploisionAction::ShowStoneExploisionAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneExploisionAction::~ShowStoneExploisionAction() = default;

}  // namespace vantrel::game::timeline::actions::view
