#pragma once
#include "vantrel/game/timeline/ActionsFactory.h"

namespace pollek::game {

// The level's action factory with the title's shuffle start.
class PollekActionsFactory : public vantrel::game::timeline::ActionsFactory {
 public:
  std::shared_ptr<vantrel::game::timeline::BaseAction> createShuffleStartAction(const StoneList& stones) override;
};

}  // namespace pollek::game
