#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

DummySwapViewAction::DummySwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2) : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
DummySwapViewAction::~DummySwapViewAction() = default;

float DummySwapViewAction::getDuration() const { return 2 * SLIDE_TIME; }

}  // namespace vantrel::game::timeline::actions::view
