#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class SHUFFLE_STONES;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class ChestController;
class MirrorController;

// Re-deals the board when a cascade leaves no possible move. When even the
// new deal has none, the level ends with no moves left.
class ShuffleController : public foundation::Object, public timeline::ICycleEndController {
 public:
  static constexpr const char* SHUFFLE_ANALITICS = "shuffleAnalitics";
  static constexpr float SHUFFLE_DELAY = 0.1f;

  static selector::SHUFFLE_STONES* shuffleSelector();

  ShuffleController();
  ~ShuffleController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  virtual bool needToRefresh();
  virtual std::string refreshStones();

 private:
  INJECT_DECLARE();

  bool noPossibleMove() const;

  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCounter* _levelCounter = nullptr;
  GameField* _field = nullptr;
  MirrorController* _mirrorController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  ChestController* _chestController = nullptr;
};

}  // namespace vantrel::game::controllers
