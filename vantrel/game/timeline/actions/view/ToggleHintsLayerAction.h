#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Shows or hides the move hints and idle animations; with resetHints the
// hint analysis starts afresh. The board view plays it.
class ToggleHintsLayerAction : public BaseActionView {
 public:
  ToggleHintsLayerAction(bool show, bool resetHints);
  ~ToggleHintsLayerAction() override;

  bool show() const { return _show; }
  bool resetHints() const { return _resetHints; }

 private:
  bool _show;
  bool _resetHints;
};

}  // namespace vantrel::game::timeline::actions::view
