/*
 * Drives the button for the player's chest event from two sources: the repository's user updates
 * and a one-second tick. onUIInitialized() subscribes, reads the event, starts the pictures and
 * runs update(), which either shows the countdown or hides the button. updateTime() recomputes the
 * remaining time and, when it runs out, hides the button and stops the tick. Visibility, picture
 * folder and press handling all read _event, which takeEvent() refreshes. The user listener and
 * the tick both call back into this object, so they are released in onDesrtoying() and again in
 * the destructor.
 */
#include "vantrel/ui/menu/UIEventButton.h"

#include "display/text/TextField.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/ui/ImageLoader.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::menu {

#define LIVE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(UIEventButton, "com.tramlo.vantrel.ui.menu.UIEventButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" LIVE_IG("tfTimer", "tfTimer", "lumen.text.TextField")
             "," LIVE_IG("_containerEventIconUp", "up.ContainerEventIconUp", "lumen.display.Sprite")
             "," LIVE_IG("_containerEventIconOver", "over.ContainerEventIconOver", "lumen.display.Sprite") "]}")
    .ctor<>()
    .field("tfTimer", &UIEventButton::tfTimer)
    .field("_containerEventIconUp", &UIEventButton::_containerEventIconUp)
    .field("_containerEventIconOver", &UIEventButton::_containerEventIconOver);

#undef LIVE_IG

namespace {
// Milliseconds from the repository's clock, or from the UTC clock when no repository or time
// helper exists, so the countdown still has a base.
double serverTimeMs() {
  auto* repository = app::Repository::getInstance();
  auto* time = repository ? repository->timeUtil() : nullptr;
  return time ? time->serverTimeMs() : domain::TimeUtil::getUTCTime();
}
// Puts the container's origin at the picture's bottom centre: an 80 by 100 picture goes to (-40,
// -100). It needs the real size, so it runs from the load callbacks.
void placeBottomCentre(ImageLoader* picture) {
  if (!picture) return;
  picture->x(-picture->width() * 0.5f);
  picture->y(-picture->height());
}
}  // namespace

UIEventButton::UIEventButton()
    : _secondListener(Ticker::callback([this](float elapsed) { updateTime(elapsed); })) {}

UIEventButton::~UIEventButton() {
  // Does nothing when onDesrtoying() has already stopped the tick.
  tick(false);
  if (auto repository = _repository.lock())
    foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, false, this,
                                     &UIEventButton::onUserUpdated);
}

void UIEventButton::tick(bool on) {
  auto* ticker = Ticker::getInstance();
  // _ticking guards against adding or removing the listener twice. Without a ticker the flag stays
  // as it was, so it changes only along with a real registration.
  if (!ticker || on == _ticking) return;
  _ticking = on;
  if (on)
    ticker->addListenerSec1(_secondListener);
  else
    ticker->removeListenerSec1(_secondListener, true);
}

void UIEventButton::takeEvent() {
  auto repository = _repository.lock();
  auto* user = repository ? repository->user() : nullptr;
  _event = user ? user->chests() : nullptr;
}

void UIEventButton::onUIInitialized() {
  UIButton::onUIInitialized();
  auto* repository = domain::M3Repository::getInstance();
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  if (repository)
    foundation::events::setListening(repository, domain::UserEvent::UPDATED, true, this, &UIEventButton::onUserUpdated);
  takeEvent();
  loadImages();
  update();
}

void UIEventButton::updateUserHandler(foundation::events::Event*) {
  takeEvent();
  update();
}

bool UIEventButton::checkVisible() { return _event && _event->available() && _event->expires() > 0; }

// An event whose rewards can all be claimed hides the button, as does a missing event or one
// without an offer.
void UIEventButton::update() {
  if (_event && _event->hasOffer() && !_event->isAllRewardsCanClaim()) {
    // Runs before the visible() test below, because it may hide the button when the time is up;
    // the tick then isn't started.
    updateTime(0);
    if (_event->available() && visible()) tick(true);
    return;
  }
  tick(false);
  visible(false);
}

void UIEventButton::updateTime(float) {
  int seconds = 0;
  bool timeAllows = true;
  if (_event && _event->available()) {
    // The cast drops the fraction: 90,500 ms left gives 90 seconds, and 999 ms gives 0, which
    // hides the button.
    seconds = static_cast<int>((_event->expires() - serverTimeMs()) / 1000);
    timeAllows = seconds > 0;
  } else if (tfTimer) {
    tfTimer->visible(false);
  }
  const bool show = timeAllows && checkVisible();
  visible(show);
  if (!show) {
    tick(false);
    return;
  }
  if (tfTimer) tfTimer->text(getFomatedTime(seconds));
}

std::string UIEventButton::getFomatedTime(int seconds) {
  auto* config = ApplicationConfig::getInstance();
  return domain::TimeUtil::formatDynamicDate(seconds, config ? config->serverLang() : "en", false);
}

// A regular or missing event gives misc/actionsResources/Events/RegularChest/; other events use
// their action type as the folder.
std::string UIEventButton::getImagesPath() {
  const std::string folder = !_event || _event->isRegular() ? "RegularChest" : _event->actionType();
  return IMAGES_ROOT + folder + "/";
}

void UIEventButton::loadImages() {
  // Stops when both loaders exist, so a repeated call can't add the pictures twice, and makes none
  // for an event that can't be shown.
  if ((_imageLoaderUp && _imageLoaderOver) || !checkVisible()) return;
  const std::string path = getImagesPath();
  _imageLoaderUp = std::make_shared<ImageLoader>(path + "ContainerEventIconUp.png", 0, 0,
                                                 [this](bool loaded) { onLoadImageUp(loaded); });
  _imageLoaderOver = std::make_shared<ImageLoader>(path + "ContainerEventIconOver.png", 0, 0,
                                                   [this](bool loaded) { onLoadImageOver(loaded); });
  if (_containerEventIconUp) _containerEventIconUp->addChild(_imageLoaderUp);
  if (_containerEventIconOver) _containerEventIconOver->addChild(_imageLoaderOver);
}

void UIEventButton::onLoadImageUp(bool) { placeBottomCentre(_imageLoaderUp.get()); }
void UIEventButton::onLoadImageOver(bool) { placeBottomCentre(_imageLoaderOver.get()); }

void UIEventButton::triggered() {
  // Reads the event again so that the press acts on the user's present one; with none, neither the
  // click is reported nor a window opened.
  takeEvent();
  if (!_event) return;
  analytics::CategoryInterface::buttonClickState(BUTTON_NAME + _event->actionType());
  if (auto* repository = app::Repository::getInstance())
    if (auto* dialogs = repository->dialogManager()) dialogs->createWindow(_event->eventCallWindowName(), nullptr, true);
}

void UIEventButton::onDesrtoying() {
  tick(false);
  if (auto repository = _repository.lock())
    foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, false, this,
                                     &UIEventButton::onUserUpdated);
  // The loader leaves its member before it is disposed, so a load callback arriving meanwhile
  // finds null and placeBottomCentre() returns.
  for (auto* loader : {&_imageLoaderUp, &_imageLoaderOver})
    if (auto picture = std::move(*loader)) picture->dispose();
  UIButton::onDesrtoying();
}

}  // namespace vantrel::ui::menu
