/*
 * Turns named children into a button whose picture and text follow the current state. updateStates
 * gathers the children; after that the touch handling of the base class sets a state and calls
 * refreshState, which stops the press tween, restores the resting position and scale, then shows
 * one look and one label. The resting position is stored apart from x and y because the press
 * effect moves both. The look setters change the screen only when the new look concerns the state
 * being shown.
 */
#include "vantrel/ui/constructor/elements/UIButton.h"

#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Quad.h"
#include "foundation/errors/ArgumentError.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/ui/constructor/TemplateLayer.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UIButton, "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

namespace {
template <class T>
T* childAs(lumen::display::DisplayObjectContainer& parent, const std::string& name) {
  return dynamic_cast<T*>(parent.getChildByName(name));
}
}  // namespace

UIButton::UIButton() { initTouch(false); }

UIButton::~UIButton() = default;

void UIButton::dispose() {
  // The press tween writes to this button's position and scale, so it is killed before the base
  // class tears the button down.
  stopTween();
  UIElement::dispose();
}

void UIButton::onPositionUpdated() { mNormalPosition = foundation::geom::Point(x(), y()); }

void UIButton::setPosition(float px, float py) {
  // The resting position has to move too, or the next resetScale could put a shrinking button back
  // where it was.
  mNormalPosition = foundation::geom::Point(px, py);
  x(px);
  y(py);
}

void UIButton::updateStates() {
  mNormalPosition = foundation::geom::Point(x(), y());
  mUpState = getChildByName(STATE_UP);
  mDownState = getChildByName(STATE_DOWN);
  mOverState = getChildByName(STATE_OVER);
  mDisabledState = getChildByName(STATE_DISABLED);
  const std::string prefix = std::string(LABEL_NAME) + "_";
  mUpLabel = childAs<lumen::text::TextField>(*this, prefix + STATE_UP);
  // The up label may be called "tfLabel_up" or plain "tfLabel". The other labels have no such
  // second name; when they are null, setStateLabel shows the up label instead.
  if (!mUpLabel) mUpLabel = childAs<lumen::text::TextField>(*this, LABEL_NAME);
  mDownLabel = childAs<lumen::text::TextField>(*this, prefix + STATE_DOWN);
  mOverLabel = childAs<lumen::text::TextField>(*this, prefix + STATE_OVER);
  mDisabledLabel = childAs<lumen::text::TextField>(*this, prefix + STATE_DISABLED);
  // A text given before the children were found is written to them now. With no text set, the
  // fields keep what the template gave them.
  if (mLabelStr) updateLabels();
  if (ApplicationConfig::getInstance()->isCanvas() || mDownState) {
    // The shrink effect is off on canvas and wherever a down look exists; otherwise it needs an up
    // look to act on.
    mUseScaleWhenDown = false;
  } else {
    mUseScaleWhenDown = mUpState != nullptr;
    if (mUpState) mScaleWhenDown = 0.9f;
  }
  // With animation off, a button that is rebuilt while pressed jumps straight to its pressed size
  // instead of playing the press again.
  mDisableAnim = true;
  refreshState();
  mDisableAnim = false;
}

void UIButton::stopTween() {
  if (mCurrrentTween) mCurrrentTween->kill();
  mCurrrentTween.reset();
}

void UIButton::resetScale() {
  if (!mUseScaleWhenDown) return;
  scaleX(templateLayer ? templateLayer->scaleX : 1.0f);
  scaleY(templateLayer ? templateLayer->scaleY : 1.0f);
  x(mNormalPosition.x);
  y(mNormalPosition.y);
}

void UIButton::setStateTexture(lumen::display::DisplayObject* look) {
  for (lumen::display::DisplayObject* each : {mUpState, mDownState, mOverState, mDisabledState})
    if (each) each->visible(false);
  // A state without its own look uses the up look. All looks are hidden first, so one object
  // serving several states still ends up visible.
  if (!look) look = mUpState;
  if (look) look->visible(true);
}

void UIButton::setStateLabel(lumen::text::TextField* label) {
  for (lumen::text::TextField* each : {mUpLabel, mDownLabel, mOverLabel, mDisabledLabel})
    if (each) each->visible(false);
  if (!label) label = mUpLabel;
  if (label) label->visible(true);
}

void UIButton::refreshState() {
  // The tween must stop before the reset, or it would go on moving the button away from its
  // resting place.
  stopTween();
  resetScale();
  if (mState == STATE_DISABLED) {
    setStateTexture(mDisabledState);
    setStateLabel(mDisabledLabel);
  } else if (mState == STATE_DOWN) {
    setStateTexture(mDownState);
    setStateLabel(mDownLabel);
    if (!mUseScaleWhenDown) return;
    const foundation::geom::Rectangle bounds = getBounds(this);
    const float cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
    const float sx = templateLayer ? templateLayer->scaleX : 1.0f;
    const float sy = templateLayer ? templateLayer->scaleY : 1.0f;
    const float s = mScaleWhenDown;
    // Scaling works from the origin, so the button is shifted to keep its centre still. With rest
    // x 200, width 100 from 0, sx 1 and s 0.9, tx is 200 + 50 * 0.1 = 205, and the centre stays at
    // 205 + 45 = 250.
    const float tx = mNormalPosition.x + sx * cx * (1 - s), ty = mNormalPosition.y + sy * cy * (1 - s);
    if (mDisableAnim) {
      x(tx);
      y(ty);
      scaleX(sx * s);
      scaleY(sy * s);
    } else {
      auto vars = std::make_shared<tween::TweenVars>();
      vars->prop("x", tx).prop("y", ty).prop("scaleX", sx * s).prop("scaleY", sy * s).ease(tween::easing::Quad::easeOut);
      mCurrrentTween = tween::Tween::to(sharedFromThis<UIButton>(), PRESS_DURATION, vars);
    }
  } else if (mState == STATE_OVER) {
    setStateTexture(mOverState);
    setStateLabel(mOverLabel);
  } else if (mState == STATE_UP) {
    setStateTexture(mUpState);
    setStateLabel(mUpLabel);
  } else {
    // By now the tween is stopped and the scale reset, but the looks are still those of the
    // previous state.
    throw foundation::errors::ArgumentError("Invalid button state: " + mState);
  }
}

void UIButton::scaleWhenDown(float value) {
  mScaleWhenDown = value;
  if (mState == STATE_DOWN) refreshState();
}

void UIButton::scaleWhenOver(float value) {
  mScaleWhenOver = value;
  if (mState == STATE_OVER) refreshState();
}

void UIButton::alphaWhenDown(float value) {
  mAlphaWhenDown = value;
  if (mState == STATE_DOWN) refreshState();
}

void UIButton::alphaWhenDisabled(float value) {
  mAlphaWhenDisabled = value;
  if (mState == STATE_DISABLED) refreshState();
}

void UIButton::upState(lumen::display::DisplayObject* value) {
  if (!value) throw foundation::errors::ArgumentError("Texture 'upState' cannot be null");
  if (value == mUpState) return;
  mUpState = value;
  // The up look also stands in for missing looks, so a disabled button without a disabled look has
  // to show the new one at once.
  if (mState == STATE_UP || (mState == STATE_DISABLED && !mDisabledState) || (mState == STATE_DOWN && !mDownState) ||
      (mState == STATE_OVER && !mOverState))
    setStateTexture(value);
}

void UIButton::downState(lumen::display::DisplayObject* value) {
  if (value == mDownState) return;
  mDownState = value;
  // Null is accepted here: setStateTexture then falls back to the up look.
  if (mState == STATE_DOWN) setStateTexture(value);
}

void UIButton::overState(lumen::display::DisplayObject* value) {
  if (value == mOverState) return;
  mOverState = value;
  if (mState == STATE_OVER) setStateTexture(value);
}

void UIButton::disabledState(lumen::display::DisplayObject* value) {
  if (value == mDisabledState) return;
  mDisabledState = value;
  if (mState == STATE_DISABLED) setStateTexture(value);
}

const std::string& UIButton::label() const {
  // The result is a reference, so an unset label needs an empty string that outlives the call.
  static const std::string none;
  return mLabelStr ? *mLabelStr : none;
}

void UIButton::label(const std::string& value) {
  mLabelStr = value;
  updateLabels();
}

void UIButton::updateLabels() {
  if (!mLabelStr) return;
  for (lumen::text::TextField* each : {mUpLabel, mDownLabel, mOverLabel, mDisabledLabel})
    if (each) each->text(*mLabelStr);
}

}  // namespace vantrel::ui::constructor::elements
