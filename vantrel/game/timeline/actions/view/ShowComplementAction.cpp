#include "vantrel/game/timeline/actions/view/ShowComplementAction.h"

namespace vantrel::game::timeline::actions::view {

ShowComplementAction::ShowComplementAction() = default;
ShowComplementAction::~ShowComplementAction() = default;

}  // namespace vantrel::game::timeline::actions::view
