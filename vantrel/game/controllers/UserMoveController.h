#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleStartController.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::graphics {
class M3GameEvent;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}

namespace vantrel::game::controllers {

// Counts the player's moves: one per player move made while the level is
// played.
class UserMoveController : public foundation::Object, public timeline::ICycleStartController {
 public:
  static constexpr const char* UPDATE_MOVES_COUNT = "updateMovesCount";

  UserMoveController();
  ~UserMoveController() override;

  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;

 private:
  INJECT_DECLARE();

  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCounter* _counter = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  // Made once and sent again at every move.
  std::unique_ptr<graphics::M3GameEvent> _movesEvent;
};

}  // namespace vantrel::game::controllers
