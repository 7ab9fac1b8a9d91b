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

namespace lumen::text {
class TextField;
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

  // The label is made on first need and needs a font registered under the
  // empty name (else the text field's "Bitmap font not registered: " error).
  std::string text() const;
  void text(const std::string& value);
  foundation::geom::Rectangle textBounds() const { return mTextBounds; }
  void textBounds(const foundation::geom::Rectangle& value);
  std::string fontName() const;
  void fontName(const std::string& value);
  float fontSize() const;
  void fontSize(float value);
  std::string textHAlign() const;
  void textHAlign(const std::string& value);
  std::string textVAlign() const;
  void textVAlign(const std::string& value);
  std::uint32_t fontColor() const { return 0; }
  void fontColor(std::uint32_t) { createTextField(); }
  bool fontBold() const { return false; }
  void fontBold(bool) { createTextField(); }
  std::uint32_t color() const { return 0; }
  void color(std::uint32_t) {}
  text::TextField* textField() const { return mTextField.get(); }

  void readjustSize(bool resetTextBounds = true);
  void onTouch(events::Event* event);

  Sprite& contents() const { return *mContents; }
  Image& body() const { return *mBody; }

 private:
  void refreshState();
  void createTextField();
  void fitTextField();
  void showTexture(const TexturePtr& texture);

  TexturePtr mUpState, mDownState, mOverState, mDisabledState;
  std::shared_ptr<Sprite> mContents;
  std::shared_ptr<Image> mBody;
  std::shared_ptr<text::TextField> mTextField;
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
