#include "vantrel/game/timeline/actions/view/PlayHeroAnimationAction.h"

namespace vantrel::game::timeline::actions::view {

PlayHeroAnimationAction::PlayHeroAnimationAction(std::string heroState) : _heroState(std::move(heroState)) {}
PlayHeroAnimationAction::~PlayHeroAnimationAction() = default;

}  // namespace vantrel::game::timeline::actions::view
