#pragma once
#include "vantrel/game/timeline/ActionsFactory.h"

namespace pollek::game {

// The level's action factory with the title's shuffle start.
class PollekActionsFactory : public vantrel::game::timeline::ActionsFactory {
 public:
  std::shared_ptr<vantrel::game::timeline::BaseAction> createShuffleStartAction(const StoneList& stones) override;
  // Once injected, with the level's set-up rather than in its moves: the
  // motion move's class is named and described, and the chests' landing
  // actions get their room.
  void prepareActions();
};

}  // namespace pollek::game
