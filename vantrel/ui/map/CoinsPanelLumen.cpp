/*
 * Shows the player's coin count and keeps it in step with repository events. onUIInitialized takes
 * a weak hold of the repository, subscribes and makes a first reading; each update event then
 * leads to updateUserHandler, which reads the count from the repository and not from the event.
 * Freezing drops the update listeners but leaves the freeze and unfreeze ones on, so the panel can
 * still be woken and catch up.
 */
#include "vantrel/ui/map/CoinsPanelLumen.h"

#include <string>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::map {

// Joins adjacent string literals into one JSON entry, so each argument must itself be a literal.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(CoinsPanelLumen, "com.tramlo.vantrel.ui.map.CoinsPanelLumen",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" PANEL_IG("_countTf", "tfCoinsCount", "lumen.text.TextField")
             "," PANEL_IG("_addButton", "ButtonAdd", "lumen.display.DisplayObject")
             "," PANEL_IG("_icon", "IconCoinsBg", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_countTf", &CoinsPanelLumen::_countTf)
    .field("_addButton", &CoinsPanelLumen::_addButton)
    .field("_icon", &CoinsPanelLumen::_icon);

#undef PANEL_IG

namespace {
// The events after which the coins may read differently.
const char* const UPDATES[] = {domain::UserEvent::UPDATED, domain::UserEvent::COINS_DATA_CHANGED,
                               domain::UserEvent::SHOP_PROFILE_TYPE_CHANGED};
}  // namespace

CoinsPanelLumen::CoinsPanelLumen() = default;

// Covers a panel destroyed without dispose(), as the listeners are bound to its raw pointer.
CoinsPanelLumen::~CoinsPanelLumen() {
  removeUpdateListeners();
  listenFreezes(false);
}

void CoinsPanelLumen::onUIInitialized() {
  UIElement::onUIInitialized();
  initTouch(false);
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  addUpdateListeners();
  // The update listeners are on again by now, so the flag has to agree with them.
  _frozen = false;
  listenFreezes(true);
  // Events tell only of later changes, so the first count is read by hand.
  updateUserHandler();
}

void CoinsPanelLumen::addUpdateListeners() {
  // The bus ignores a listener added twice.
  auto repository = _repository.lock();
  for (const char* type : UPDATES)
    foundation::events::setListening(repository.get(), type, true, this, &CoinsPanelLumen::onUpdate);
}

void CoinsPanelLumen::removeUpdateListeners() {
  auto repository = _repository.lock();
  for (const char* type : UPDATES)
    foundation::events::setListening(repository.get(), type, false, this, &CoinsPanelLumen::onUpdate);
}

void CoinsPanelLumen::listenFreezes(bool on) {
  auto repository = _repository.lock();
  foundation::events::setListening(repository.get(), domain::UIEvent::FREEZE_PANELS, on, this,
                                   &CoinsPanelLumen::onFreeze);
  foundation::events::setListening(repository.get(), domain::UIEvent::UNFREEZE_PANELS, on, this,
                                   &CoinsPanelLumen::onUnfreeze);
}

// Changes that come while frozen aren't queued. With 100 shown and the record going to 150, the
// panel stays at 100 until unfreeze() reads 150.
void CoinsPanelLumen::freeze(foundation::events::Event*) {
  removeUpdateListeners();
  _frozen = true;
}

void CoinsPanelLumen::unfreeze(foundation::events::Event*) {
  if (!_frozen) return;
  _frozen = false;
  addUpdateListeners();
  updateUserHandler();
}

void CoinsPanelLumen::updateUserHandler(foundation::events::Event*) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  // With no repository, user or currency the panel shows 0.
  _count = user && user->currency() ? user->currency()->coins() : 0;
  if (_countTf) _countTf->text(std::to_string(_count));
}

void CoinsPanelLumen::triggered() {
  dispatchEventWith(TRIGGERED, true);
  if (_addButton && _addButton->visible() && isOnRewardLayer) onAdd();
}

void CoinsPanelLumen::onAdd() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  windows::dialogManager::DialogManager* dialogs = repository ? repository->dialogManager() : nullptr;
  // The wait view stops only the reward overlay's panel. A tap stopped here returns before the
  // shop opens and before the click is tracked.
  if (isOnRewardLayer && dialogs && dialogs->isWaitViewVisible()) {
    Cc::warn(WAIT_VIEW_WARNING);
    // Every tap used to upload a log with a screenshot; one a run says it.
    if (!waitViewReported()) {
      // The flag is a function's static, so it is shared by all coins panels and not kept per
      // panel.
      waitViewReported() = true;
      services::SupportUtil::sendLog("err", true);
    }
    return;
  }
  if (repository) repository->showCoinsDialog();
  analytics::CategoryInterface::buttonClickState("btnCoin");
}

lumen::display::DisplayObject* CoinsPanelLumen::getTargetIcon() { return _icon ? _icon.get() : this; }

void CoinsPanelLumen::dispose() {
  UIElement::dispose();
  removeUpdateListeners();
  listenFreezes(false);
  // Let go last, because both removals above reach the repository through this pointer.
  _repository.reset();
}

}  // namespace vantrel::ui::map
