#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"

#include "vantrel/graphics/FlyToPanelData.h"

namespace vantrel::game::timeline::actions::view {

ShowFlyToPanelAction::ShowFlyToPanelAction(FlyList flyEffects) : _flyEffects(std::move(flyEffects)) {}
ShowFlyToPanelAction::~ShowFlyToPanelAction() = default;

}  // namespace vantrel::game::timeline::actions::view
