#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/IGameStartMechanics.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// When play starts: ready matches explode in a game-start cycle; a board
// that neither has any nor asks to fall at start keeps falling locked until
// the first explosion.
class FallStonesOnStartController : public foundation::Object, public timeline::IGameStartMechanics {
 public:
  static constexpr int GAME_START_MODE = 3;

  FallStonesOnStartController();
  ~FallStonesOnStartController() override;

  bool doExecuteGameStart() override { return true; }
  void executeGameStartMechanic() override;

 private:
  INJECT_DECLARE();

  timeline::GameTimeline* _timeline = nullptr;
  FieldBuilderDO* _fieldBuilderDO = nullptr;
  AbstractStonePathfinder* _fallController = nullptr;
  GameField* _field = nullptr;
};

}  // namespace vantrel::game::controllers
