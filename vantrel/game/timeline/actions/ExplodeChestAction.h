#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// A chest was hit down to level 0: it is locked and glows until it opens.
class ExplodeChestAction : public BaseAction {
 public:
  explicit ExplodeChestAction(std::shared_ptr<GameStone> chest);
  ~ExplodeChestAction() override;

  void added() override;
  void execute() override;

  const std::shared_ptr<GameStone>& chest() const { return _chest; }

 private:
  std::shared_ptr<GameStone> _chest;
  bool _added = false;
};

}  // namespace vantrel::game::timeline::actions
