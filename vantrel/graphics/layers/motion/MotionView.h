#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/Callback.h"

namespace vantrel::game {
class Direction;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers::motion {

// A special cell of a motion line (finish, portal entrance or exit): a
// sprite around one pooled effect clip, the idle clip or an effect's.
class MotionView : public lumen::display::Sprite {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;
  using Done = foundation::Callback<void()>;

  // A view of one of the family's classes by its short name, or null.
  static std::shared_ptr<MotionView> create(const std::string& className);
  // "effect_motion_1" to "effect_motion_5" give "_1" to "_5"; others "".
  static std::string typePostfixOf(std::string_view effectName);

  MotionView();
  ~MotionView() override;

  virtual void initialise() {}
  // Takes the clip from the effects pool (it plays at once) as the bottom
  // child; onComplete runs 0.05 s before the clip ends. The clip's length.
  virtual float createView(const std::string& id, bool loop = true, Done onComplete = {});
  virtual void updateView() {}
  virtual void removeView();
  virtual float explode() { return 0; }
  virtual float portalEffect() { return 0; }
  virtual float finishEffect(const game::Direction* /*direction*/) { return 0; }
  virtual void updateEffect(std::string_view effectName);
  virtual void setLevel(int value) { _level = value; }
  virtual void setPivot(const game::Direction* direction) { _pivot = direction; }
  void dispose() override;

  pools::EffectAnimation* clip() const { return _view.get(); }
  int level() const { return _level; }
  const game::Direction* pivot() const { return _pivot; }
  const std::string& typePostfix() const { return _typePostfix; }

  int posX = -1;
  int posY = -1;

 protected:
  Done updateViewCall() { return Done(this, &MotionView::callUpdateView); }
  // Moves the view half a cell towards its pivot.
  void moveToPivot();

  ClipPtr _view;
  int _level = 0;
  const game::Direction* _pivot = nullptr;
  std::string _typePostfix;

 private:
  void callUpdateView() { updateView(); }
  bool _disposed = false;
};

}  // namespace vantrel::graphics::layers::motion
