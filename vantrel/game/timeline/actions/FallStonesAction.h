#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
namespace timeline {
class GameTimeline;
}
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

class FallStoneComplete;

// Each frame of a running cycle: the stones that make their next fall step
// are locked, and the end of their step is scheduled.
class FallStonesAction : public BaseAction {
 public:
  // The step ends this much before its view does, so that the next step can
  // be found in the frame in which the view ends.
  static constexpr float FALL_UNLOCK_ADVACE = 0.01f;

  FallStonesAction();
  ~FallStonesAction() override;

  void execute() override;

 private:
  // Locks the step's stones and files their views and step ends. Out of
  // line: most frames move no stone, and they save no registers for this.
  [[gnu::noinline]] void fileSteps(GameTimeline* timeline, const std::vector<std::shared_ptr<GameStone>>& stones);

  // The step end filed last, which the next stone may join; the raw pointer
  // is good while the weak one has not expired, or for as long as this step
  // lives where it was filed bare.
  std::weak_ptr<FallStoneComplete> _lastComplete;
  FallStoneComplete* _lastFiled = nullptr;
  bool _lastBare = false;
  bool lastWaits() const;
  // The step ends filed bare, made with the step (as many as a cascade
  // keeps waiting at once), and those not filed now.
  std::vector<std::unique_ptr<FallStoneComplete>> _bareEnds;
  std::vector<FallStoneComplete*> _spareBare;
};

}  // namespace vantrel::game::timeline::actions
