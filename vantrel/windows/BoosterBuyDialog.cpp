/*
 * Runs a purchase window for one booster, from opening to the end of the purchase. initialize
 * finds the shop item, and the texts and the Buy button follow from it. A press on Buy sets
 * _buying, starts listening for UNFREEZE_PANELS and hands the item to BuyBoostersController. The
 * purchase then ends either in successBuy, which announces the booster and closes, or in
 * onPurchaseEnded, which makes the dialog usable again. Listening has to begin before the purchase
 * starts, and end before successBuy sends its own UNFREEZE_PANELS.
 */
#include "vantrel/windows/BoosterBuyDialog.h"

#include <cmath>

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "vantrel/booster/BuyBoostersController.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

namespace {
constexpr const char* DOMAIN = "boosterShop";
using foundation::events::EventListener;
}  // namespace

BoosterBuyDialog::BoosterBuyDialog() {
  addEventListener("triggered", lumen::events::EventListener(this, &BoosterBuyDialog::onTriggered));
}

// The repository holds a listener bound to this object, so it must go even when dispose was never
// called; after a dispose this does nothing, because _listening is already false.
BoosterBuyDialog::~BoosterBuyDialog() { listenForEnd(false); }

std::shared_ptr<domain::BillingItem> BoosterBuyDialog::itemForBooster(const std::string& booster) {
  if (booster.empty()) return nullptr;
  if (auto item = domain::BillingItemManager::getItemById(booster)) return item;
  for (const auto& item : domain::BillingItemManager::getItems())
    if (item->hasReward(booster)) return item;
  return nullptr;
}

void BoosterBuyDialog::initialize() {
  auto* params = dynamic_cast<dialogManager::dialogWindowParams::BoosterBuyWindowParams*>(this->params());
  _boosterName = params ? params->boosterName : std::string();
  _item = itemForBooster(_boosterName);
  // An unknown booster does not stop the window: it opens with Buy disabled, and onClickBuy checks
  // _item again.
  if (!_item) Cc::errorch("Dailog", "BoosterBuyDialog: no shop item for booster '" + _boosterName + "'");
  setTexts();
  setBuyEnabled(_item != nullptr);
}

void BoosterBuyDialog::setTexts() {
  // Tries the path under CANVAS first, then the bare name, so a layout with or without that
  // container works; null when neither exists.
  auto field = [this](const std::string& name) {
    auto* text = getTextField(std::string(CANVAS) + "." + name);
    return text ? text : getTextField(name);
  };
  if (auto* title = field("tfTitle")) title->text(resources::T::domainText(DOMAIN, "title"));
  if (auto* name = field("tfBooster")) name->text(resources::T::domainText(DOMAIN, _boosterName));
  if (auto* label = getTextField(std::string(CANVAS) + "." + BUTTON_BUY + ".tfLabel"))
    label->text(resources::T::domainText(DOMAIN, "buy"));
  if (auto* price = field("tfPrice"); price && _item) {
    const std::string amount = foundation::numberToString(_item->price());
    // Only prices that are not real payments get the worded text, and only if the domain has a
    // "price" entry. An amount of "50" then fills that text's one argument; otherwise the bare
    // amount is shown.
    const bool worded = !_item->isRealPayment() && resources::T::existsId(resources::T::createIdForDomain(DOMAIN, "price"));
    price->text(worded ? resources::T::domainText(DOMAIN, "price", foundation::Value::array({foundation::Value(amount)}))
                       : amount);
  }
}

void BoosterBuyDialog::onTriggered(lumen::events::Event* event) {
  if (closed()) return;
  auto* target = dynamic_cast<lumen::display::DisplayObject*>(event->target());
  const std::string name = target ? target->name() : std::string();
  if (name == BUTTON_BUY) {
    onClickBuy();
  } else if (name == "ButtonExit" || name == "ButtonClose") {
    close();
  }
}

void BoosterBuyDialog::onClickBuy() {
  // _buying turns away a second press while a purchase is running.
  if (closed() || _buying || !_item) return;
  _buying = true;
  setBuyEnabled(false);
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  listenForEnd(true);
  domain::UIEvent freeze(domain::UIEvent::FREEZE_PANELS);
  repository->dispatchEvent(freeze);
  std::shared_ptr<state::GameState> gameState =
      repository->stateManager() ? repository->stateManager()->currentState() : nullptr;
  // The callback may outlive the dialog, so it holds a weak pointer and does nothing once the
  // dialog is gone.
  auto self = std::weak_ptr<BoosterBuyDialog>(sharedFromThis<BoosterBuyDialog>());
  booster::BuyBoostersController::getInstance()->buyBooster(
      _item, gameState,
      [self] {
        if (auto dialog = self.lock()) dialog->successBuy();
      },
      _billingApi);
}

void BoosterBuyDialog::successBuy() {
  _buying = false;
  // Both resets precede the UNFREEZE_PANELS sent below, which would otherwise reach
  // onPurchaseEnded and count as a purchase without the booster.
  listenForEnd(false);
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (auto* bus = repository->eventDispatcher()) {
    domain::UIEvent bought(domain::UIEvent::BOOSTER_DIALOG_SUCCES_BUY, foundation::Value(_boosterName));
    bus->dispatchEvent(bought);
  }
  // No reward flight here: the panels show the new counts at once.
  domain::UIEvent unfreeze(domain::UIEvent::UNFREEZE_PANELS);
  repository->dispatchEvent(unfreeze);
  close();
}

void BoosterBuyDialog::onPurchaseEnded(foundation::events::Event&) {
  if (!_buying) return;
  _buying = false;
  listenForEnd(false);
  // A dialog closed during the purchase keeps its button as it is.
  if (!closed()) setBuyEnabled(true);
}

bool BoosterBuyDialog::onEscapeButtonClicked() {
  close();
  return true;
}

void BoosterBuyDialog::dispose() {
  listenForEnd(false);
  removeEventListener("triggered", lumen::events::EventListener(this, &BoosterBuyDialog::onTriggered));
  DialogWindowLumen::dispose();
}

void BoosterBuyDialog::setBuyEnabled(bool value) {
  auto* button = dynamic_cast<ui::constructor::elements::UIElement*>(getElement(std::string(CANVAS) + "." + BUTTON_BUY));
  if (!button) button = dynamic_cast<ui::constructor::elements::UIElement*>(getElement(BUTTON_BUY));
  if (button) button->enabled(value);
}

void BoosterBuyDialog::listenForEnd(bool value) {
  // Repeated calls change nothing: the listener is added once and removed once, however often
  // success, dispose and the destructor ask for it.
  if (value == _listening) return;
  // Every purchase that ends without the booster unfreezes the panels.
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  const EventListener listener(this, &BoosterBuyDialog::onPurchaseEnded);
  if (value)
    repository->addEventListener(domain::UIEvent::UNFREEZE_PANELS, listener);
  else
    repository->removeEventListener(domain::UIEvent::UNFREEZE_PANELS, listener);
  _listening = value;
}

}  // namespace vantrel::windows
