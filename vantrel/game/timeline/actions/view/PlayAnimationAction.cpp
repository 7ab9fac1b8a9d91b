#include "vantrel/game/timeline/actions/view/PlayAnimationAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

PlayAnimationAction::PlayAnimationAction(std::shared_ptr<GameStone> stone, std::string animation, float delay,
                                         bool singleInQueue)
    : _stone(std::move(stone)), _animation(std::move(animation)), _delay(delay), _singleInQueue(singleInQueue) {}
PlayAnimationAction::~PlayAnimationAction() = default;

}  // namespace vantrel::game::timeline::actions::view
