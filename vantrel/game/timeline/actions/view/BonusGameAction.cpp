#include "vantrel/game/timeline/actions/view/BonusGameAction.h"

namespace vantrel::game::timeline::actions::view {

BonusGameAction::BonusGameAction() = default;
BonusGameAction::~BonusGameAction() = default;

}  // namespace vantrel::game::timeline::actions::view
