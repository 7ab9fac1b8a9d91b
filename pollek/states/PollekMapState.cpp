#include "pollek/states/PollekMapState.h"

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"

namespace pollek::states {

void PollekMapState::initUI() {
  _menu = std::make_shared<::lumen::display::Sprite>();
  _menu->name("MapMenu");
  if (_lumenContainer) _lumenContainer->addChild(_menu);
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
