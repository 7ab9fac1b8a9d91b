#pragma once
#include <memory>

#include "vantrel/state/MainMenuState.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::loader {
class CoreLoader;
}

namespace pollek::states {

// The title's start screen: the preloader's background and its running
// animation behind the menu. The animation is taken over from the preloader
// once; a later visit makes its own.
class PollekMainMenuState : public vantrel::state::MainMenuState {
 public:
  static constexpr double ANIM_SCALE = 1.5;

  PollekMainMenuState();
  ~PollekMainMenuState() override;

  void initialize() override;
  void resize() override;
  void stop() override;
  void initUI() override;
  void initBack() override;
  virtual void resizeAnimation();
  virtual void getAnimationFromPreloader();

  lumen::display::DisplayObject* animation() const { return _animation.get(); }
  lumen::display::Sprite* menu() const { return _menu.get(); }
  lumen::display::Image* back() const { return _back.get(); }

  // Injected.
  std::shared_ptr<vantrel::loader::CoreLoader> _coreLoader;

 protected:
  std::shared_ptr<lumen::display::DisplayObject> _animation;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
