#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"

namespace vantrel::game::timeline::actions::view {

ShowEffectToStoneFromBossAction::ShowEffectToStoneFromBossAction(StoneList stones) : _stones(std::move(stones)) {}
ShowEffectToStoneFromBossAction::~ShowEffectToStoneFromBossAction() = default;

}  // namespace vantrel::game::timeline::actions::view
