#pragma once
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class Exploder;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class BONUS;
class HORN_STONES;
}  // namespace vantrel::game::selector
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Horns: at the end of a move every horn of the active area swallows up to
// "count" bonus stones that have stood there for "move" horn turns, the
// cheapest effects first; a swallowed bonus is blown away silently, without
// its effect.
class HornController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  static selector::HORN_STONES* hornSelector();
  static selector::BONUS* bonusSelector();

  HornController();
  ~HornController() override;

  void cameraIsChanging() override;
  // A pending horn turn stays pending across the camera move.
  void cameraWasChanged() override {}

  virtual std::string createHornExplosions();
  // Recounts the horns of the board when forced or already active.
  virtual void updateHornCount(bool force = false);

  // The level's settings, bad numbers reported and read as 1.
  int hornMove() const;
  int hornCount() const;

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  Exploder* _exploder = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  StoneList _bonusStonesBeforeCameraMove;
  StoneList _hornStonesBeforeCameraMove;
  StoneList _horns;
  StoneList _bonus;
  bool _settingsChecked = false;
  int _move = 1;
  int _count = 1;
  void readSettings();
};

}  // namespace vantrel::game::controllers
