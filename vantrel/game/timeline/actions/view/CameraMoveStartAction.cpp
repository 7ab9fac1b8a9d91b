#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveStartAction::CameraMoveStartAction(float moveTime) : _moveTime(moveTime) {}
CameraMoveStartAction::~CameraMoveStartAction() = default;

}  // namespace vantrel::game::timeline::actions::view
