#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/graphics/wrapperAnimators/ConveyorAnimator.h"
#include "vantrel/graphics/wrapperAnimators/IWrapperAnimator.h"

namespace vantrel::game {
class GameField;
}
namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// One belt's move on screen: a ConveyorAnimator per belt cell, driven
// together by a tween of `progress`. The model reserves getTotalTime for
// the move; the tween runs getTime; both measure the same path.
class ContainerConveyorAnimator : public foundation::Object, public IWrapperAnimator {
 public:
  using Conveyor = ConveyorAnimator::Conveyor;
  // Seconds per unit of path.
  static constexpr double TIME = 0.007;

  ContainerConveyorAnimator(std::shared_ptr<Conveyor> conveyor,
                            std::shared_ptr<ConveyorAnimator::LockedViews> clonedViews);
  ~ContainerConveyorAnimator() override;
  // At a board's set-up: spare belt lists with room for a whole board's
  // cells, so a level's first belt moves take them.
  static void keepRoom();

  virtual double progress() const { return _progress; }
  virtual void progress(double value);
  void finish() override {}
  // After the board's layers are set: one animator per belt cell.
  virtual void initialise();
  virtual double getTime() const;
  // Puts the views back, carries cell mirrors along, releases the paths and
  // redraws the moved stones' cells.
  virtual void complete();
  virtual void processAnimations();
  static double getTotalTime(const Conveyor& conveyor);

  const std::vector<std::shared_ptr<ConveyorAnimator>>& animators() const { return _animators; }

  // Set by whoever builds the animator, before initialise.
  FieldWrapper* fieldWrapper = nullptr;
  layers::SpecialDropLayer* specialDropLayer = nullptr;
  layers::StoneLayer* stoneLayer = nullptr;
  layers::CellsLayer* cellsLayer = nullptr;
  game::GameField* field = nullptr;
  // A cell whose stone has no view, on a board with no conveyor layers, has
  // nothing to carry: its animator would only walk the path. When set, such
  // a cell gets none (animators() then lists the others only).
  bool leaveBare = false;

 private:
  std::shared_ptr<ConveyorAnimator::LockedViews> _clonedViews;
  double _progress = 0;
  std::shared_ptr<Conveyor> _conveyor;
  std::vector<std::shared_ptr<ConveyorAnimator>> _animators;
  // The animators not yet idle, in the same order (an idle one stays so).
  std::vector<ConveyorAnimator*> _busy;
  std::vector<std::shared_ptr<game::GameStone>> _stonesToUpdate;
  // The first moved cell's path length, which the tween runs for.
  double _distance = 0;
  bool _measured = false;
  bool _completed = false;
};

}  // namespace vantrel::graphics::wrapperAnimators
