/*
 * Runs the main menu screen, from its template bindings to the request that leaves it. initialize
 * puts the menu on the UI layer and has a template chosen; once that is built, onUIInitialized
 * connects the play button and the connect dialog's close callback. A tap on play, or a successful
 * login after a short delay, ends in onPlayClick, which asks the state manager for a level or the
 * map. dispose takes back the listener, the callback and the delayed call.
 */
#include "vantrel/ui/mainMenu/MainMenuLumen.h"

#include <string>

#include "display/display/BaseLayer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/menu/SettingsButton.h"

namespace vantrel::ui::mainMenu {

// One metadata entry as JSON: the member's name, the template path it is bound to and its type.
// The pieces join as adjacent string literals, so the arguments must be literals too.
#define MENU_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(MainMenuLumen, "com.tramlo.vantrel.ui.mainMenu.MainMenuLumen",
             "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"vars":[)" MENU_IG("_settingsPanel", "Settings.settingsButton", "com.tramlo.vantrel.ui.constructor.elements.UIButton")
             "," MENU_IG("_settings", "Settings", "com.tramlo.vantrel.ui.menu.SettingsButton")
             "," MENU_IG("_playButton", "btnBlock.ButtonPlay", "com.tramlo.vantrel.ui.constructor.elements.UIButton")
             "," MENU_IG("_connectButton", "btnBlock.ButtonFbConnect",
                         "com.tramlo.vantrel.ui.constructor.elements.UIFBConnectButton") "]}")
    .ctor<>()
    .field("_settingsPanel", &MainMenuLumen::_settingsPanel)
    .field("_settings", &MainMenuLumen::_settings)
    .field("_playButton", &MainMenuLumen::_playButton)
    .field("_connectButton", &MainMenuLumen::_connectButton);

#undef MENU_IG

MainMenuLumen::MainMenuLumen() {
  name(NAME);
  autoScale(true);
  setAtlases(loader::CoreLoaderBase::UI_ATLAS);
}

MainMenuLumen::~MainMenuLumen() = default;

// Has to run after construction and under a shared_ptr: sharedFromThis needs an owner, and
// setTemplates reaches the subclass's version only once the subclass exists.
void MainMenuLumen::initialize() {
  if (auto* layers = app::ApplicationLayers::getInstance())
    if (layers->uiLayer) layers->uiLayer->addChild(sharedFromThis<MainMenuLumen>());
  setTemplates();
  // Comes after setTemplates, because it picks from the templates set there.
  onResize(nullptr);
}

void MainMenuLumen::dispose() {
  // The delayed call holds a plain pointer to this menu, so one still waiting must not outlive it.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &MainMenuLumen::playAfterConnect));
  if (_playButton && _playListening)
    _playButton->removeEventListener(TRIGGERED, lumen::events::EventListener(this, &MainMenuLumen::onPlayTriggered));
  _playListening = false;
  // The callback captures this as well, and the button is shared and may live longer than the
  // menu.
  if (_connectButton) _connectButton->setConnectDialogCloseCallback(nullptr);
  UIOrientation::dispose();
}

void MainMenuLumen::onUIInitialized() {
  // The flag keeps the listener single if this runs again, and tells dispose whether there is one
  // to remove.
  if (_playButton && !_playListening) {
    _playListening = true;
    _playButton->addEventListener(TRIGGERED, lumen::events::EventListener(this, &MainMenuLumen::onPlayTriggered));
  }
  if (_connectButton) _connectButton->setConnectDialogCloseCallback([this] { onFacebookConnectDialogClosed(); });
  onLangChanged();
}

void MainMenuLumen::onLangChanged() {
  if (!_playButton) return;
  if (auto* label = dynamic_cast<lumen::text::TextField*>(_playButton->getElement(constructor::elements::UIButton::LABEL_NAME)))
    label->text(resources::T::domainText("common", "play"));
}

void MainMenuLumen::onPlayTriggered(lumen::events::Event*) { onPlayClick(); }

void MainMenuLumen::onPlayClick() {
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  auto* app = app::Repository::getInstance();
  state::StateManager* states = app ? app->stateManager() : nullptr;
  // Without a user or a state manager the click does nothing.
  if (!user || !states) return;
  const int lastLevel = user->findLastLevel();
  if (lastLevel == 1) {
    // The level travels through the repository, here as "lvl1", and the state data stays empty, so
    // it has to be selected before the state is requested.
    repository->selectedLevel("lvl" + std::to_string(lastLevel));
    states->manualStateRequest(state::M3StatesList::LEVEL_STATE, std::make_shared<state::GameStateData>());
    return;
  }
  int location = user->findLastOpenedLocation();
  // The search below counts down and stops at 1. With records up to 5, a user at 7 goes 7, 6, 5
  // and opens 5.
  if (location < 1) location = 1;
  // A location beyond the records on this device (a newer server) opens the
  // last one there is.
  while (!location::LocationManager::isLocationExist(location) && location > 1) --location;
  auto data = std::make_shared<state::GameStateData>();
  data->location = location::LocationManager::getLocationById(location);
  states->manualStateRequest(state::M3StatesList::MAP_STATE, data);
}

void MainMenuLumen::onFacebookConnectDialogClosed() {
  auto* social = social::SocialApi::getInstance();
  // Closing the dialog without a login leaves the menu as it was.
  if (!social || !social->isLoginedIn()) return;
  // Touches are off during the half-second pause, so a tap on play cannot ask for a state before
  // the delayed call does.
  touchable = false;
  game::Delayed::call0(CONNECTED_PLAY_DELAY, game::Delayed::Callback0(this, &MainMenuLumen::playAfterConnect));
}

// Goes through the virtual onPlayClick, so a subclass's override applies here just as it does to a
// tap.
void MainMenuLumen::playAfterConnect() { onPlayClick(); }

}  // namespace vantrel::ui::mainMenu
