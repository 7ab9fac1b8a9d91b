#pragma once
#include <memory>

#include "foundation/Callback.h"
#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The swaps' pictures: stone views slide between cell centres on the
// display clock (a pooled move animator per view). Their length is
// getDurration; getDuration stays 0, so nothing mistakes a swap picture for
// a step to wait for by the base's measure.
class BaseSwapViewAction : public BaseActionView {
 public:
  ~BaseSwapViewAction() override;

  // Seconds the swap picture takes; the swap schedules what follows by it.
  virtual float getDurration() const { return 0; }
  // The view jumps to `from` and slides to `to` (quadratic ease-out),
  // finishing whatever moved it before; a duration of 0 puts it there at
  // once. Nothing, and no callback, for a stone without a view.
  virtual void moveStone(const GameStone& stone, const foundation::geom::Point& from,
                         const foundation::geom::Point& to, float duration,
                         foundation::Callback<void()> onComplete = nullptr);

 protected:
  // False on a board without stone views (headless play).
  bool hasViews() const;
  foundation::geom::Point centreOf(const GameStone& stone) const;
  // There and on to `back`, each leg taking `leg` seconds. The second leg
  // belongs to the same animator, so whatever takes the view over between
  // the legs ends both and leaves the view on its cell; `atSecondLeg` runs
  // as the second leg starts.
  void moveStoneTwice(const GameStone& stone, const foundation::geom::Point& from, const foundation::geom::Point& via,
                      const foundation::geom::Point& back, float leg, bool linear = false,
                      void (*atSecondLeg)() = nullptr);
};

}  // namespace vantrel::game::timeline::actions::view
