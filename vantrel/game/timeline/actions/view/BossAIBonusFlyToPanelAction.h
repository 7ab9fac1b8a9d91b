#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// A combo point flies from the cell where it was won to the player's or the
// opponent's counter on the combo panel, which plays its combo animation
// when it lands. Nothing waits for it.
class BossAIBonusFlyToPanelAction : public BaseActionView {
 public:
  BossAIBonusFlyToPanelAction(int posX, int posY, bool userMarch);
  ~BossAIBonusFlyToPanelAction() override;

  // A panel without a counter for that side flies nothing and plays no sound.
  void execute() override;
  void onComplete();

  int x() const { return _posX; }
  int y() const { return _posY; }
  bool user() const { return _userMarch; }

 private:
  int _posX;
  int _posY;
  bool _userMarch;
};

}  // namespace vantrel::game::timeline::actions::view
