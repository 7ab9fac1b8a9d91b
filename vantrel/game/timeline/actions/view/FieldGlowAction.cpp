#include "vantrel/game/timeline/actions/view/FieldGlowAction.h"

namespace vantrel::game::timeline::actions::view {

FieldGlowAction::FieldGlowAction(bool show) : _show(show) {}
FieldGlowAction::~FieldGlowAction() = default;

}  // namespace vantrel::game::timeline::actions::view
