#pragma once
#include "vantrel/game/BonusCollector.h"

namespace pollek::game {

// The title's bonus shapes: ice creams for long lines, diagonals for L
// corners, bombs only for T and cross shapes.
class PollekBonusCollector : public vantrel::game::BonusCollector {
 public:
  PollekBonusCollector();
  ~PollekBonusCollector() override;
  void setupEffectsCheckers() override;

 private:
  // The eight checkers, a previous board's list when the thread keeps one.
  void takeOwnList();
  // The list is only this class's checkers (so it may go to the next board).
  bool _ownList = false;
};

}  // namespace pollek::game
