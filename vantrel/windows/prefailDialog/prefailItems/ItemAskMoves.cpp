/*
 * Turns a press on the lot into a request to a random friend, with one request running at a time.
 * A press shuts off further presses, raises the wait screen, arms a timer and sends the request.
 * Whichever comes first, the answer or the timer, cancels the other and lowers the wait screen. A
 * successful answer goes on to the dialog's callback; a refusal or a timeout turns presses back
 * on.
 */
#include "vantrel/windows/prefailDialog/prefailItems/ItemAskMoves.h"

#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::windows::prefailDialog::prefailItems {

INJECT_CLASS(ItemAskMoves, "com.tramlo.vantrel.windows.prefailDialog.prefailItems.ItemAskMoves",
             "com.tramlo.vantrel.windows.prefailDialog.prefailItems.ItemBonusMoves", nullptr)
    .ctor<>();

using vantrel::game::Delayed;
using resources::T;
using ui::constructor::elements::UIElement;

namespace {
// Killing the timer or dropping a request takes a callback matching the registered one, so each is
// built in one place from the same item and method.
Delayed::Callback0 stuckCall(ItemAskMoves* item) { return Delayed::Callback0(item, &ItemAskMoves::fixStuckedRequest); }
IFriendRequests::RequestCallback answerCall(ItemAskMoves* item) {
  return IFriendRequests::RequestCallback(item, &ItemAskMoves::friendRequestCallback);
}
}  // namespace

ItemAskMoves::ItemAskMoves() : ItemBonusMoves(false, Deferred{}) {
  _dialogManager = app::Repository::getInstance()->dialogManager();
  build();
}

ItemAskMoves::~ItemAskMoves() { Delayed::killCallsTo(stuckCall(this)); }

void ItemAskMoves::dispose() {
  Delayed::killCallsTo(stuckCall(this));
  dropPendingRequests();
  ItemBonusMoves::dispose();
}

void ItemAskMoves::dropPendingRequests() {
  if (_giftHelper) _giftHelper->removeCallback(answerCall(this));
  _requestRunning = false;
}

// Replaces the base version without calling it, so no price or sale logic runs for this lot.
void ItemAskMoves::setData() {
  if (_videoButton) _videoButton->visible(false);
  if (_tfButtonBuyLabel) _tfButtonBuyLabel->text(T::domainText(COMMON_DOMAIN, "ask"));
}

void ItemAskMoves::onButtonClick() {
  // While the connect button is showing and has a listener, the press is passed to it and no
  // request is sent.
  if (_buttonFBConnect && _buttonFBConnect->visible() && _buttonFBConnect->hasEventListener(UIElement::TRIGGERED)) {
    _buttonFBConnect->onButtonClicked(nullptr);
    return;
  }
  if (_requestRunning) return;
  if (!_giftHelper) {
    Cc::errorch("UI", "Ask block without its friend requests: the press is ignored");
    return;
  }
  removeButtonClick();
  // The flag, wait screen and timer are set before the request goes out: an answer given inside
  // randomRequest() must find the timer to kill and the screen to hide.
  _requestRunning = true;
  if (_dialogManager) _dialogManager->setWaitScreenVisible(true, true);
  Delayed::call0(STUCK_REQUEST_DELAY, stuckCall(this));
  _giftHelper->randomRequest(REQUEST_REFERENCE, T::text(REQUEST_MESSAGE), answerCall(this));
}

void ItemAskMoves::friendRequestCallback(const FriendRequestAnswer& answer) {
  // Left armed, the timer would fire later and turn presses back on even after a success.
  Delayed::killCallsTo(stuckCall(this));
  _requestRunning = false;
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  if (!answer.success()) {
    addButtonClick();
    return;
  }
  // Presses stay off after a success, so the same block does not ask again.
  if (_callback) _callback(this);
}

void ItemAskMoves::fixStuckedRequest() {
  // Dropped first, so that a late answer no longer reaches this item once presses are back on.
  dropPendingRequests();
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  addButtonClick();
}

}  // namespace vantrel::windows::prefailDialog::prefailItems
