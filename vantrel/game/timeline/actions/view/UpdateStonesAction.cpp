#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

UpdateStonesAction::UpdateStonesAction(StoneList stones) : _stones(std::move(stones)) {}
UpdateStonesAction::~UpdateStonesAction() = default;

}  // namespace vantrel::game::timeline::actions::view
