#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"
#include "vantrel/game/timeline/IGameStartMechanics.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::game {
class Exploder;
class Explosion;
class FieldTable;
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
class StoneEffect;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::game::selector::combinated {
class StartBoostersSelectors;
}
namespace vantrel::game::stonesComponents {
class StartBoosterData;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class CycleEndController;

// Places the start boosters the player chose ("makeSuper", "makeIceCream",
// "explodeSquare") once the level's first move for them is reached: at
// game start when that move is 0, else at the end of the cycle that reaches
// it. A pick that falls short places nothing and is retried at the next
// cycle end.
class StartBoostersController : public CycleStartEndMechanicBase, public timeline::IGameStartMechanics {
 public:
  using StonePtr = std::shared_ptr<GameStone>;
  using StoneList = std::vector<StonePtr>;
  using ExplosionList = std::vector<std::shared_ptr<Explosion>>;
  // Insertion-ordered: the order of the explosion lists follows it.
  using Picks = std::vector<std::pair<StonePtr, std::string>>;

  static const std::vector<std::string>& SELECT_QUEUE();
  static const std::vector<std::string>& COMBINATION_QUEUE();
  // Booster name to the session's level-start count at its last placement.
  static std::map<std::string, int>& USE_ATTEMPT();

  StartBoostersController();
  ~StartBoostersController() override;

  virtual void initialise();
  virtual void destroy();
  // None switches the boosters off.
  virtual void setupSource(const std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>& boosters);
  virtual bool checkMoves() const;
  bool doExecuteGameStart() override;
  void executeGameStartMechanic() override;
  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;
  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  virtual void completeSpawn();
  virtual void userMarchHandler(foundation::events::Event& event);
  virtual void applyStartBoostersHandler(foundation::events::Event& event);
  // True when the boosters were placed.
  virtual bool executeBoostersMechanic();
  virtual void selectBonusStones(const stonesComponents::StartBoosterData& data, StoneList& candidates, Picks& picks,
                                 const foundation::geom::Point& center);
  virtual void selectSquare(const stonesComponents::StartBoosterData& data, int count, Picks& picks);
  virtual foundation::geom::Point getCenterPoint();
  virtual StoneList& getNearStones(const GameStone& stone, StoneList& list);
  virtual ExplosionList createSpawnBoosterExplosions(const StoneList& stones, const StoneEffect* effect);
  virtual ExplosionList createSquareBusterExplosions(const StoneList& stones);
  virtual bool needKeyDestroy();
  virtual const std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>& boostersData() const { return _boostersData; }

  int needStones() const { return _needStones; }

  GameField* _field = nullptr;
  FieldTable* _fieldTable = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _levelCompleteController = nullptr;
  generators::RandomGenerator* _random = nullptr;
  LevelCounter* _counter = nullptr;
  CycleEndController* _cycleEnd = nullptr;
  inject::Injector* _injector = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  Exploder* _exploder = nullptr;
  core::controllers::motion::MotionController* _motionController = nullptr;

 protected:
  std::string internalExecuteCycleEndMechanic() override;

 private:
  INJECT_DECLARE();

  void listen(const char* type, bool on, void (StartBoostersController::*handler)(foundation::events::Event&));

  std::shared_ptr<selector::combinated::StartBoostersSelectors> _selectors;
  std::shared_ptr<selector::IStoneSelector> _stonesForDrop;
  foundation::Value _selectedBoosters;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> _boostersData;
  int _needStones = 0;
};

}  // namespace vantrel::game::controllers
