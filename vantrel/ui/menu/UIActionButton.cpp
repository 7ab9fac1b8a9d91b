/*
 * Shows a button for the user's current billing action, with a countdown if the action expires.
 * onUIInitialized fetches the action, subscribes to user updates and calls update, which loads the
 * pictures, sets the visibility and starts the one second tick. Each tick runs updateTime, which
 * rewrites the timer and hides the button when time is up. Visibility thus follows from _action
 * and the server clock. Teardown must stop the tick, the subscription and the picture loaders,
 * since they call back into the button.
 */
#include "vantrel/ui/menu/UIActionButton.h"

#include "display/text/TextField.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/ImageLoader.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::menu {

// Takes literals only, as the JSON entry is made by joining them at compile time.
#define LIVE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The up and over faces have separate containers, so the button needs two pictures, one for each.
INJECT_CLASS(UIActionButton, "com.tramlo.vantrel.ui.menu.UIActionButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" LIVE_IG("tfTitle", "tfTitle", "lumen.text.TextField")
             "," LIVE_IG("tfTimer", "tfTimer", "lumen.text.TextField")
             "," LIVE_IG("_containerSaleIconUp", "up.ContainerSaleIconUp", "lumen.display.Sprite")
             "," LIVE_IG("_containerSaleIconOver", "over.ContainerSaleIconOver", "lumen.display.Sprite") "]}")
    .ctor<>()
    .field("tfTitle", &UIActionButton::tfTitle)
    .field("tfTimer", &UIActionButton::tfTimer)
    .field("_containerSaleIconUp", &UIActionButton::_containerSaleIconUp)
    .field("_containerSaleIconOver", &UIActionButton::_containerSaleIconOver);

#undef LIVE_IG

namespace {
// Server time in milliseconds, the unit the expiry is compared in; without a time service it falls
// back to getUTCTime.
double serverTimeMs() {
  auto* repository = app::Repository::getInstance();
  auto* time = repository ? repository->timeUtil() : nullptr;
  return time ? time->serverTimeMs() : domain::TimeUtil::getUTCTime();
}
// The picture's bottom centre on its container's origin.
void placeBottomCentre(ImageLoader* picture) {
  if (!picture) return;
  // A picture 80 wide and 60 high goes to x -40, y -60, so it stands centred on the origin.
  picture->x(-picture->width() * 0.5f);
  picture->y(-picture->height());
}
}  // namespace

// The listener is kept in a member because the ticker must be given the same one to remove as to
// add. It captures this, so it has to be off the ticker before the button is gone.
UIActionButton::UIActionButton()
    : _secondListener(Ticker::callback([this](float elapsed) { updateTime(elapsed); })) {}

UIActionButton::~UIActionButton() {
  tick(false);
  if (auto repository = _repository.lock())
    foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, false, this,
                                     &UIActionButton::onUserUpdated);
}

void UIActionButton::tick(bool on) {
  auto* ticker = Ticker::getInstance();
  // Leaves the flag alone without a ticker, so that _ticking tells what was really registered, and
  // a later call can still register.
  if (!ticker || on == _ticking) return;
  _ticking = on;
  if (on)
    ticker->addListenerSec1(_secondListener);
  else
    ticker->removeListenerSec1(_secondListener, true);
}

void UIActionButton::onUIInitialized() {
  UIButton::onUIInitialized();
  auto* repository = domain::M3Repository::getInstance();
  // Kept weakly, so that teardown can tell whether the repository still exists before
  // unsubscribing.
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  if (repository) {
    foundation::events::setListening(repository, domain::UserEvent::UPDATED, true, this, &UIActionButton::onUserUpdated);
    if (auto* user = repository->baseUser()) _action = user->billingAction();
  }
  onLangChanged();
  // Comes last, as it needs _action; without a repository or user the action may be null, and the
  // button is hidden.
  update();
}

void UIActionButton::onLangChanged() {
  if (tfTitle) tfTitle->text(resources::T::domainText("common", "action"));
}

void UIActionButton::updateUserHandler(foundation::events::Event*) { update(); }

bool UIActionButton::checkSaleVisible() {
  // An available action without an expiry is shown only if it is a payment action.
  return _action && _action->available() && (_action->expires() > 0 || _action->isPaymentAction());
}

void UIActionButton::update() {
  if (_action && checkSaleVisible()) {
    loadImages();
    // Sets the visibility that the next line reads: an action already expired leaves the button
    // hidden and no tick starts.
    updateTime(0);
    if (_action->expires() > 0 && visible()) tick(true);
    return;
  }
  tick(false);
  visible(false);
}

// Ignores the elapsed time and works from the clock instead, so late or missed ticks add no error
// to the countdown.
void UIActionButton::updateTime(float) {
  int seconds = 0;
  bool timeAllows = true;
  if (_action && _action->expires() > 0) {
    // Cut to whole seconds: 90 500 ms left gives 90, while 900 ms gives 0 and hides the button in
    // its last second.
    seconds = static_cast<int>((_action->expires() - serverTimeMs()) / 1000);
    timeAllows = seconds > 0;
  } else if (tfTimer) {
    tfTimer->visible(false);
  }
  const bool show = timeAllows && checkSaleVisible();
  visible(show);
  if (!show) {
    // Hiding ends the tick too; from here only update starts it again.
    tick(false);
    return;
  }
  if (tfTimer) tfTimer->text(getFomatedTime(seconds));
}

std::string UIActionButton::getFomatedTime(int seconds) {
  auto* config = ApplicationConfig::getInstance();
  return domain::TimeUtil::formatDynamicDate(seconds, config ? config->serverLang() : "en", false);
}

std::string UIActionButton::getImagesPath() {
  std::string folder = "Universal";
  // The payment check comes first, so an action that is both payment and seasonal uses
  // LongtimeNoPayment. A seasonal action uses its own type as folder name, and the rest use
  // Universal.
  if (_action && _action->isPaymentAction())
    folder = "LongtimeNoPayment";
  else if (_action && _action->isSeasonAction())
    folder = _action->actionType();
  return IMAGES_ROOT + folder + "/";
}

void UIActionButton::loadImages() {
  // Loads once: update runs after user changes too, and must not stack new pictures on the old
  // ones.
  if ((_imageLoaderUp && _imageLoaderOver) || !checkSaleVisible()) return;
  const std::string path = getImagesPath();
  _imageLoaderUp = std::make_shared<ImageLoader>(path + "ContainerSaleIconUp.png", 0, 0,
                                                 [this](bool loaded) { onLoadImageUp(loaded); });
  _imageLoaderOver = std::make_shared<ImageLoader>(path + "ContainerSaleIconOver.png", 0, 0,
                                                   [this](bool loaded) { onLoadImageOver(loaded); });
  if (_containerSaleIconUp) _containerSaleIconUp->addChild(_imageLoaderUp);
  if (_containerSaleIconOver) _containerSaleIconOver->addChild(_imageLoaderOver);
}

// The position depends on the picture's size, so it is set when loading reports back. A call after
// teardown finds the pointer empty and does nothing.
void UIActionButton::onLoadImageUp(bool) { placeBottomCentre(_imageLoaderUp.get()); }
void UIActionButton::onLoadImageOver(bool) { placeBottomCentre(_imageLoaderOver.get()); }

void UIActionButton::triggered() {
  if (!_action) return;
  analytics::FirebaseEventSender::promoClick();
  // The action type is appended to the button's name, so clicks are counted per kind of action.
  analytics::CategoryInterface::buttonClickState(BUTTON_NAME + _action->actionType());
  if (auto* repository = app::Repository::getInstance())
    if (auto* dialogs = repository->dialogManager()) dialogs->createWindow(_action->windowName(), nullptr, true);
}

// Ends what could still call this button, then hands over to the base class. Each loader is moved
// out of its member before it is disposed, so a callback during dispose finds null there. The
// destructor repeats the first two steps for a button that is destroyed without this call.
void UIActionButton::onDesrtoying() {
  tick(false);
  if (auto repository = _repository.lock())
    foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, false, this,
                                     &UIActionButton::onUserUpdated);
  // The loaders call back into this button: they end with it.
  for (auto* loader : {&_imageLoaderUp, &_imageLoaderOver})
    if (auto picture = std::move(*loader)) picture->dispose();
  UIButton::onDesrtoying();
}

}  // namespace vantrel::ui::menu
