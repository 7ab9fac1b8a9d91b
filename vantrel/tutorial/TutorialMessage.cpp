/*
 * Builds, fills, places and closes the tutorial's speech bubble. The first show() loads both
 * templates and looks up their elements; later calls reuse them and replace the text, data, anchor
 * and callback. The callback decides how the bubble can be closed: without one there is no button,
 * no timeout and no new listener on the blocker. OK, a tap and the timeout all meet in
 * btnOkClickHandler(), which runs the callback and leaves hiding to the owner. Placement is
 * separate, so updatePosition() has to follow show().
 */
#include "vantrel/tutorial/TutorialMessage.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace vantrel::tutorial {

using foundation::geom::Point;
using game::Delayed;
using lumen::display::DisplayObject;

INJECT_INTERFACE(ITutorialMessage, "com.tramlo.vantrel.tutorial.ITutorialMessage", nullptr);
INJECT_CLASS(TutorialMessage, "com.tramlo.vantrel.tutorial.TutorialMessage",
             "com.tramlo.vantrel.ui.constructor.UIOrientation", nullptr)
    .ctor<>();

namespace {

// Returns null, after logging the name, when the manager, the dialog library or the template is
// absent. Callers go on without it.
std::shared_ptr<ui::constructor::TemplateData> dialogTemplate(const char* name) {
  auto* templates = ui::UITemplateManager::getInstance();
  if (templates && templates->hasLib(loader::CoreLoaderBase::DIALOGS) &&
      templates->hasTemplateJson(loader::CoreLoaderBase::DIALOGS, name))
    return templates->getTemplateData(loader::CoreLoaderBase::DIALOGS, name);
  Cc::errorch("Tutorial", std::string("No tutorial message template ") + name);
  return nullptr;
}

bool inCanvas() {
  auto* config = ApplicationConfig::getInstance();
  return config && config->isCanvas();
}

}  // namespace

TutorialMessage::TutorialMessage() : _repository(domain::M3Repository::getInstance()) {
  name("TutorialMessage");
  _autoScale = true;
}

// The delayed call is bound to this object, so it must not outlive it.
TutorialMessage::~TutorialMessage() { killAutoCloseTimer(); }

// Both landscape variants share one template. These getters return null until createIfNeed() has
// loaded it.
std::shared_ptr<ui::constructor::TemplateData> TutorialMessage::getTemplateSocialLandscape() { return _templateLandscape; }
std::shared_ptr<ui::constructor::TemplateData> TutorialMessage::getTemplateMobileLandscape() { return _templateLandscape; }
std::shared_ptr<ui::constructor::TemplateData> TutorialMessage::getTemplateMobilePortrait() { return _templatePortrait; }

// Detaches from the old blocker before the pointer is replaced, since removal needs that pointer.
// The new blocker gets its listener at the next show() that has a callback.
void TutorialMessage::viewBlocker(TutorialViewBlocker* blocker) {
  if (_listening && _viewBlocker)
    _viewBlocker->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                      lumen::events::EventListener(this, &TutorialMessage::viewBlocker_touchHandler));
  _listening = false;
  _viewBlocker = blocker;
}

void TutorialMessage::createIfNeed() {
  if (_built) return;
  // Set before the loading, so a failed template is not tried again on later shows.
  _built = true;
  _templateLandscape = dialogTemplate(TEMPLATE_LANDSCAPE);
  _templatePortrait = dialogTemplate(TEMPLATE_PORTRAIT);
  if (_templateLandscape || _templatePortrait) {
    try {
      setAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS);
    } catch (const std::exception& e) {
      Cc::errorch("Tutorial", std::string("Tutorial message without its atlas: ") + e.what());
    }
    // The layout has to run before findElements(), which looks the template's parts up by path.
    onResize(nullptr);
  }
  findElements();
  // The order matters: updateIcons() compares iconId with the index, so 0 is the default icon and
  // 1 the happy one.
  _icons = {_iconDefault, _iconHappy};
  if (_icon) _icon->touchable = false;
  if (_messageText) _messageText->touchable = false;
  if (_button)
    _button->addEventListener("triggered", lumen::events::EventListener(this, &TutorialMessage::onTriggered));
  onLangChanged();
}

void TutorialMessage::findElements() {
  _button = getNamedObject("TutorialMessageBlock.ButtonOk");
  _icon = getNamedObject("TutorialIconCont");
  _iconDefault = getNamedObject("TutorialIconCont.TutorialIcon");
  _iconHappy = getNamedObject("TutorialIconCont.TutorialIconHappy");
  _messageBlock = getNamedObject("TutorialMessageBlock");
  _btnText = dynamic_cast<lumen::text::TextField*>(getNamedObject("TutorialMessageBlock.ButtonOk.tfLabel"));
  _messageText = dynamic_cast<lumen::text::TextField*>(getNamedObject("TutorialMessageBlock.tfMessage"));
}

void TutorialMessage::onTriggered(lumen::events::Event*) { btnOkClickHandler(); }

void TutorialMessage::show(const std::string& text, std::shared_ptr<domain::tutorial::TutorialActionDialogData> data,
                           std::shared_ptr<DisplayObject> target, Callback onClick, graphics::layers::CellsLayer* grid) {
  // Missing data becomes a default object, so the rest of this method can read _data without a
  // check.
  _data = data ? std::move(data) : std::make_shared<domain::tutorial::TutorialActionDialogData>();
  _target = std::move(target);
  _onClick = std::move(onClick);
  _grid = grid;
  _showed = true;
  _isMobile = !inCanvas();
  createIfNeed();
  visible(true);
  // Must be settled before setAutoCloseTimeout(), which starts no timer for a message without a
  // button.
  _buttonVisible = static_cast<bool>(_onClick);
  if (_button) _button->visible(_buttonVisible);
  _text = text;
  if (_messageText) _messageText->text(text);
  updateTextPosition();
  updateIconFlip();
  direction(_data->direction ? game::Direction::getDirectionByName(*_data->direction) : nullptr);
  setAutoCloseTimeout();
  if (currentTemplate()) updateScale(*currentTemplate());
  updateScreenSize();
  updateIcons();
  // Cleared here and not in hide(), so the owner can still ask after closing whether the timeout
  // ended the message.
  _isLastTimeTimeOut = false;
  // The _listening flag keeps a second show() without a hide() between them from adding the
  // handler twice.
  if (_onClick && _viewBlocker && !_listening) {
    _viewBlocker->addEventListener(lumen::events::TouchEvent::TOUCH,
                                   lumen::events::EventListener(this, &TutorialMessage::viewBlocker_touchHandler));
    _listening = true;
  }
}

void TutorialMessage::hide() {
  // A timer left running would close whatever message is shown next.
  killAutoCloseTimer();
  if (!_showed) return;
  if (_listening && _viewBlocker)
    _viewBlocker->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                      lumen::events::EventListener(this, &TutorialMessage::viewBlocker_touchHandler));
  _listening = false;
  visible(false);
  _showed = false;
  // Letting go of the callback, data and target also frees what they hold while the bubble is out
  // of use.
  _onClick = nullptr;
  _data = nullptr;
  _target = nullptr;
  _grid = nullptr;
}

// An id outside the list hides both icons; 2, for example, matches neither index 0 nor 1.
void TutorialMessage::updateIcons() {
  const int id = _data ? _data->iconId : 0;
  for (std::size_t i = 0; i < _icons.size(); ++i)
    if (_icons[i]) _icons[i]->visible(static_cast<int>(i) == id);
}

// Portrait needs a current template that is the portrait one and differs from the landscape one.
// With no template, or one shared by both, the answer is landscape.
bool TutorialMessage::landscapeCurrent() {
  return !(currentTemplate() && currentTemplate() == _templatePortrait && _templatePortrait != _templateLandscape);
}

void TutorialMessage::updatePosition() {
  if (!_data) return;
  _isMobile = !inCanvas();
  const auto& d = *_data;
  // The separate landscape cell counts outside canvas mode when the data enables it. Portrait
  // without its own cell falls back to whatever landscape point was chosen here.
  const Point landscape = (inCanvas() || !d.landscape) ? Point(d.cellX, d.cellY) : Point(d.cellLX, d.cellLY);
  const Point portrait = d.portrait ? Point(d.cellPX, d.cellPY) : landscape;
  const Point point = landscapeCurrent() ? landscape : portrait;
  Point at;
  DisplayObject* parentObject = parent();
  // The anchors are tried in order: a display object first, then a board cell if the data asks for
  // one and a grid is known, and last a screen point. The first two go through global coordinates,
  // because the anchor and the bubble may have different parents.
  if (_target) {
    const Point global = _target->localToGlobal(point);
    at = parentObject ? parentObject->globalToLocal(global) : global;
  } else if (d.cellPivot && _grid) {
    const Point global = _grid->localToGlobal(_grid->getDiscretePoint(point.x, point.y));
    at = parentObject ? parentObject->globalToLocal(global) : global;
  } else {
    const float scale = _repository ? _repository->scalePanels() : 1.f;
    // With a panel scale of 0.5, a configured point of (100, 50) lands at (50, 25).
    at = Point(point.x * scale, point.y * scale);
  }
  updateIconFlip();
  position(at.x, at.y);
  direction(d.direction ? game::Direction::getDirectionByName(*d.direction) : nullptr);
}

void TutorialMessage::updateIconFlip() {
  if (_icon) _icon->scaleX(_data && _data->flip ? -1.f : 1.f);
}

void TutorialMessage::btnOkClickHandler() {
  // A press or tap cancels the pending timeout, so it cannot run the callback a second time.
  killAutoCloseTimer();
  // The owner hides the message, which may drop this callback meanwhile.
  if (_onClick) {
    Callback run = _onClick;
    run();
  }
}

// The event goes out on each placement, even when the coordinates stay the same. TutorialSkipBtn
// listens for it to follow the bubble.
void TutorialMessage::position(float x, float y) {
  this->x(x);
  this->y(y);
  dispatchEventWith(RESIZE);
}

void TutorialMessage::setAutoCloseTimeout() {
  if (!_data || _data->timeoutMs < 1 || !_buttonVisible) return;
  // Removes an earlier timer first, so a repeated show() restarts the countdown instead of adding
  // another.
  killAutoCloseTimer();
  // The data holds milliseconds and the delay is in seconds: 2500 becomes 2.5.
  Delayed::call0(static_cast<float>(_data->timeoutMs) / 1000.f,
                 Delayed::Callback0(this, &TutorialMessage::onCloseTimerTriggered));
}

void TutorialMessage::killAutoCloseTimer() {
  // The call is found by the same object and method it was scheduled with, so no handle is stored.
  Delayed::killCallsTo(Delayed::Callback0(this, &TutorialMessage::onCloseTimerTriggered));
}

void TutorialMessage::onCloseTimerTriggered() {
  // Set before the handler so that the callback can already tell a timeout from a press.
  _isLastTimeTimeOut = true;
  btnOkClickHandler();
}

void TutorialMessage::viewBlocker_touchHandler(lumen::events::Event* event) {
  auto* touch = dynamic_cast<lumen::events::TouchEvent*>(event);
  // Reacts to the end of a touch on the blocker, so pressing down or moving does not close the
  // message.
  if (touch && _viewBlocker && touch->getTouch(_viewBlocker, lumen::events::TouchPhase::ENDED)) btnOkClickHandler();
}

// Turns the message's percentage into a factor. On mobile in landscape a scaleL of 80 gives 0.8;
// in portrait scaleP is used in the same way. A value of 0 or less, or landscape on canvas, falls
// back to the general scale.
float TutorialMessage::getDataScale() const {
  if (!_data) return 1.f;
  const bool portraitCurrent = !const_cast<TutorialMessage*>(this)->landscapeCurrent();
  if (_isMobile && _data->scaleL > 0 && !portraitCurrent) return static_cast<float>(_data->scaleL) / 100.f;
  if (_data->scaleP > 0 && portraitCurrent) return static_cast<float>(_data->scaleP) / 100.f;
  return static_cast<float>(_data->scale) / 100.f;
}

void TutorialMessage::updateScreenSize() {
  // The template's own scale times the message's size in percent.
  const double own = _scale;
  _scale = own * getDataScale();
  UIConstructor::updateScreenSize();
  // Restored so that repeated calls do not compound: 0.5 at 80 percent is laid out at 0.4, then
  // returns to 0.5.
  _scale = own;
}

// Just the button label is translated here; the message text stays as show() received it.
void TutorialMessage::onLangChanged() {
  if (_btnText) _btnText->text(resources::T::domainText(TRANSLATION_DOMAIN, BTN_OK));
}

}  // namespace vantrel::tutorial
