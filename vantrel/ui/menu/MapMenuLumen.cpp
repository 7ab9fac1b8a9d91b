/*
 * Binds the map menu's template elements to members and turns a press on the coins panel into
 * either the new payer promotion or the coins shop. The constructor does what needs no override;
 * init must follow it to attach the menu to the UI layer, set the templates and lay them out. When
 * the elements are bound, onUIInitialized moves the coins listener to the current panel. dispose
 * and the destructor both take that listener off again.
 */
#include "vantrel/ui/menu/MapMenuLumen.h"

#include "display/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/MailButton.h"
#include "vantrel/ui/field/interfaces/ITutorialSkipBtn.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/ResourcesPanelLumen.h"
#include "vantrel/ui/menu/SettingsButton.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::ui::menu {

// Joins string literals into one JSON entry, so the arguments must be literals, not variables.
// With "_settingsPanel" and "Settings" it yields an entry named _settingsPanel whose IG metadata
// carries the element name Settings.
#define MENU_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The names in the vars text and in the field calls have to agree; renaming a member means
// changing both strings. A dot in a path goes down a level: PanelAddCoins sits inside
// PanelResources.
INJECT_CLASS(MapMenuLumen, "com.tramlo.vantrel.ui.menu.MapMenuLumen", "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"vars":[)" MENU_IG("_resourcesPanel", "PanelResources", "com.tramlo.vantrel.ui.map.ResourcesPanelLumen")
             "," MENU_IG("_coinsPanel", "PanelResources.PanelAddCoins", "com.tramlo.vantrel.ui.map.CoinsPanelLumen")
             "," MENU_IG("_mailIcon", "IconMail.ButtonMail", "com.tramlo.vantrel.ui.MailButton")
             "," MENU_IG("_buttonGamePromo", "ButtonGamePromo", "lumen.display.Sprite")
             "," MENU_IG("_settingsPanel", "Settings", "com.tramlo.vantrel.ui.menu.SettingsButton")
             "," MENU_IG("_tutorialSkip", "TutorialSkip", "com.tramlo.vantrel.ui.constructor.elements.UIButton") "]}")
    .ctor<>()
    .field("_resourcesPanel", &MapMenuLumen::_resourcesPanel)
    .field("_coinsPanel", &MapMenuLumen::_coinsPanel)
    .field("_mailIcon", &MapMenuLumen::_mailIcon)
    .field("_buttonGamePromo", &MapMenuLumen::_buttonGamePromo)
    .field("_settingsPanel", &MapMenuLumen::_settingsPanel)
    .field("_tutorialSkip", &MapMenuLumen::_tutorialSkip);

#undef MENU_IG

MapMenuLumen::MapMenuLumen() {
  enableTextBatch(true);
  if (auto* repository = domain::M3Repository::getInstance())
    _repository = repository->sharedFromThis<domain::M3Repository>();
  name(NAME);
  autoScale(true);
  // Without the atlas (a map built off screen) the menu draws nothing from it.
  auto atlas = loader::AssetManager::getByName(loader::CoreLoaderBase::UI_ATLAS);
  if (atlas && atlas->isReady()) setAtlases(loader::CoreLoaderBase::UI_ATLAS);
}

// After a dispose this does nothing, because no listened panel is remembered any more.
MapMenuLumen::~MapMenuLumen() { listenCoins(false); }

// Null when nothing is bound and also when the bound element is of another class.
map::ResourcesPanelLumen* MapMenuLumen::resourcesPanel() const {
  return dynamic_cast<map::ResourcesPanelLumen*>(_resourcesPanel.get());
}

// A menu that already has a parent stays where it is. Adding it to the layer takes a shared
// pointer to the menu, so one must own it by now. The templates come before onResize, which does
// the first layout with them.
void MapMenuLumen::init() {
  if (!parent())
    if (auto* layers = app::ApplicationLayers::getInstance())
      if (layers->uiLayer) layers->uiLayer->addChild(sharedFromThis<MapMenuLumen>());
  setTemplates();
  onResize(nullptr);
}

void MapMenuLumen::listenCoins(bool on) {
  // Switching on takes the panel bound now; switching off takes the remembered one, as _coinsPanel
  // may already point at a newer element. A remembered panel that has died gives null and needs no
  // removal.
  auto panel = on ? _coinsPanel : _listenedCoins.lock();
  if (panel) {
    const lumen::events::EventListener listener(this, &MapMenuLumen::showCoinsShop);
    if (on)
      panel->addEventListener(constructor::elements::UIElement::TRIGGERED, listener);
    else
      panel->removeEventListener(constructor::elements::UIElement::TRIGGERED, listener);
  }
  _listenedCoins = on ? panel : nullptr;
}

void MapMenuLumen::onUIInitialized() {
  UIOrientation::onUIInitialized();
  // Hidden until a tutorial shows it.
  if (_tutorialSkip) _tutorialSkip->visible(false);
  // Off before on: switching on overwrites the remembered panel, and the old one could then no
  // longer be released.
  listenCoins(false);
  listenCoins(true);
}

void MapMenuLumen::showCoinsShop(lumen::events::Event*) {
  // The click is counted first, even if no window can be opened afterwards.
  analytics::CategoryInterface::buttonClickState(COINS_BUTTON);
  auto repository = _repository.lock();
  if (!repository) return;
  auto* user = repository->socialUser();
  // The promotion needs the title's consent through showNewPlayerPromo, a social user and that
  // user's eligibility. If one fails, the ordinary coins dialog opens.
  if (showNewPlayerPromo() && user && user->isEligiblePromo) {
    using windows::dialogManager::dialogWindowParams::NewPayerPromotionWindowParams;
    if (auto* dialogs = repository->dialogManager())
      dialogs->createWindow(NEW_PAYER_PROMO,
                            std::make_shared<NewPayerPromotionWindowParams>(COIN_SHOP, nullptr, nullptr, nullptr), true);
    // Returns even without a dialog manager, so the promotion and the coins dialog never both open
    // on one press.
    return;
  }
  repository->showCoinsDialog();
}

field::interfaces::ITutorialSkipBtn* MapMenuLumen::tutorialSkip() const {
  return dynamic_cast<field::interfaces::ITutorialSkipBtn*>(_tutorialSkip.get());
}

void MapMenuLumen::dispose() {
  listenCoins(false);
  UIOrientation::dispose();
}

}  // namespace vantrel::ui::menu
