#pragma once
#include <memory>

#include "display/display/Sprite.h"

namespace foundation::events {
class Event;
}
namespace lumen::display {
class Quad;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::windows::dialogManager {

// The wait screen above all dialogs: an animated label over a background
// that takes every touch while shown, dimmed or not.
class WaitLoader : public lumen::display::Sprite {
 public:
  static constexpr const char* LABEL_CLIP = "WaitLabelClass";
  static constexpr const char* LABEL_ANIMATION = "WaitLoader";
  static constexpr float EXTRA_SIZE = 256;
  static constexpr float DIM_ALPHA = 0.2f;

  WaitLoader();
  ~WaitLoader() override;

  virtual void createArmature();
  virtual void show(bool animation, bool background);
  virtual void hide();
  virtual void onResize();
  virtual void createBack();
  void dispose() override;

  bool disposed = false;
  lumen::display::Quad* background() const { return _background.get(); }
  // None when the common library has no wait label.
  loader::RigAnimationClip* label() const { return _waitScreenArmatureObj.get(); }

 public:
  void onResizeEvent(foundation::events::Event& event);

 protected:
  std::shared_ptr<lumen::display::Quad> _background;
  std::shared_ptr<loader::RigAnimationClip> _waitScreenArmatureObj;
  bool _listening = false;
};

}  // namespace vantrel::windows::dialogManager
