/*
 * Fits a speech bubble around its text and keeps it on a container that belongs to another part of
 * the display tree. onUIInitialized records the template's boxes, and updateBounds lays out
 * against those records, not against the changed sizes. show and hide set the wanted state, while
 * updateContainer also requires a live container.
 */
#include "pollek/grannyRoom/SpeakBubble.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"

namespace pollek::grannyRoom {

#define BUBBLE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(SpeakBubble, "com.tramlo.pollek.grannyRoom.SpeakBubble",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" BUBBLE_IG("_hint", "hint", "lumen.display.Sprite")
             "," BUBBLE_IG("_bg", "hint.BubbleBg", "lumen.display.DisplayObject")
             "," BUBBLE_IG("_tfText", "hint.tfText", "lumen.text.TextField") "]}")
    .ctor<>()
    .field("_hint", &SpeakBubble::_hint)
    .field("_bg", &SpeakBubble::_bg)
    .field("_tfText", &SpeakBubble::_tfText);

#undef BUBBLE_IG

using vantrel::game::Delayed;

SpeakBubble::SpeakBubble() = default;

// A position update may still be scheduled with a pointer to this bubble.
SpeakBubble::~SpeakBubble() { Delayed::killCallsTo(Delayed::Callback0(this, &SpeakBubble::updateContainer)); }

void SpeakBubble::onUIInitialized() {
  if (_tfText) {
    // Taken before any text is laid out, as updateBounds later changes the field's size and
    // position.
    _tfRect = foundation::geom::Rectangle(_tfText->x(), _tfText->y(), _tfText->width(), _tfText->height());
    _tfText->autoScale(false);
    _tfText->autoSize("vertical");
  }
  if (_hint) _hRect = foundation::geom::Rectangle(_hint->x(), _hint->y(), _hint->width(), _hint->height());
}

void SpeakBubble::show(const std::string& text) {
  visible(true);
  _hided = false;
  if (_tfText) _tfText->text(text);
  updateBounds();
}

void SpeakBubble::hide() {
  _hided = true;
  visible(false);
  if (_tfText) _tfText->text("");
}

void SpeakBubble::setContainer(std::shared_ptr<lumen::display::DisplayObjectContainer> container) {
  _container = std::move(container);
  updateContainer();
}

void SpeakBubble::updateBounds() {
  if (!_tfText) return;
  _tfText->width(_tfText->textBounds().width);
  if (_bg) {
    // The text's left offset counts on both sides, less 6: an x of 10 and a width of 100 give 114.
    _bg->width(2 * _tfText->x() + _tfText->width() - 6);
    _bg->height(2 * _tfRect.y + _tfText->height());
  }
  _tfText->y(_tfRect.y - 6);
  if (_hint) {
    _hint->x(_hRect.x + (_hRect.width - _hint->width()) * 0.5f);
    // Centred across but held at the bottom: with a box at y 50 and height 80, a hint 100 high
    // moves to y 30, so its lower edge stays at 130.
    _hint->y(_hRect.y + (_hRect.height - _hint->height()));
  }
}

void SpeakBubble::updateDelayed() {
  const Delayed::Callback0 update(this, &SpeakBubble::updateContainer);
  // Cancelling first folds a burst of changes into one update, UPDATE_DELAY after the last.
  Delayed::killCallsTo(update);
  Delayed::call0(UPDATE_DELAY, update);
}

void SpeakBubble::updateContainer() {
  auto container = _container.lock();
  visible(!_hided && container != nullptr);
  if (!container) return;
  foundation::geom::Point global = container->localToGlobal(foundation::geom::Point(0, 0));
  // The container and the bubble have different parents, so its origin travels through global
  // coordinates.
  foundation::geom::Point local = parent() ? parent()->globalToLocal(global) : global;
  x(local.x);
  y(local.y);
}

void SpeakBubble::onPositionUpdated() { updateDelayed(); }

void SpeakBubble::onTemplateChanged() {
  if (!_hided && _tfText && _tfText->textBounds().width > 0) updateBounds();
  updateDelayed();
}

}  // namespace pollek::grannyRoom
