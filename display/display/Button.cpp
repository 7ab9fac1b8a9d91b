/*
 * Runs a button as a small state machine: onTouch() turns touch phases into state names, state()
 * stores the name, and refreshState() rebuilds the whole look from it. The body image and the
 * optional label sit in one inner sprite, so the scale and alpha of a state apply to both while
 * the button's own transform stays free for its user. The up texture is required and stands in for
 * a missing texture of another state. The label is created only when a text or one of its settings
 * first calls for it.
 */
#include "display/display/Button.h"

#include "display/display/ButtonState.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/HAlign.h"
#include "display/text/TextField.h"
#include "display/text/VAlign.h"
#include "display/textures/LumenTexture.h"
#include "foundation/errors/ArgumentError.h"

namespace lumen::display {

namespace {
[[noreturn]] void noUpState() { throw foundation::errors::ArgumentError("Texture 'upState' cannot be null", "Button"); }
}  // namespace

Button::Button(TexturePtr upState_, const std::string& text_, TexturePtr downState_, TexturePtr overState_,
               TexturePtr disabledState_) {
  // Checked before anything else, since the body image and the text bounds below are built from
  // this texture.
  if (!upState_) noUpState();
  name("Button");
  mUpState = std::move(upState_);
  mDownState = std::move(downState_);
  mOverState = std::move(overState_);
  mDisabledState = std::move(disabledState_);
  mBody = std::make_shared<Image>(mUpState);
  // Without a down texture the press shows as a shrink to 90 percent; with one the size stays. The
  // disabled look does the same with half alpha.
  mScaleWhenDown = mDownState ? 1.0f : 0.9f;
  mAlphaWhenDisabled = mDisabledState ? 1.0f : 0.5f;
  mTextBounds.setTo(0, 0, mUpState->width(), mUpState->height());
  mContents = std::make_shared<Sprite>();
  mContents->addChild(mBody);
  addChild(mContents);
  touchGroup = true;
  addEventListener(events::TouchEvent::TOUCH, events::EventListener(this, &Button::onTouch));
  // Comes last because a non-empty text creates the label from mTextBounds and adds it to
  // mContents.
  text(text_);
}

Button::~Button() = default;

void Button::dispose() {
  if (mTextField) mTextField->dispose();
  removeEventListener(events::TouchEvent::TOUCH, events::EventListener(this, &Button::onTouch));
  DisplayObjectContainer::dispose();
}

void Button::showTexture(const TexturePtr& texture) { mBody->texture(texture ? texture : mUpState); }

// Resets position, alpha and scale first, so nothing of the previous state's look remains, then
// applies what the current state needs.
void Button::refreshState() {
  mContents->x(0);
  mContents->y(0);
  mContents->alpha(1);
  mContents->scaleX(1);
  mContents->scaleY(1);
  // Scaling works from the top left corner, so the offset recentres the content: a body 100 wide
  // at scale 0.9 moves by 0.05 * 100 = 5, leaving 5 free on each side.
  auto shrink = [this](float scale) {
    mContents->scaleX(scale);
    mContents->scaleY(scale);
    mContents->x((1 - scale) / 2 * mBody->width());
    mContents->y((1 - scale) / 2 * mBody->height());
  };
  if (mState == ButtonState::UP) {
    showTexture(mUpState);
  } else if (mState == ButtonState::DOWN) {
    showTexture(mDownState);
    mContents->alpha(mAlphaWhenDown);
    shrink(mScaleWhenDown);
  } else if (mState == ButtonState::OVER) {
    showTexture(mOverState);
    shrink(mScaleWhenOver);
  } else if (mState == ButtonState::DISABLED) {
    showTexture(mDisabledState);
    mContents->alpha(mAlphaWhenDisabled);
  } else {
    throw foundation::errors::ArgumentError("Invalid button state: " + mState, "Button");
  }
}

void Button::state(const std::string& value) {
  mState = value;
  refreshState();
}

void Button::enabled(bool value) {
  // Setting the same value again must not reach state(), which would put a pressed button back up.
  if (mEnabled == value) return;
  mEnabled = value;
  state(value ? ButtonState::UP : ButtonState::DISABLED);
}

// Redraws only while down, the one state in which refreshState() reads this value; the next three
// setters follow the same pattern.
void Button::scaleWhenDown(float value) {
  mScaleWhenDown = value;
  if (mState == ButtonState::DOWN) refreshState();
}

void Button::alphaWhenDown(float value) {
  mAlphaWhenDown = value;
  if (mState == ButtonState::DOWN) refreshState();
}

void Button::scaleWhenOver(float value) {
  mScaleWhenOver = value;
  if (mState == ButtonState::OVER) refreshState();
}

void Button::alphaWhenDisabled(float value) {
  mAlphaWhenDisabled = value;
  if (mState == ButtonState::DISABLED) refreshState();
}

void Button::upState(TexturePtr value) {
  if (!value) noUpState();
  if (value == mUpState) return;
  mUpState = std::move(value);
  const bool showsUp = mState == ButtonState::UP || (mState == ButtonState::DOWN && !mDownState) ||
                       (mState == ButtonState::OVER && !mOverState) ||
                       (mState == ButtonState::DISABLED && !mDisabledState);
  if (showsUp) mBody->texture(mUpState);
}

void Button::downState(TexturePtr value) {
  mDownState = std::move(value);
  if (mState == ButtonState::DOWN) showTexture(mDownState);
}

void Button::overState(TexturePtr value) {
  mOverState = std::move(value);
  if (mState == ButtonState::OVER) showTexture(mOverState);
}

void Button::disabledState(TexturePtr value) {
  mDisabledState = std::move(value);
  if (mState == ButtonState::DISABLED) showTexture(mDisabledState);
}

void Button::readjustSize(bool resetTextBounds) {
  mBody->readjustSize();
  // Testing mTextField keeps a button without a label from getting one, since textBounds() creates
  // it.
  if (resetTextBounds && mTextField) textBounds(foundation::geom::Rectangle(0, 0, mBody->width(), mBody->height()));
}

void Button::onTouch(events::Event* event) {
  if (!mEnabled) return;
  auto* touchEvent = dynamic_cast<events::TouchEvent*>(event);
  events::Touch* touch = touchEvent ? touchEvent->getTouch(this) : nullptr;
  // No touch for this button, or an event of another type, returns it to up from any other state.
  if (touch == nullptr) {
    if (mState != ButtonState::UP) state(ButtonState::UP);
    return;
  }
  const std::string& phase = touch->phase();
  if (phase == events::TouchPhase::HOVER) {
    state(ButtonState::OVER);
  } else if (phase == events::TouchPhase::BEGAN && mState != ButtonState::DOWN) {
    // Measured before the change to DOWN, so the press scale does not shrink the area. It is in
    // stage space to match the global touch position tested during a drag.
    getBounds(stage(), mTriggerBounds);
    mTriggerBounds.inflate(MAX_DRAG_DIST, MAX_DRAG_DIST);
    state(ButtonState::DOWN);
  } else if (phase == events::TouchPhase::MOVED) {
    // Leaving the enlarged area cancels the press and coming back restores it; this decides the
    // outcome, as ENDED triggers only from DOWN.
    const bool inside = mTriggerBounds.contains(touch->globalX(), touch->globalY());
    if (mState == ButtonState::DOWN && !inside)
      state(ButtonState::UP);
    else if (mState == ButtonState::UP && inside)
      state(ButtonState::DOWN);
  } else if (phase == events::TouchPhase::ENDED && mState == ButtonState::DOWN) {
    // The state returns to up before the dispatch, so a listener that disables the button keeps
    // its disabled look.
    state(ButtonState::UP);
    dispatchEventWith(events::Event::TRIGGERED, true);
  }
}

}  // namespace lumen::display

namespace lumen::display {

// Does nothing when the label exists, so setters can call it freely. The new label is not added to
// mContents here; text() does that once there is something to show.
void Button::createTextField() {
  if (mTextField) return;
  // The casts cut a width of 30.5 to 30; fitTextField() at the end sets the exact size.
  mTextField = std::make_shared<text::TextField>(static_cast<int>(mTextBounds.width),
                                                 static_cast<int>(mTextBounds.height), "", "", 12.0f, 0u);
  mTextField->vAlign(text::VAlign::CENTER);
  mTextField->hAlign(text::HAlign::CENTER);
  mTextField->touchable = false;
  mTextField->autoScale(true);
  fitTextField();
}

void Button::fitTextField() {
  mTextField->width(mTextBounds.width);
  mTextField->height(mTextBounds.height);
  mTextField->x(mTextBounds.x);
  mTextField->y(mTextBounds.y);
}

std::string Button::text() const { return mTextField ? mTextField->text() : std::string(); }

void Button::text(const std::string& value) {
  // An empty text detaches the label but keeps the object, so its font and alignment are there for
  // the next text.
  if (value.empty()) {
    if (mTextField) {
      mTextField->text("");
      mTextField->removeFromParent();
    }
    return;
  }
  createTextField();
  mTextField->text(value);
  if (!mTextField->parent()) mContents->addChild(mTextField);
}

void Button::textBounds(const foundation::geom::Rectangle& value) {
  mTextBounds = value;
  createTextField();
  fitTextField();
}

std::string Button::fontName() const { return mTextField ? mTextField->fontName() : std::string("Verdana"); }

void Button::fontName(const std::string& value) {
  createTextField();
  mTextField->fontName(value);
}

// Before a label exists this reports 12, the size createTextField() gives it.
float Button::fontSize() const { return mTextField ? mTextField->fontSize() : 12.0f; }

void Button::fontSize(float value) {
  createTextField();
  if (mTextField->fontSize() == value) return;
  mTextField->fontSize(value);
  mTextField->realFontSize(value);
}

std::string Button::textHAlign() const { return mTextField ? mTextField->hAlign() : std::string("center"); }

void Button::textHAlign(const std::string& value) {
  createTextField();
  mTextField->hAlign(value);
}

std::string Button::textVAlign() const { return mTextField ? mTextField->vAlign() : std::string("center"); }

void Button::textVAlign(const std::string& value) {
  createTextField();
  mTextField->vAlign(value);
}

}  // namespace lumen::display
