#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::timeline::actions::view {

// A column cell takes a hit: the damage effect plays and the cell is redrawn.
class ExplodeColumnViewAction : public BaseActionView {
 public:
  ExplodeColumnViewAction(GameCell* cell, int level);
  ~ExplodeColumnViewAction() override;

  void execute() override;

  GameCell* cell() const { return _cell; }
  int level() const { return _level; }

 private:
  GameCell* _cell;
  int _level;
};

}  // namespace vantrel::game::timeline::actions::view
