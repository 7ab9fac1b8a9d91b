/*
 * Gives a display object touch states, clicks, language updates and lookup of nested children.
 * initTouch starts the listening; onTouch then turns touch phases into states, and each state
 * change reaches the subclass through refreshState. A press that ends inside its bounds goes on to
 * onClicked, which plays the sound and calls triggered to send the event. The language listener
 * lives from the constructor to dispose or the destructor, whichever comes first.
 */
#include "vantrel/ui/constructor/elements/UIElement.h"

#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "display/tween/core/Animation.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UIElement, "com.tramlo.vantrel.ui.constructor.elements.UIElement", nullptr, "{}").ctor<>();

namespace {
lumen::events::EventListener touchListener(UIElement* element) {
  return lumen::events::EventListener(element, &UIElement::onTouch);
}
}  // namespace

UIElement::UIElement() {
  app::Repository* repository = app::Repository::getInstance();
  foundation::events::EventDispatcher* dispatcher = repository ? repository->eventDispatcher() : nullptr;
  if (dispatcher) {
    // Held weakly, so the destructor can tell whether the dispatcher still exists.
    _eventDispatcher = dispatcher->sharedFromThis<foundation::events::EventDispatcher>();
    dispatcher->addEventListener(resources::T::LANG_CHANGED,
                                 foundation::events::EventListener(this, &UIElement::onLangChangedEvent));
  }
}

UIElement::~UIElement() {
  // Covers an element that was not disposed; after dispose the link is empty and this does
  // nothing.
  if (auto dispatcher = _eventDispatcher.lock())
    dispatcher->removeEventListener(resources::T::LANG_CHANGED,
                                    foundation::events::EventListener(this, &UIElement::onLangChangedEvent));
}

void UIElement::onLangChangedEvent(foundation::events::Event&) {
  if (!_destroyed) onLangChanged();
}

void UIElement::dispose() {
  if (auto dispatcher = _eventDispatcher.lock())
    dispatcher->removeEventListener(resources::T::LANG_CHANGED,
                                    foundation::events::EventListener(this, &UIElement::onLangChangedEvent));
  _eventDispatcher.reset();
  // The flag lets onDesrtoying run once even if dispose is called again.
  if (!_destroyed) onDesrtoying();
  _destroyed = true;
  Sprite::dispose();
}

lumen::display::DisplayObject* UIElement::hitTest(const foundation::geom::Point& localPoint, bool forTouch) {
  if (!forTouch || !useHandCursor()) return Sprite::hitTest(localPoint, forTouch);
  if (!visible() || !touchable) return nullptr;
  // An element with a hand cursor is hit anywhere in its bounds and takes the touch itself,
  // without asking its children.
  foundation::geom::Rectangle area = getBounds(this);
  lumen::display::Stage* s = stage();
  if (s && s->inflateClickRect) area.inflate(INFLATED_HIT, INFLATED_HIT);
  return area.containsPoint(localPoint) ? this : nullptr;
}

lumen::display::DisplayObject* UIElement::getElement(const std::string& path) {
  lumen::display::DisplayObjectContainer* container = this;
  std::size_t start = 0;
  while (true) {
    // Each dot goes one level down: "panel.ok" finds the child "panel", then "ok" inside it. A
    // missing child, or a middle one that is not a container, gives null.
    const std::size_t dot = path.find('.', start);
    const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    lumen::display::DisplayObject* child = container->getChildByName(name);
    if (!child || dot == std::string::npos) return child;
    container = dynamic_cast<lumen::display::DisplayObjectContainer*>(child);
    if (!container) return nullptr;
    start = dot + 1;
  }
}

lumen::text::TextField* UIElement::getTextField(const std::string& path) {
  return dynamic_cast<lumen::text::TextField*>(getElement(path));
}

lumen::display::DisplayObjectContainer* UIElement::getContainer(const std::string& path) {
  return dynamic_cast<lumen::display::DisplayObjectContainer*>(getElement(path));
}

UIButton* UIElement::getButton(const std::string& path) { return dynamic_cast<UIButton*>(getElement(path)); }

void UIElement::state(const std::string& value) {
  mState = value;
  refreshState();
}

void UIElement::enabled(bool value) {
  if (value == mEnabled) return;
  mEnabled = value;
  // Enabling always returns to the up state, whatever the state was before disabling.
  state(value ? STATE_UP : STATE_DISABLED);
}

void UIElement::initTouch(bool clickOnTouchBegin) {
  mTriggerBounds = foundation::geom::Rectangle();
  mState = STATE_UP;
  useHandCursor(true);
  touchGroup = true;
  mEnabled = true;
  mClickOnTouchBegin = clickOnTouchBegin;
  // initTouch may be called again to change the click mode, and the flag prevents a second request
  // for the listener.
  if (!_touchListening) addEventListener(lumen::events::TouchEvent::TOUCH, touchListener(this));
  _touchListening = true;
}

void UIElement::deactivateTouch() {
  useHandCursor(false);
  touchGroup = false;
  removeEventListener(lumen::events::TouchEvent::TOUCH, touchListener(this));
  _touchListening = false;
}

void UIElement::onTouch(lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent || !mEnabled) return;
  lumen::events::Touch* touch = touchEvent->getTouch(this, nullptr, -1);
  if (!touch) {
    // No touch on this element any more, as when the pointer leaves it, so hover and press both
    // end.
    state(STATE_UP);
    return;
  }
  const std::string& phase = touch->phase();
  if (phase == "hover") {
    state(STATE_OVER);
  } else if (phase == "began") {
    if (mState == STATE_DOWN) return;
    // Taken in stage coordinates, since later moves are compared by their global position. The
    // bounds are measured before the press shrinks the button, and the margin allows small slips
    // of the finger.
    mTriggerBounds = getBounds(stage());
    mTriggerBounds.inflate(MAX_DRAG_DIST, MAX_DRAG_DIST);
    if (!touch->cancelled() && mClickOnTouchBegin) {
      onClicked(touchEvent);
      // The down state is not entered here, so the later "ended" phase finds nothing to release
      // and cannot click twice.
      return;
    }
    state(STATE_DOWN);
    _timeTapBegan = tween::core::Animation::getTimer();
  } else if (phase == "moved") {
    const bool inside = mTriggerBounds.contains(touch->globalX(), touch->globalY());
    // Dragging out releases the button and dragging back presses it again; letting go outside
    // therefore finds the up state and makes no click.
    if (mState == STATE_DOWN && !inside)
      state(STATE_UP);
    else if (mState == STATE_UP && inside)
      state(STATE_DOWN);
  } else if (phase == "ended") {
    if (mState != STATE_DOWN) return;
    // Set before the click, because a handler may disable the button and a later up state would
    // undo its disabled look.
    state(STATE_UP);
    if (!touch->cancelled() && !mClickOnTouchBegin) onClicked(touchEvent);
  }
}

void UIElement::onClicked(lumen::events::TouchEvent* event) {
  // The sound service is looked up when it plays: screens outlive a swap of it.
  if (auto* repository = dynamic_cast<domain::M3Repository*>(app::Repository::getInstance()))
    if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(CLICK_SOUND);
  // A handler may drop the last reference to this element; this one keeps it alive until
  // mStopImidiate has been read.
  auto self = sharedFromThis<UIElement>();
  triggered();
  if (mStopImidiate && event) event->stopImmediatePropagation();
}

void UIElement::triggered() { dispatchEventWith(TRIGGERED, true); }

// Counts from the "began" phase; dragging out and back in does not restart it.
float UIElement::getLongTapDurationSeconds() const { return tween::core::Animation::getTimer() - _timeTapBegan; }

}  // namespace vantrel::ui::constructor::elements
