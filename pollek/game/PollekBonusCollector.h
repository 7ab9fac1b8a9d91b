#pragma once
#include "vantrel/game/BonusCollector.h"

namespace pollek::game {

// The title's bonus shapes: ice creams for long lines, diagonals for L
// corners, bombs only for T and cross shapes.
class PollekBonusCollector : public vantrel::game::BonusCollector {
 public:
  PollekBonusCollector() { keepsGetBonus(typeid(PollekBonusCollector)); }
  ~PollekBonusCollector() override;
  void setupEffectsCheckers() override;

 private:
  // The list is only this class's checkers (so it may go to the next board).
  bool _ownList = false;
};

}  // namespace pollek::game
