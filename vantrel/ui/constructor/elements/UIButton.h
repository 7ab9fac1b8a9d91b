/*
 * Declares a button that keeps plain pointers to its state children, the geometry it returns to
 * after a press, and the tween that plays the press. updateStates fills the pointers, and
 * refreshState reads them on each state change. A subclass that adds state visuals can override
 * these two and call the base versions.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace tween {
class Tween;
}

namespace vantrel::ui::constructor::elements {

// A template button: its children "up", "down", "over" and "disabled" are
// its looks, with a label per look; without a "down" look it shrinks about
// its centre while pressed.
class UIButton : public UIElement {
 public:
  INJECT_DECLARE();
  // Base name of the labels: a label for one state adds an underscore and the state's name, as in
  // "tfLabel_down".
  static constexpr const char* LABEL_NAME = "tfLabel";
  // Applies only to the animated press; going back to the resting size is immediate.
  static constexpr float PRESS_DURATION = 0.15f;

  UIButton();
  ~UIButton() override;

  void dispose() override;
  void onPositionUpdated() override;
  void refreshState() override;
  virtual void setPosition(float x, float y);
  // Call again after the children change, since the stored pointers are only looked up here.
  virtual void updateStates();
  virtual void stopTween();
  // Does nothing while the shrink effect is off, so position and scale set from outside stay as
  // they are.
  virtual void resetScale();
  virtual void setStateTexture(lumen::display::DisplayObject* look);
  virtual void setStateLabel(lumen::text::TextField* label);
  virtual float scaleWhenDown() const { return mScaleWhenDown; }
  virtual void scaleWhenDown(float value);
  virtual float scaleWhenOver() const { return mScaleWhenOver; }
  virtual void scaleWhenOver(float value);
  virtual float alphaWhenDown() const { return mAlphaWhenDown; }
  virtual void alphaWhenDown(float value);
  virtual float alphaWhenDisabled() const { return mAlphaWhenDisabled; }
  virtual void alphaWhenDisabled(float value);
  virtual lumen::display::DisplayObject* upState() const { return mUpState; }
  // Throws ArgumentError "Texture 'upState' cannot be null" for none.
  virtual void upState(lumen::display::DisplayObject* value);
  virtual lumen::display::DisplayObject* downState() const { return mDownState; }
  virtual void downState(lumen::display::DisplayObject* value);
  virtual lumen::display::DisplayObject* overState() const { return mOverState; }
  virtual void overState(lumen::display::DisplayObject* value);
  virtual lumen::display::DisplayObject* disabledState() const { return mDisabledState; }
  virtual void disabledState(lumen::display::DisplayObject* value);
  virtual const std::string& label() const;
  virtual void label(const std::string& value);
  virtual void updateLabels();

  // Decided by updateStates, and false until it has run.
  bool useScaleWhenDown() const { return mUseScaleWhenDown; }
  const foundation::geom::Point& normalPosition() const { return mNormalPosition; }

 protected:
  // The looks and labels are children of this button: it does not own them.
  lumen::display::DisplayObject* mUpState = nullptr;
  lumen::display::DisplayObject* mDownState = nullptr;
  lumen::display::DisplayObject* mOverState = nullptr;
  lumen::display::DisplayObject* mDisabledState = nullptr;
  lumen::text::TextField* mUpLabel = nullptr;
  lumen::text::TextField* mDownLabel = nullptr;
  lumen::text::TextField* mOverLabel = nullptr;
  lumen::text::TextField* mDisabledLabel = nullptr;
  bool mUseScaleWhenDown = false;
  float mScaleWhenDown = 0;
  float mScaleWhenOver = 1;
  float mAlphaWhenDown = 1;
  float mAlphaWhenDisabled = 1;
  // Position of the unpressed button; the pressed position is worked out from it, so repeated
  // presses do not add up.
  foundation::geom::Point mNormalPosition;
  std::shared_ptr<tween::Tween> mCurrrentTween;
  bool mDisableAnim = false;
  // Empty until label is set, which differs from an empty text: only a set label overwrites the
  // template's texts.
  std::optional<std::string> mLabelStr;
};

}  // namespace vantrel::ui::constructor::elements
