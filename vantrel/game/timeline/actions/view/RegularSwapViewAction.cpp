#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

RegularSwapViewAction::RegularSwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2, float duration) : _stone1(std::move(stone1)), _stone2(std::move(stone2)), _duration(duration) {}
RegularSwapViewAction::~RegularSwapViewAction() = default;

float RegularSwapViewAction::getDuration() const { return _duration; }

}  // namespace vantrel::game::timeline::actions::view
