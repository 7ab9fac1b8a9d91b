#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class Explosion;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class DELAYED_EXPLOSION;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Bombs that wait before they go off ("dynamic" mechanics mode): at a
// cascade end every waiting bomb of the active field explodes, all of them
// together.
class DelayedExploderController : public foundation::Object, public timeline::ICycleEndController {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using ExplosionList = std::vector<std::shared_ptr<Explosion>>;

  // Seconds a marked bomb waits at least.
  static constexpr double DELAY_EXPLODE = 0.35;
  // The delay of a bomb that has waited long enough already.
  static constexpr float LATE_DELAY = 0.05f;

  DelayedExploderController();
  ~DelayedExploderController() override;

  virtual void initialise();

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  // True when some bomb was scheduled to explode.
  virtual bool explodeDelayed();
  // The selected bombs' explosions, into `explosions` (emptied first).
  virtual void explodeDelayedStones(ExplosionList& explosions);
  virtual std::shared_ptr<Explosion> explodeDelayedStone(GameStone& stone);

 private:
  INJECT_DECLARE();

  static selector::DELAYED_EXPLOSION* delayedExplodeStonesSelector();

  GameField* _field = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  FieldBuilderDO* _fieldBuilderDo = nullptr;
  StoneList _selectedStones;
  // explodeDelayed's list, kept for its room between cascade ends.
  ExplosionList _spareExplosions;
  bool _canExecute = false;
};

}  // namespace vantrel::game::controllers
