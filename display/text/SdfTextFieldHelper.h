#pragma once

namespace lumen::text {

class SdfBitmapFont;
class TextField;

// Remembers the world scale x at which a text field was last seen, so that a
// distance-field font rewrites its edge parameters only when it changed.
class SdfTextFieldHelper {
 public:
  void setTarget(TextField* target);
  void update(SdfBitmapFont& font);
  float lastScale() const { return mLastScale; }

 private:
  TextField* mTarget = nullptr;
  float mLastScale = 0;
};

}  // namespace lumen::text
