#pragma once
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace vantrel::game {
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::hero::state {
class StateDescription;
}
namespace vantrel::game::controllers {
class FlowerController;
class InkController;
class PosterController;
class WaterController;
}  // namespace vantrel::game::controllers
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::requirements {
class BossSettings;
class LevelRequirement;
}  // namespace vantrel::game::requirements
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::bossFight {

class BossBlockerData;
class BossFightController;

// The boss throws blockers every few player moves: announced one move
// ahead, cancelled when the player hurt the boss enough since, held back
// until a stone fits when none does.
class BossFightSpawnBlockers : public vantrel::game::controllers::CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using SelectorList = std::vector<std::shared_ptr<selector::IStoneSelector>>;
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  static const SelectorList& DEFAULT_SELECTORS();

  BossFightSpawnBlockers();
  ~BossFightSpawnBlockers() override;

  bool doExecuteCycleStart(int mode, int levelState) override;
  void cameraWasChanged() override;

  virtual void setup(std::shared_ptr<requirements::BossSettings> settings, std::string counterKey, int needCount);
  virtual void destroy();
  virtual void applyBoosterHandler(foundation::events::Event& event);
  virtual std::string cycleEnded();
  virtual bool checkGoal(GameStone& stone, const GoalList& active);
  virtual void updateBonusStones();
  // Cancels the pending throw when the boss lost enough health since the
  // announcement.
  virtual bool resetSpawn(bool cameraChanged);
  virtual std::shared_ptr<BossBlockerData> getBlockerData() const;
  // Lets the mechanics follow a stone the spawn action changed.
  virtual void updateManagers(GameStone& stone);

  // The boss's damage in whole per cent of its health; 0 for a boss without health.
  int damagePercent() const;
  const StoneList& selectedStones() const { return _selectedStones; }
  const std::shared_ptr<BossBlockerData>& blockerData() const { return _blockerData; }
  bool waitFreeStones() const { return _waitFreeStones; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  LevelCompleteController* _lCController = nullptr;
  vantrel::game::controllers::PosterController* _posterController = nullptr;
  vantrel::game::controllers::FlowerController* _flowerController = nullptr;
  vantrel::game::controllers::WaterController* _waterController = nullptr;
  vantrel::game::controllers::InkController* _inkController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  BossFightController* _bossFight = nullptr;

 private:
  INJECT_DECLARE();

  void chooseStones();
  void hero(const hero::state::StateDescription* state);
  void listen(bool on);

  std::shared_ptr<requirements::BossSettings> _bossSettings;
  std::string _counterKey;
  int _needCount = 0;
  std::shared_ptr<BossBlockerData> _blockerData;
  bool _applyBooster = false;
  int _lastPercents = 0;
  bool _waitFreeStones = false;
  bool _listening = false;
  StoneList _stones;
  StoneList _bonusStones;
  StoneList _selectedStones;
};

}  // namespace vantrel::game::core::controllers::bossFight
