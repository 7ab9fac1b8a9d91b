/*
 * Declares the moves display command, whose injected parts are only pointed to, so forward
 * declarations are enough here.
 */
#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"

namespace vantrel::graphics {
class M3GameEvent;
}
namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::game::commands {

// Run on "updateMovesCount": the moves panel shows the moves left.
class UpdateMovesCountCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  UpdateMovesCountCommand();
  ~UpdateMovesCountCommand() override;

  void execute() override;

  // Not owned: the defaulted destructor leaves it alone. It stays null until injection sets it,
  // and execute() checks for that.
  ui::field::interfaces::IGameFieldUI* _gameFieldUi = nullptr;
  graphics::M3GameEvent* _event = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::commands
