#include "vantrel/game/timeline/actions/view/CreateStoneWrapper.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

CreateStoneWrapper::CreateStoneWrapper(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
CreateStoneWrapper::~CreateStoneWrapper() = default;

}  // namespace vantrel::game::timeline::actions::view
