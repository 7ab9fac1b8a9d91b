#pragma once
#include <memory>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::ui::constructor::elements {
class UIElement;
}

namespace vantrel::ui::field::lumenImp {

class GameFieldUI;

// Slides the board screen's panels in from, or out to, the screen edge each
// is anchored to, and sends "complete" once a slide has had its time. A
// concrete animator lists the panels of its screen.
class GameFieldUIAnimator : public foundation::events::EventDispatcher {
 public:
  static constexpr float ANIMATION_LENGTH = 0.8f;
  static constexpr int SHOWED = 1;
  static constexpr int HIDED = -1;
  // How far a panel slides, in its parent's units.
  static constexpr double OFFSET = 300;

  explicit GameFieldUIAnimator(GameFieldUI* ui);
  ~GameFieldUIAnimator() override;

  virtual void initialise();
  // The panels to slide, in order; entries may be none.
  virtual std::vector<std::shared_ptr<lumen::display::DisplayObject>> getObjectsToAnimate();
  virtual void killAnimations();
  virtual void playShowAnimation();
  virtual void playHideAnimation();
  virtual void dispatchCompleteEvent();
  // Puts obj back on its template place, offsets it by `from` and slides it
  // to `to` away from its edge; none, or an element without a template layer,
  // stays as it is.
  virtual void animate(constructor::elements::UIElement* obj, double from, double to);

  bool inited = false;
  int current() const { return _current; }
  const std::vector<std::shared_ptr<lumen::display::DisplayObject>>& animated() const { return _animate; }

 protected:
  std::vector<std::shared_ptr<lumen::display::DisplayObject>> _animate;
  int _current = 0;
  GameFieldUI* _ui;

 private:
  void slideAll(double from, double to);
};

}  // namespace vantrel::ui::field::lumenImp
