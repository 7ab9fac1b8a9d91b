#pragma once
#include <vector>

namespace lumen::display {
class DisplayObject;
}

namespace lumen::core {

// Collects the text fields met while a batching container is numbered, so
// that they draw after every other renderer of its subtree.
class RenderSupport {
 public:
  RenderSupport();
  ~RenderSupport();
  static RenderSupport* instance();

  void startTextBatch() { isTextBatch = true; }
  void batchTextBatch(display::DisplayObject* textField) { mTextFields.push_back(textField); }
  void endTextBatch();

  bool isTextBatch = false;

 private:
  std::vector<display::DisplayObject*> mTextFields;
};

}  // namespace lumen::core
