#include "vantrel/game/timeline/actions/view/PlayOnceAnimationAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

PlayOnceAnimationAction::PlayOnceAnimationAction(StoneList stones) : _stones(std::move(stones)) {}
PlayOnceAnimationAction::~PlayOnceAnimationAction() = default;

}  // namespace vantrel::game::timeline::actions::view
