#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/BonusSwapAction.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::graphics {
class StoneWrapper;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::game::timeline::actions {

// The title's character carries out the swap booster: a clip flies in, picks
// up the view on the right cell, then the one on the left, swaps at the
// midpoint and drops both, which fly on arcs to their stones' new cells.
// The model swaps at once and ends the swap SWAP_TIME later, as the plain
// booster does (with or without a view); the picture only presents it, so
// its steps are shortened to land both views before that time, whatever the
// window size or the clip's lengths.
class PersonageBunusSwapAction : public BonusSwapAction {
 public:
  using Callback = std::function<void()>;
  using Point = foundation::geom::Point;

  static constexpr const char* PAUSE_RIGHT = "PauseRight";
  static constexpr const char* RIGHT = "Right";
  static constexpr const char* PAUSE_LEFT = "PauseLeft";
  static constexpr const char* LEFT = "Left";
  static constexpr const char* PAUSE_CENTER = "PauseCenter";
  static constexpr const char* SWAP = "Swap";
  static constexpr const char* END = "End";
  static constexpr float SPEED = 0.0013f;
  static constexpr float SPEED_FLY = 0.0025f;
  static constexpr float ANGEL = static_cast<float>(3.14159265358979323846 * 0.32);
  static constexpr const char* SKELETON = "BoosterSwap";
  // Both views are down this long before the model's end of the swap.
  static constexpr float LANDING_MARGIN = 0.1f;

  PersonageBunusSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~PersonageBunusSwapAction() override;

  // The picture (a view action) and the model's end of the swap.
  void makeAnimation() override;
  // The character's sequence; the callback runs once, when both views have landed.
  virtual void makeAnimation(Callback callback);
  virtual void updateParametres();
  virtual void startRight();
  virtual void pauseLeft();
  virtual void startLeft();
  virtual void pauseCenter();
  virtual void swapEffect();
  virtual void startEnd();
  virtual void completeAnimation();
  virtual void destroy();
  virtual void wrapperToEffectLayer(graphics::StoneWrapper* wrapper, const std::string& boneName);
  // Seconds of the view's arc to target, bending above the higher of it and other.
  virtual float bazierAnimate(graphics::StoneWrapper* wrapper, const Point& target, const Point& other);
  virtual float getTime(const Point& from, const Point& to) const;
  virtual Point localPoint(const Point& cellsLayerPoint) const;
  virtual Point getStartPoint() const;

  // The share of their own lengths the steps before the drop are played at.
  float timeScale() const { return _timeScale; }
  // Seconds from the start to the landing of the second view.
  float landingTime() const { return _landingTime; }
  loader::RigAnimationClip* clip() const { return _clip.get(); }
  // Known from updateParametres on; the model's pair keeps its own order,
  // which the explosions read.
  const std::shared_ptr<GameStone>& rightStone() const { return _right ? _right : _stone2; }
  const std::shared_ptr<GameStone>& leftStone() const { return _left ? _left : _stone1; }

 private:
  float animationLength(const std::string& name) const;
  void play(const std::string& name);
  void flyClip(const Point& to, float seconds, float delay, Callback then);
  void after(float seconds, Callback then);
  // The level was left while the picture played: its views are gone.
  bool levelGone() const;

  lumen::display::DisplayObjectContainer* _conteiner = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _clip;
  Callback _callback;
  Point _pointStart, _pointRigth, _pointLeft, _pointCenter, _pointEnd;
  std::shared_ptr<GameStone> _right, _left;
  // The cell centres in the board's coordinates, where the views land.
  Point _rightCentre, _leftCentre;
  graphics::StoneWrapper* _wrapper1 = nullptr;
  graphics::StoneWrapper* _wrapper2 = nullptr;
  std::shared_ptr<graphics::wrapperAnimators::BezierAnimator> _arc1, _arc2;
  float _timeScale = 1;
  float _elapsed = 0;
  float _landingTime = 0;
  bool _completed = false;
  std::weak_ptr<foundation::Object> _levelView;
};

}  // namespace vantrel::game::timeline::actions
