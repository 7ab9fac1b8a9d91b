#include "vantrel/game/timeline/actions/ShuffleStartAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions {

ShuffleStartAction::ShuffleStartAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleStartAction::~ShuffleStartAction() = default;

}  // namespace vantrel::game::timeline::actions
