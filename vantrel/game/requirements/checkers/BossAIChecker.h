#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game {
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ChestController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}

namespace vantrel::game::requirements::checkers {

// The opponent's goals, judged against the opponent's counter through the
// level-complete controller; the counter it is given is not used.
class BossAIChecker : public foundation::Object, public IRequirementChecker {
 public:
  // Goal types that leave the player a way on once the opponent is done.
  static const std::map<std::string, bool, std::less<>> MAY_CONTINUE_REQUIREMENTS;

  BossAIChecker();
  ~BossAIChecker() override;

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool resetKeepsNothing() const override;

  virtual bool mayContinue(const LevelRequirement& bossReq);

 private:
  LevelCounter* opponentCounter() const;

  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  LevelCompleteController* _lCController = nullptr;
  LevelCounter* _counter = nullptr;
  controllers::ChestController* _chestController = nullptr;

  INJECT_DECLARE();
};

}  // namespace vantrel::game::requirements::checkers
