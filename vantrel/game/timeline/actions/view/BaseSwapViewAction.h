#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The swaps' pictures: stone views slide between cell centres on the
// display clock (a pooled move animator per view).
class BaseSwapViewAction : public BaseActionView {
 public:
  ~BaseSwapViewAction() override;

 protected:
  // False on a board without stone views (headless play).
  bool hasViews() const;
  foundation::geom::Point centreOf(const GameStone& stone) const;
  // The view jumps to `from` and slides to `to` (quadratic ease-out); a
  // duration of 0 puts it there at once. Nothing without a view.
  void moveStone(const GameStone& stone, const foundation::geom::Point& from, const foundation::geom::Point& to,
                 float duration);
  // There and back again (or on, to `back`), each leg taking `leg` seconds.
  void moveStoneTwice(const GameStone& stone, const foundation::geom::Point& from, const foundation::geom::Point& via,
                      const foundation::geom::Point& back, float leg, bool linear = false);
};

}  // namespace vantrel::game::timeline::actions::view
