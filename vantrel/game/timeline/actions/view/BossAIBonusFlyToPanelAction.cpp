#include "vantrel/game/timeline/actions/view/BossAIBonusFlyToPanelAction.h"

namespace vantrel::game::timeline::actions::view {

BossAIBonusFlyToPanelAction::BossAIBonusFlyToPanelAction(int x, int y, bool user) : _x(x), _y(y), _user(user) {}
BossAIBonusFlyToPanelAction::~BossAIBonusFlyToPanelAction() = default;

}  // namespace vantrel::game::timeline::actions::view
