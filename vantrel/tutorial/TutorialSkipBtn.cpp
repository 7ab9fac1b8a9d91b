/*
 * Lends a screen's skip button to the tutorial and takes it back afterwards. The interface,
 * container and message are set first, then showSkip() arms the press and reveals the button;
 * hide() undoes all of it and returns the button to its panel. While a message is attached, its
 * RESIZE event makes the button work out its place again. Two flags record which listeners are
 * attached, so arming and disarming can be repeated without harm.
 */
#include "vantrel/tutorial/TutorialSkipBtn.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/tutorial/SkipSettingsData.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/TutorialMessage.h"
#include "vantrel/ui/constructor/UIOrientation.h"

namespace vantrel::tutorial {

using foundation::geom::Point;

INJECT_CLASS(TutorialSkipBtn, "com.tramlo.vantrel.tutorial.TutorialSkipBtn",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", nullptr)
    .ctor<>();

TutorialSkipBtn::TutorialSkipBtn() = default;

TutorialSkipBtn::~TutorialSkipBtn() {
  listenTriggered(false);
  listenDialog(false);
}

void TutorialSkipBtn::listenTriggered(bool on) {
  if (on == _listeningTriggered) return;
  // Removal builds an equal listener from the same object and method, so none has to be stored.
  const lumen::events::EventListener listener(this, &TutorialSkipBtn::onButtonClick);
  if (on)
    addEventListener(TRIGGERED, listener);
  else
    removeEventListener(TRIGGERED, listener);
  _listeningTriggered = on;
}

void TutorialSkipBtn::listenDialog(bool on) {
  // Works on the current _dialog, so it must be switched off before that pointer changes.
  if (!_dialog || on == _listeningDialog) return;
  const lumen::events::EventListener listener(this, &TutorialSkipBtn::dialogChangePosition);
  if (on)
    _dialog->addEventListener(TutorialMessage::RESIZE, listener);
  else
    _dialog->removeEventListener(TutorialMessage::RESIZE, listener);
  _listeningDialog = on;
}

void TutorialSkipBtn::onUIInitialized() {
  UIButton::onUIInitialized();
  // Remembers the home panel while the button still sits in it; hide() later uses this to bring
  // the button back.
  _parentPanel = parent();
  onLangChanged();
  hide();
}

void TutorialSkipBtn::onLangChanged() {
  UIButton::onLangChanged();
  if (auto* label = getTextField(LABEL_NAME)) label->text(resources::T::text(LABEL_ID));
}

void TutorialSkipBtn::setParent(lumen::display::DisplayObjectContainer* parent) {
  _skipParent = parent;
  updateSkipParent();
}

// Detaches from the old message before taking the new one. A null message simply leaves the button
// without a dialog to follow.
void TutorialSkipBtn::setDialog(const std::shared_ptr<TutorialMessage>& message) {
  listenDialog(false);
  _dialog = message;
  listenDialog(true);
}

void TutorialSkipBtn::showSkip(std::function<void()> callback) {
  // Armed on each offer, because a press disarms the button.
  listenTriggered(true);
  _callback = std::move(callback);
  visible(true);
  updateScale();
}

void TutorialSkipBtn::setSkipSettings(const std::shared_ptr<SkipSettingsData>& settings) {
  _settings = settings;
  // With an interface the whole layout is refreshed; without one the button places itself
  // directly.
  if (_ui)
    _ui->updatePositions();
  else
    onPositionUpdated();
}

void TutorialSkipBtn::hide() {
  listenTriggered(false);
  listenDialog(false);
  _dialog = nullptr;
  // Has to come before _skipParent is cleared, since setParent() works through that field.
  // Clearing it afterwards keeps later layout passes from moving the button out of its panel.
  if (_parentPanel && parent() != _parentPanel) setParent(_parentPanel);
  _skipParent = nullptr;
  _callback = nullptr;
  _settings = nullptr;
  visible(false);
}

void TutorialSkipBtn::onButtonClick(lumen::events::Event*) {
  // One press: a second one before hide does nothing.
  listenTriggered(false);
  if (!_callback) return;
  // Runs a copy, because the callback may lead to hide(), which clears _callback while it is still
  // executing.
  auto run = _callback;
  run();
}

// Canvas mode reads the social point, otherwise the orientation picks landscape or portrait. A
// button without an interface counts as landscape, and a mode that is not enabled yields no point.
std::optional<Point> TutorialSkipBtn::getPoint() {
  if (!_settings) return std::nullopt;
  const auto& s = *_settings;
  std::optional<Point> point;
  auto* config = ApplicationConfig::getInstance();
  if (config && config->isCanvas()) {
    if (s.socialEnable) point = Point(static_cast<float>(s.socialX), static_cast<float>(s.socialY));
  } else {
    const bool portrait = _ui && _ui->isPortrait();
    if (s.landscapeEnable && !portrait) point = Point(static_cast<float>(s.landscapeX), static_cast<float>(s.landscapeY));
    if (s.portraitEnable && portrait) point = Point(static_cast<float>(s.portraitX), static_cast<float>(s.portraitY));
  }
  if (point && _dialog && _dialog->showed()) {
    Point origin = _dialog->localToGlobal(Point(0, 0));
    if (parent()) origin = parent()->globalToLocal(origin);
    // The settings become an offset from a visible message: (10, 20) beside a message at (300,
    // 100) in the parent gives (310, 120).
    point = Point(point->x + origin.x, point->y + origin.y);
  }
  return point;
}

void TutorialSkipBtn::onPositionUpdated() {
  if (auto point = getPoint()) {
    x(point->x);
    y(point->y);
  }
  UIButton::onPositionUpdated();
  updateSkipParent();
  updateScale();
}

void TutorialSkipBtn::updateSkipParent() {
  // Skipped when the button is already there, so a layout pass does not add it again.
  if (_skipParent && parent() != _skipParent) _skipParent->addChild(sharedFromThis<lumen::display::DisplayObject>());
}

void TutorialSkipBtn::updateScale() {
  auto* container = parent();
  // The scale goes on the container, not the button. When the container is the interface itself
  // there is nothing to copy.
  if (!container || !_ui || container == static_cast<lumen::display::DisplayObjectContainer*>(_ui)) return;
  container->scaleX(_ui->scaleX());
  container->scaleY(_ui->scaleY());
}

void TutorialSkipBtn::dialogChangePosition(lumen::events::Event*) {
  auto point = getPoint();
  // The message reports each placement, so a layout pass is requested just when the resulting
  // point has really changed.
  if (point && (point->x != x() || point->y != y()) && _ui) _ui->updatePositions();
}

}  // namespace vantrel::tutorial
