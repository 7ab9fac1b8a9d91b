#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveEndAction::CameraMoveEndAction() = default;
CameraMoveEndAction::~CameraMoveEndAction() = default;

}  // namespace vantrel::game::timeline::actions::view
