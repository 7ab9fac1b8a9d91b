#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"

namespace vantrel::game::timeline::actions::view {

UpdateCounterAction::UpdateCounterAction(std::string key, std::optional<int> count)
    : _key(std::move(key)), _count(count) {}
UpdateCounterAction::~UpdateCounterAction() = default;

}  // namespace vantrel::game::timeline::actions::view
