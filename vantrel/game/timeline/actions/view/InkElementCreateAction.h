#pragma once
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::timeline::actions::view {

// Shows ink soaking into the stones of the cells.
class InkElementCreateAction : public BaseActionView {
 public:
  explicit InkElementCreateAction(std::vector<GameCell*> cells);
  ~InkElementCreateAction() override;
  // The ink element effect's duration in the effects configuration.
  void execute() override;
  float getDuration() const override;

  const std::vector<GameCell*>& cells() const { return _cells; }

 private:
  std::vector<GameCell*> _cells;
};

}  // namespace vantrel::game::timeline::actions::view
