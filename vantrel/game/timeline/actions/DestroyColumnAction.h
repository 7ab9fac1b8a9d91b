#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// A column whose health is gone falls: its cells empty at once, the other
// cells' stones leave the board as children of the last hit's explosion.
class DestroyColumnAction : public BaseAction {
 public:
  static constexpr const char* COLUMN_DESTROY = "column_destroy";
  static constexpr const char* COLUMN_GOAL = "column";

  DestroyColumnAction(GameCell* cell, std::shared_ptr<Explosion> explosion);
  ~DestroyColumnAction() override;

  void execute() override;

 private:
  GameCell* _cell;
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions
