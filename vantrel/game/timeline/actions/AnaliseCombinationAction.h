#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
}
namespace vantrel::game::unitTest {
class CloneGameBuilder;
}

namespace vantrel::game::timeline::actions {

// Plays one candidate move on the headless copy of the board; while it
// waits it holds the move cycle like every model action.
class AnaliseCombinationAction : public BaseAction {
 public:
  // The builder is a back reference; the hints manager that schedules the
  // action keeps it alive.
  AnaliseCombinationAction(std::shared_ptr<Combination> combination, unitTest::CloneGameBuilder* cloneGameBulder);
  ~AnaliseCombinationAction() override;

  void execute() override;
  // An analysis that stops leaves its candidate behind on the timeline; the
  // next analysis may have started by the time it runs, and the candidate's
  // stones may be gone. Cancelled, it plays nothing.
  void cancel() { _cloneGameBulder = nullptr; }

 private:
  std::shared_ptr<Combination> _combination;
  unitTest::CloneGameBuilder* _cloneGameBulder;
};

}  // namespace vantrel::game::timeline::actions
