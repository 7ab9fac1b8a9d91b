#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// Puts the bonus a combination created onto the board when the combination
// explodes. The cell of the explosion's stone stays fall-locked meanwhile.
class CreateBonusAction : public BaseAction {
 public:
  // Seconds before the new bonus may match again.
  static constexpr float UNLOCK_DELAY = 0.2f;

  explicit CreateBonusAction(std::shared_ptr<Explosion> explosion);
  ~CreateBonusAction() override;

  void added() override;
  void execute() override;

 private:
  std::shared_ptr<Explosion> _explosion;
  // Owned by the board's table, which outlives the level's actions.
  GameCell* _cell = nullptr;
};

}  // namespace vantrel::game::timeline::actions
