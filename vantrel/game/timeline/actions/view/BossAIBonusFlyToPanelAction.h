#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// A combo point flies from a cell to the player's or the opponent's combo
// panel. The board view plays it.
class BossAIBonusFlyToPanelAction : public BaseActionView {
 public:
  BossAIBonusFlyToPanelAction(int x, int y, bool user);
  ~BossAIBonusFlyToPanelAction() override;

  int x() const { return _x; }
  int y() const { return _y; }
  bool user() const { return _user; }

 private:
  int _x;
  int _y;
  bool _user;
};

}  // namespace vantrel::game::timeline::actions::view
