#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Shows or hides the glow along the board's edges.
class FieldGlowAction : public BaseActionView {
 public:
  explicit FieldGlowAction(bool show);
  ~FieldGlowAction() override;

  void execute() override;

  bool show() const { return _show; }

 private:
  bool _show;
};

}  // namespace vantrel::game::timeline::actions::view
