/*
 * Drives the overlay of the granny room: it fills in translated texts, stretches a tap area over
 * the screen and reacts to the skip button. The base class holds the shared behaviour and declines
 * speech, GrannyStageUI adds a SpeakAnimator for dialogue, and the comic variant hides the bottom
 * caption. Taps run from the click area to the animator's next(), while the animator's events come
 * back and are sent out again as events of the overlay. A skip cuts the listeners first and only
 * then runs the callback given to initialise.
 */
#include "pollek/grannyRoom/GrannyStageUI.h"

#include <algorithm>
#include <cmath>

#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/grannyRoom/SpeakAnimator.h"
#include "pollek/grannyRoom/SpeakBubble.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/GameEvent.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace pollek::grannyRoom {

// Builds one JSON entry by joining adjacent string literals, so the arguments must be literals and
// not variables. For example, the field "_bubble1" with the path "CatBubble" gives an entry named
// _bubble1 whose IG value is CatBubble.
#define GRANNY_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The names in the JSON and in the .field calls below must stay in step: a new part needs an
// entry, a .field line and a member in the header. A dotted path such as ButtonSkip.tfLabel leads
// to a part inside another one.
INJECT_CLASS(GrannyStageUIBase, "com.tramlo.pollek.grannyRoom.GrannyStageUIBase",
             "com.tramlo.vantrel.ui.constructor.UIOrientation",
             R"({"vars":[)" GRANNY_IG("_bubble1", "CatBubble", "com.tramlo.pollek.grannyRoom.SpeakBubble")
             "," GRANNY_IG("_bubble2", "GrandmaBubble", "com.tramlo.pollek.grannyRoom.SpeakBubble")
             "," GRANNY_IG("_buttonSkip", "ButtonSkip", "com.tramlo.vantrel.ui.constructor.elements.UIButton")
             "," GRANNY_IG("_clickArea", "ClickArea", "lumen.display.Sprite")
             "," GRANNY_IG("_tfLabel", "ButtonSkip.tfLabel", "lumen.text.TextField")
             "," GRANNY_IG("_tfTitle", "HousePlate.tfTitle", "lumen.text.TextField")
             "," GRANNY_IG("_tfBottom", "BottomGranny.tfTitle", "lumen.text.TextField")
             "," GRANNY_IG("_spBottom", "BottomGranny", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_bubble1", &GrannyStageUIBase::_bubble1)
    .field("_bubble2", &GrannyStageUIBase::_bubble2)
    .field("_buttonSkip", &GrannyStageUIBase::_buttonSkip)
    .field("_clickArea", &GrannyStageUIBase::_clickArea)
    .field("_tfLabel", &GrannyStageUIBase::_tfLabel)
    .field("_tfTitle", &GrannyStageUIBase::_tfTitle)
    .field("_tfBottom", &GrannyStageUIBase::_tfBottom)
    .field("_spBottom", &GrannyStageUIBase::_spBottom);

#undef GRANNY_IG

// The JSON constructor entry and the .ctor argument describe the same single, required SpeakData.
// The bubbles, button and texts are not repeated, as they are members of the base registered
// above.
INJECT_CLASS(GrannyStageUI, "com.tramlo.pollek.grannyRoom.GrannyStageUI",
             "com.tramlo.pollek.grannyRoom.GrannyStageUIBase",
             R"({"ctor":[{"type":"com.tramlo.vantrel.domain.SpeakData","optional":false}]})")
    .ctor<vantrel::domain::SpeakDataPtr>();

INJECT_CLASS(GrannyStageComixUI, "com.tramlo.pollek.grannyRoom.GrannyStageComixUI",
             "com.tramlo.pollek.grannyRoom.GrannyStageUIBase", "{}")
    .ctor<>();

using vantrel::resources::T;
using vantrel::ui::constructor::TemplateData;
using vantrel::ui::constructor::elements::UIElement;

// ---- GrannyStageUIBase

GrannyStageUIBase::GrannyStageUIBase() {
  name(NAME);
  _repository = vantrel::domain::M3Repository::getInstance();
  _templateLandscape = getTemplateData(vantrel::loader::CoreLoaderBase::UI, TEMPLATE_LANDSCAPE);
  _templatePortrait = getTemplateData(vantrel::loader::CoreLoaderBase::UI, TEMPLATE_PORTRAIT);
  autoScale(true);
  setAtlases(vantrel::loader::CoreLoaderBase::UI_ATLAS);
}

GrannyStageUIBase::~GrannyStageUIBase() = default;

// The constructor has already fetched both templates, so these getters only hand out the stored
// pointers.
std::shared_ptr<TemplateData> GrannyStageUIBase::getTemplateSocialLandscape() { return _templateLandscape; }
std::shared_ptr<TemplateData> GrannyStageUIBase::getTemplateSocialPortrait() { return _templatePortrait; }

// The callback is stored before the layout is run by hand; there is no real resize behind this
// call, hence the null argument.
void GrannyStageUIBase::initialise(std::function<void()> skipCallback) {
  _skipCallback = std::move(skipCallback);
  onResize(nullptr);
}

void GrannyStageUIBase::onUIInitialized() {
  if (_tfLabel) _tfLabel->text(T::domainText("common", "skip"));
  if (_tfTitle) _tfTitle->text(T::domainText(TRANSLATION_DOMAIN, "tfTitle"));
  if (_tfBottom) {
    // Mobile devices and the mobile canvas get their own wording through a separate translation
    // key.
    const std::string id = vantrel::ApplicationConfig::isMobileOrMobileCanvas() ? "tfBottom_mobile" : "tfBottom";
    _tfBottom->text(T::domainText(TRANSLATION_DOMAIN, id));
  }
  // The flag keeps this to one listener if the method runs again; otherwise one press could call
  // the skip handler twice.
  if (_buttonSkip && !_skipListening) {
    _skipListening = true;
    _buttonSkip->addEventListener(UIElement::TRIGGERED,
                                  lumen::events::EventListener(this, &GrannyStageUIBase::skipClickHandler));
  }
}

// Converts two opposite screen corners to local coordinates, so the area covers the screen
// whatever the overlay's scale. With the overlay at the screen's corner and scaled by 2, a screen
// of 800 by 600 gives local corners (0, 0) and (400, 300): the area becomes 400 by 300 and is
// placed at (200, 150).
void GrannyStageUIBase::onPostResize(int width, int height) {
  if (!_clickArea) return;
  const foundation::geom::Point a = globalToLocal(foundation::geom::Point(0, 0));
  const foundation::geom::Point b =
      globalToLocal(foundation::geom::Point(static_cast<float>(width), static_cast<float>(height)));
  _clickArea->width(std::abs(b.x - a.x));
  _clickArea->height(std::abs(b.y - a.y));
  // The size has to be set first, because the position is computed from the width and height read
  // back here.
  _clickArea->x(_clickArea->width() * 0.5f);
  _clickArea->y(_clickArea->height() * 0.5f);
}

// Without a SpeakAnimator there is nothing to say, so the base answers no and its startSpeak does
// nothing. The comic overlay inherits both.
bool GrannyStageUIBase::wantSpeak(std::int32_t) { return false; }

void GrannyStageUIBase::startSpeak(std::shared_ptr<lumen::display::DisplayObjectContainer>,
                                   std::shared_ptr<lumen::display::DisplayObjectContainer>, std::int32_t) {}

void GrannyStageUIBase::skipClickHandler(lumen::events::Event*) {
  // Cutting the listeners first means a second press during the callback finds no handler. The
  // call is virtual, so in GrannyStageUI it also cuts the taps and the animator's events, and the
  // overlay sends no "complete" after a skip.
  removeListeners();
  // The callback leaves the room; keep ourselves alive until it returns.
  auto self = sharedFromThis<GrannyStageUIBase>();
  // Calls a local copy, so the running function survives even if _skipCallback is replaced or
  // destroyed meanwhile.
  if (auto callback = _skipCallback) callback();
}

// Removal passes a newly built listener, so object and method must be the same pair as when it was
// added. The flag makes a repeated call harmless, which matters because both a skip and dispose
// come through here.
void GrannyStageUIBase::removeListeners() {
  if (_buttonSkip && _skipListening)
    _buttonSkip->removeEventListener(UIElement::TRIGGERED,
                                     lumen::events::EventListener(this, &GrannyStageUIBase::skipClickHandler));
  _skipListening = false;
}

void GrannyStageUIBase::dispose() {
  removeListeners();
  UIOrientation::dispose();
}

// ---- GrannyStageUI

GrannyStageUI::GrannyStageUI(vantrel::domain::SpeakDataPtr speakData)
    : _speak(std::make_shared<SpeakAnimator>(std::move(speakData))) {
  // Attached once here and not in startSpeak, so playing several sets never forwards an event
  // twice.
  _speak->addEventListener(SpeakAnimator::COMPLETE,
                           foundation::events::EventListener(this, &GrannyStageUI::completeSpeakHandler));
  _speak->addEventListener(SpeakAnimator::SHOW_BUBBLE,
                           foundation::events::EventListener(this, &GrannyStageUI::showBubbleHandler));
}

// Covers an overlay destroyed without dispose: the animator's pending timer is cancelled here at
// the latest.
GrannyStageUI::~GrannyStageUI() {
  if (_speak) _speak->dispose();
}

std::shared_ptr<TemplateData> GrannyStageUI::getTemplateSocialLandscape() { return _templateLandscape; }
std::shared_ptr<TemplateData> GrannyStageUI::getTemplateSocialPortrait() { return _templatePortrait; }

void GrannyStageUI::onUIInitialized() { GrannyStageUIBase::onUIInitialized(); }

bool GrannyStageUI::wantSpeak(std::int32_t subType) { return _speak && _speak->wantSpeak(subType); }

void GrannyStageUI::startSpeak(std::shared_ptr<lumen::display::DisplayObjectContainer> catContainer,
                               std::shared_ptr<lumen::display::DisplayObjectContainer> grannyContainer,
                               std::int32_t subType) {
  // The containers are set before the start, because the animator shows the first line within
  // start() itself. SHOW_BUBBLE, or COMPLETE for an empty set, is therefore sent before startSpeak
  // returns.
  if (_bubble1) _bubble1->setContainer(std::move(catContainer));
  if (_bubble2) _bubble2->setContainer(std::move(grannyContainer));
  // startSpeak can run once per set, but the tap listener must be added only once.
  if (_clickArea && !_tapListening) {
    _tapListening = true;
    _clickArea->addEventListener(lumen::events::TouchEvent::TOUCH,
                                 lumen::events::EventListener(this, &GrannyStageUI::tapHandler));
  }
  _speak->start(_bubble1, _bubble2, subType);
}

// Only the beginning of a touch on the click area counts; moves, releases and cancelled touches
// are ignored, so one press does not skip several lines.
void GrannyStageUI::tapHandler(lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent || !_clickArea) return;
  lumen::events::Touch* touch = touchEvent->getTouch(_clickArea.get());
  if (!touch || touch->phase() != lumen::events::TouchPhase::BEGAN || touch->cancelled()) return;
  // One touch may reach us more than once; it advances one line.
  if (touch->timestamp() == _lastTime) return;
  // Remembered before next() runs. If a touch stamped 12.5 arrives twice, the first passes and the
  // second finds 12.5 here and is dropped.
  _lastTime = touch->timestamp();
  _speak->next();
}

// Runs when the set ends by itself or by the last tap. The button goes because there is nothing
// left to skip, and the type is passed on unchanged so the stage can listen to the overlay alone.
void GrannyStageUI::completeSpeakHandler(foundation::events::Event& event) {
  if (_buttonSkip) _buttonSkip->visible(false);
  dispatchEventWith(event.type(), false);
}

void GrannyStageUI::showBubbleHandler(foundation::events::Event& event) {
  foundation::Value data;
  // The data is the speaker's type number put there by SpeakAnimator::showBubble. An event that is
  // not a GameEvent is still passed on, with a default Value.
  if (auto* gameEvent = dynamic_cast<vantrel::domain::GameEvent*>(&event)) data = gameEvent->data();
  dispatchEventWith(event.type(), false, data);
}

// Extends the base version with the tap and animator listeners. The animator's two are added only
// in the constructor, so this ends the forwarding for good.
void GrannyStageUI::removeListeners() {
  GrannyStageUIBase::removeListeners();
  if (_clickArea && _tapListening)
    _clickArea->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                    lumen::events::EventListener(this, &GrannyStageUI::tapHandler));
  _tapListening = false;
  if (_speak) {
    _speak->removeEventListener(SpeakAnimator::COMPLETE,
                                foundation::events::EventListener(this, &GrannyStageUI::completeSpeakHandler));
    _speak->removeEventListener(SpeakAnimator::SHOW_BUBBLE,
                                foundation::events::EventListener(this, &GrannyStageUI::showBubbleHandler));
  }
}

void GrannyStageUI::dispose() {
  // The animator stops first, so no timed line can start during the teardown. removeListeners
  // already includes the base's share, which is why the next step goes straight to UIOrientation.
  if (_speak) _speak->dispose();
  removeListeners();
  UIOrientation::dispose();
}

// ---- GrannyStageComixUI

GrannyStageComixUI::GrannyStageComixUI() = default;
GrannyStageComixUI::~GrannyStageComixUI() = default;

std::shared_ptr<TemplateData> GrannyStageComixUI::getTemplateSocialLandscape() { return _templateLandscape; }
std::shared_ptr<TemplateData> GrannyStageComixUI::getTemplateSocialPortrait() { return _templatePortrait; }

void GrannyStageComixUI::onUIInitialized() {
  GrannyStageUIBase::onUIInitialized();
  // Has to follow the base call only in the sense that the base still fills the caption's text;
  // hiding the whole BottomGranny part takes that text with it.
  if (_spBottom) _spBottom->visible(false);
  if (_tfLabel) _tfLabel->text(T::domainText("common", "skip"));
}

}  // namespace pollek::grannyRoom
