#include "vantrel/game/timeline/actions/view/ExplodeColumnViewAction.h"

namespace vantrel::game::timeline::actions::view {

ExplodeColumnViewAction::ExplodeColumnViewAction(GameCell* cell, int level) : _cell(cell), _level(level) {}
ExplodeColumnViewAction::~ExplodeColumnViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
