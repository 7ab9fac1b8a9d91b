#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

OneDummySwapViewAction::OneDummySwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2) : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
OneDummySwapViewAction::~OneDummySwapViewAction() = default;

float OneDummySwapViewAction::getDuration() const { return 2 * SLIDE_TIME; }

}  // namespace vantrel::game::timeline::actions::view
