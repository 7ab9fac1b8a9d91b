#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace foundation::events {
class Event;
}

namespace vantrel::game::unitTest::behaviorPatterns {
class BossAIHintManager;
}

namespace vantrel::game::timeline::actions {

// The opponent's move: its analysis runs, then the best move is played
// after at least 1 s from the analysis' start (0.06 s when sped up). When
// the analysis finds no move, the turn goes back to the player.
class BossAIMoveAction : public BaseAction {
 public:
  static constexpr float LEAST_ANALYSIS_TIME = 1.0f;
  static constexpr float SPEED_UP_DELAY = 0.06f;

  BossAIMoveAction();
  ~BossAIMoveAction() override;

  void execute() override;
  virtual void onCombinationFound(foundation::events::Event& event);
  virtual float getDelayStart() const;

  // Whether the opponent plays sped up: its settings ask for it in a test game.
  static bool speedUp(const ActionsFactory& factory);

 private:
  // Alive while the analysis runs.
  std::shared_ptr<BossAIMoveAction> _self;
  unitTest::behaviorPatterns::BossAIHintManager* _hints = nullptr;
};

}  // namespace vantrel::game::timeline::actions
