#include "pollek/states/PollekMapState.h"

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/menu/PollekMapMenu.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"

namespace pollek::states {

void PollekMapState::initUI() {
  auto menu = std::make_shared<ui::menu::PollekMapMenu>();
  menu->init();
  // No UI layer (a map shown on its own): the menu stands over the map.
  if (!menu->parent() && _lumenContainer) _lumenContainer->addChild(menu);
  _menu = menu;
  MapState::initUI();
}

void PollekMapState::initLocation() {
  MapState::initLocation();
  auto* ui = _location ? _location->locationMc() : nullptr;
  if (!ui) return;
  for (const auto& record : _locationsData) {
    if (record->numBonusLocation() <= 0) continue;
    auto* place = ui->getContainerForBonusUI(record->location);
    if (!place) continue;
    auto panel = std::make_shared<vantrel::ui::map::UIBonusLocationMapPanel>(record);
    place->addChild(panel);
    _bonusPanels[record->location] = panel;
  }
}

void PollekMapState::stop() {
  for (auto& [id, panel] : _bonusPanels) {
    panel->removeFromParent();
    panel->dispose();
  }
  _bonusPanels.clear();
  MapState::stop();
}

INJECT_CLASS(PollekMapState, "com.tramlo.pollek.states.PollekMapState", "com.tramlo.vantrel.state.MapState", nullptr)
    .ctor<>();

}  // namespace pollek::states
