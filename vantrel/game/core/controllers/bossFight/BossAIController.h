#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::configurations {
class IGameConstants;
}
namespace vantrel::game {
class Explosion;
class GameField;
class LevelCompleteController;
class LevelCounter;
class StoneEffect;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ChestController;
}
namespace vantrel::game::requirements {
class BossSettings;
class LevelRequirement;
}  // namespace vantrel::game::requirements
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::bossFight {

class BossFightSpawnBlockers;

// The computer opponent's turns: after every cascade it decides whether the
// player moves again, gets the stack bonus or hands over, and back. What a
// side collects counts for that side only: the opponent's progress moves
// from the level counter onto its own counter.
class BossAIController : public vantrel::game::controllers::CycleStartEndMechanicBase {
 public:
  using GoalPtr = std::shared_ptr<requirements::LevelRequirement>;
  using GoalList = std::vector<GoalPtr>;
  using EffectSet = std::unordered_map<const StoneEffect*, bool>;

  static constexpr int MAX_MOVES_AI = 3;
  static constexpr int MIN_MOVES_USER = 3;
  static constexpr int MAX_MOVES_USER = 3;
  static constexpr const char* LOCK_FLAG = "BOSS_AI";
  static constexpr const char* BOSS_AI_COUNT_CHANGE = "bossAiCountChange";
  static bool isNotProgressRequirement(std::string_view type);

  BossAIController();
  ~BossAIController() override;

  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;
  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  // An armed turn step stays armed across a camera move.
  void cameraWasChanged() override {}

  virtual void init();
  virtual void update();
  virtual void bossDamage(Explosion* explosion);
  virtual bool checkExplosion(const Explosion& explosion) const;
  virtual bool checkCountEplosion(const Explosion& explosion) const;
  virtual void userMarchAction();
  virtual void bonusCreated(int x, int y);
  virtual void returnToUserControl();
  virtual bool bossQueue() const;
  virtual bool availableBossMove() const;
  virtual void updateDamage(bool afterExplosion = false);
  virtual bool addToBossCounter(const requirements::LevelRequirement* rb, const requirements::LevelRequirement* ru) const;
  virtual void updateCopy();
  virtual void resetBonuses();
  virtual requirements::LevelRequirement* goalCounterKey(std::string_view key, const GoalList& goals) const;
  virtual GoalList filterRequirements(const GoalList& goals) const;
  virtual int getTotal(const GoalList& goals) const;
  virtual bool isBossCounter(const requirements::LevelRequirement& goal) const;
  virtual bool isUserCounter(const requirements::LevelRequirement& goal) const;
  // The bonus stack, shown as combo points.
  virtual void count(int value);
  // Seconds the turn banner shows: 1.5, or 0.3 when sped up.
  virtual float getTurnTime() const;
  // The motion effects of the side whose turn it is; null off opponent levels.
  virtual const EffectSet* currentMotionEffects() const;
  virtual EffectSet getMotionEffects(const GoalList& goals) const;
  // The opponent's boss settings (speedUp, its goals); null without an opponent.
  virtual requirements::BossSettings* bossSettings() const { return _bossSettings.get(); }
  virtual requirements::LevelRequirement* boss() const { return _boss.get(); }
  virtual int count() const;
  // True on levels with a computer opponent.
  virtual bool isBossLevel() const { return _boss != nullptr; }
  virtual int userCount() const;
  virtual int bossCount() const;
  virtual int userTotal() const;
  virtual int bossTotal() const;
  // The opponent's own counters; null without an opponent.
  virtual std::shared_ptr<LevelCounter> bossCounter() const { return _bossCounter; }
  // The player's goals on a computer-opponent level.
  virtual const GoalList& userReq() const { return _userReq; }
  virtual const GoalList& bossReq() const;
  virtual requirements::LevelRequirement* currentRequirement() const;
  virtual int getCurrent(const GoalList& goals, LevelCounter* counter) const;

  bool userMarch() const { return _userMarch; }
  bool createdBonus() const { return _createdBonus; }
  bool speedUp() const { return _speedUp; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;

  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _lCController = nullptr;
  LevelCounter* _counter = nullptr;
  BossFightSpawnBlockers* _spawner = nullptr;
  GameField* _field = nullptr;
  configurations::IGameConstants* _gameConstants = nullptr;
  vantrel::game::controllers::ChestController* _chestController = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;

  GoalPtr _boss;
  std::shared_ptr<requirements::BossSettings> _bossSettings;
  int _levelStatus = 0;
  bool _userMarch = false;
  bool _createdBonus = false;
  bool _speedUp = false;
  GoalList _userReq;
  std::shared_ptr<LevelCounter> _bossCounter;
  std::shared_ptr<LevelCounter> _copyCounter;
  // The counters that moved since the copy (scratch of updateDamage).
  std::vector<std::pair<std::string, std::int32_t>> _moved;
  EffectSet _motionBoss;
  EffectSet _motionUser;

 private:
  INJECT_DECLARE();

  bool player() const;
  void schedule(std::shared_ptr<foundation::Object> action, float delay);
  void changeHeroes(const char* to);
};

}  // namespace vantrel::game::core::controllers::bossFight
