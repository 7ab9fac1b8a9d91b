#pragma once
#include <memory>
#include <string>

#include "display/display/DisplayObjectContainer.h"
#include "foundation/geom/Rectangle.h"

namespace lumen::events {
class Event;
}
namespace lumen::textures {
class LumenTexture;
}

namespace lumen::display {

class Image;
class Sprite;

// A simple button: one of four state textures, a press look made of a scale
// and an alpha, and the state machine that turns its touches into states.
// A press that ends while down dispatches "triggered".
class Button : public DisplayObjectContainer {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;

  static constexpr float MAX_DRAG_DIST = 50;

  // Throws ArgumentError "Texture 'upState' cannot be null" (id "Button").
  explicit Button(TexturePtr upState, const std::string& text = "", TexturePtr downState = nullptr,
                  TexturePtr overState = nullptr, TexturePtr disabledState = nullptr);
  ~Button() override;

  void dispose() override;

  const std::string& state() const { return mState; }
  // Throws ArgumentError "Invalid button state: " + value (the value stays stored).
  void state(const std::string& value);
  bool enabled() const { return mEnabled; }
  void enabled(bool value);
  float scaleWhenDown() const { return mScaleWhenDown; }
  void scaleWhenDown(float value);
  float alphaWhenDown() const { return mAlphaWhenDown; }
  void alphaWhenDown(float value);
  float scaleWhenOver() const { return mScaleWhenOver; }
  void scaleWhenOver(float value);
  float alphaWhenDisabled() const { return mAlphaWhenDisabled; }
  void alphaWhenDisabled(float value);
  const TexturePtr& upState() const { return mUpState; }
  void upState(TexturePtr value);
  const TexturePtr& downState() const { return mDownState; }
  void downState(TexturePtr value);
  const TexturePtr& overState() const { return mOverState; }
  void overState(TexturePtr value);
  const TexturePtr& disabledState() const { return mDisabledState; }
  void disabledState(TexturePtr value);
  bool useHandCursor() const { return mUseHandCursor; }
  void useHandCursor(bool value) { mUseHandCursor = value; }

  // The label waits for the text fields: the text and bounds are kept, the
  // font settings read their defaults.
  const std::string& text() const { return mText; }
  void text(const std::string& value) { mText = value; }
  foundation::geom::Rectangle textBounds() const { return mTextBounds; }
  void textBounds(const foundation::geom::Rectangle& value) { mTextBounds = value; }
  std::string fontName() const { return "Verdana"; }
  float fontSize() const { return 12; }
  std::string textHAlign() const { return "center"; }
  std::string textVAlign() const { return "center"; }
  std::uint32_t fontColor() const { return 0; }
  bool fontBold() const { return false; }
  std::uint32_t color() const { return 0; }
  void color(std::uint32_t) {}

  void readjustSize(bool resetTextBounds = true);
  void onTouch(events::Event* event);

  Sprite& contents() const { return *mContents; }
  Image& body() const { return *mBody; }

 private:
  void refreshState();
  void showTexture(const TexturePtr& texture);

  TexturePtr mUpState, mDownState, mOverState, mDisabledState;
  std::shared_ptr<Sprite> mContents;
  std::shared_ptr<Image> mBody;
  std::string mText;
  foundation::geom::Rectangle mTextBounds;
  foundation::geom::Rectangle mTriggerBounds;
  float mScaleWhenDown;
  float mScaleWhenOver = 1;
  float mAlphaWhenDown = 1;
  float mAlphaWhenDisabled;
  bool mUseHandCursor = true;
  bool mEnabled = true;
  std::string mState = "up";
};

}  // namespace lumen::display
