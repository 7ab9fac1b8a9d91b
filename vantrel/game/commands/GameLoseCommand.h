#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/InjectDeclare.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::domain {
class M3User;
}
namespace vantrel::game {
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class StartBoostersController;
}
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::net {
class ApiConnector;
}
namespace vantrel::state {
class LevelState;
class StateManager;
}  // namespace vantrel::state
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::game::commands {

// Run on "changeState", once, when a level is lost for good: the failure
// goes to analytics, the hero plays the loss, the wait screen shows while
// the server hears of the level end, and its reply (or a failed call) opens
// the level-lost dialog through "loseCommandComplete".
class GameLoseCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  GameLoseCommand();
  ~GameLoseCommand() override;

  void execute() override;
  virtual void onLevelEndedLose(const foundation::Value& reply);

  LevelCounter* _counter = nullptr;
  LevelCompleteController* _lcController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<state::StateManager> _stateManager;
  std::shared_ptr<controllers::StartBoostersController> _startBoosters;
  std::shared_ptr<net::ApiConnector> _apiConnector;

 private:
  INJECT_DECLARE();

  std::shared_ptr<fuuu::FuuuChecker> _fuuuChecker;
  domain::M3User* _user = nullptr;
  std::shared_ptr<state::LevelState> _state;
};

}  // namespace vantrel::game::commands
