#pragma once

namespace vantrel::game::timeline {
class ActionsFactory;
}

namespace vantrel::game::timeline::actions::view {

// The board screen's booster buttons, when the screen has them.
void enableBoosterButtons(const ActionsFactory* factory);
void disableBoosterButtons(const ActionsFactory* factory);

}  // namespace vantrel::game::timeline::actions::view
