#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

UpdateCounterAction::UpdateCounterAction(std::string type, int value) : _type(std::move(type)), _value(value) {}
UpdateCounterAction::~UpdateCounterAction() = default;

}  // namespace vantrel::game::timeline::actions::view
