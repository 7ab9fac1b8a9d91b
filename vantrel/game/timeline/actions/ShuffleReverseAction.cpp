#include "vantrel/game/timeline/actions/ShuffleReverseAction.h"

#include <utility>

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions {

ShuffleReverseAction::ShuffleReverseAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleReverseAction::~ShuffleReverseAction() = default;

}  // namespace vantrel::game::timeline::actions
