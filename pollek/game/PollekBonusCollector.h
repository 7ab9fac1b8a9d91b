#pragma once
#include "vantrel/game/BonusCollector.h"

namespace pollek::game {

// The title's bonus shapes: ice creams for long lines, diagonals for L
// corners, bombs only for T and cross shapes.
class PollekBonusCollector : public vantrel::game::BonusCollector {
 public:
  PollekBonusCollector() { keepsGetBonus(typeid(PollekBonusCollector)); }
  void setupEffectsCheckers() override;
};

}  // namespace pollek::game
