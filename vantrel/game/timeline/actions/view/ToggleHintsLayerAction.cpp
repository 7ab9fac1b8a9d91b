#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"

namespace vantrel::game::timeline::actions::view {

ToggleHintsLayerAction::ToggleHintsLayerAction(bool show, bool resetHints) : _show(show), _resetHints(resetHints) {}
ToggleHintsLayerAction::~ToggleHintsLayerAction() = default;

}  // namespace vantrel::game::timeline::actions::view
