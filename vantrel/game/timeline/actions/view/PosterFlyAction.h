#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::game::data {
class Poster;
}

namespace vantrel::game::timeline::actions::view {

// A collected poster flies from its place on the board to the goal panel
// (or the opponent's or boss's panel), and the panel's counter drops by one
// when it lands. The flight is this action's own; nothing waits for it.
class PosterFlyAction : public BaseActionView {
 public:
  // The flying poster fades this long after the action ran.
  static constexpr float DELAY_HIDE_FLYING_POSTER = 1.95f;
  static constexpr float FLIGHT_DELAY = 1;
  static constexpr float FLIGHT_TIME = 1;
  static constexpr float HIDE_TIME = 0.2f;
  static constexpr float FINAL_SCALE = 0.2f;

  explicit PosterFlyAction(std::shared_ptr<data::Poster> poster);
  ~PosterFlyAction() override;

  void execute() override;
  // Two tweens started at once: the flight to the target and, later, the
  // fade into it, whose end lands the poster.
  void createTween(const foundation::geom::Point& target, float finalScale);
  // The landing: the counter drops, then the panel blinks (a boss panel
  // takes damage instead).
  void posterToPanelCompleteAndBlink(const foundation::geom::Point& target);
  void posterToPanelComplete();
  void disposeEffect();

  const std::shared_ptr<data::Poster>& poster() const { return _poster; }
  lumen::display::DisplayObject* posterEffect() const { return _posterEffect.get(); }
  bool player() const { return _player; }

 private:
  bool levelGone() const;

  std::shared_ptr<data::Poster> _poster;
  bool _player = false;
  std::shared_ptr<lumen::display::DisplayObject> _posterEffect;
  // The landing may come after the level has ended.
  std::weak_ptr<foundation::Object> _level;
  bool _onBoard = false;
};

}  // namespace vantrel::game::timeline::actions::view
