#include "pollek/states/PollekMapState.h"

#include "display/display/Sprite.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/menu/PollekMapMenu.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/map/StarsFromLevelToBonusLayer.h"
#include "vantrel/ui/map/StarsToLevelLayer.h"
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
  _starsToLevel = vantrel::ui::map::StarsToLevelLayer::create(_levelResult, _menu.get(), _location.get());
  _starsToBonus = vantrel::ui::map::StarsFromLevelToBonusLayer::create(_levelResult, _location.get());
  // The panel shows the count before the win until the star lands.
  if (_starsToBonus->isNeedShowStars()) _starsToBonus->prepareBonusLocationUI(_bonusPanels);
}

void PollekMapState::show() {
  MapState::show();
  playStarsAnimations();
}

void PollekMapState::playStarsAnimations() {
  if (_starsToLevel && _starsToLevel->isNeedShowStars())
    _starsToLevel->playStarsAnimation([this] { onStarsToLevelComplete(); });
  else
    onStarsToLevelComplete();
}

void PollekMapState::onStarsToLevelComplete() {
  if (_starsToBonus && _starsToBonus->isNeedShowStars())
    _starsToBonus->playStarsAnimation([this] { onStarsToBonusComplete(); });
  else
    onStarsToBonusComplete();
}

void PollekMapState::stop() {
  for (auto* layer : {static_cast<::lumen::display::DisplayObject*>(_starsToLevel.get()),
                      static_cast<::lumen::display::DisplayObject*>(_starsToBonus.get())})
    if (layer) {
      layer->removeFromParent();
      layer->dispose();
    }
  _starsToLevel.reset();
  _starsToBonus.reset();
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
