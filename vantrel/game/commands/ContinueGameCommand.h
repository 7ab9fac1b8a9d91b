#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::game {
class ScoreController;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::commands {

// Run on "continueGame": play goes on after the player took more moves.
// The combo starts afresh, the colour and climber cells come back, and the
// board unlocks unless a cycle still runs (its end unlocks it).
class ContinueGameCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  ContinueGameCommand();
  ~ContinueGameCommand() override;

  void execute() override;

  timeline::GameTimeline* _timeLine = nullptr;
  std::shared_ptr<ScoreController> _scoreController;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::commands
