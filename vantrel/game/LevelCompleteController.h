#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameField;
class LevelCounter;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game {

// Goals and level status, as the board asks for them.
class LevelCompleteController : public foundation::Object {
 public:
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  LevelCompleteController();
  // The level's goals and its board (a back reference).
  LevelCompleteController(GoalList requirements, GameField* field);
  ~LevelCompleteController() override;

  // 0 playing (also while locked for the cycle or in the tutorial), 1 won,
  // -1 lost (also when the opponent won and the player may go on), -2 no
  // moves left, -3 the opponent won for good, 3 a chest is still awaited.
  virtual int getStatus() { return 0; }
  virtual void resetCheckers() {}
  // The goal judged against the given counter (the opponent's on boss levels).
  virtual bool checkRequirementComplete(requirements::LevelRequirement& /*requirement*/, LevelCounter* /*levelCounter*/,
                                        bool /*forModeTrigger*/) {
    return false;
  }
  // Null counter: the level's own.
  virtual double getRequirementProgress(requirements::LevelRequirement& /*requirement*/, LevelCounter* /*counter*/) {
    return 0;
  }
  // The goal of that type for the player (true) or the opponent; null when none.
  virtual std::shared_ptr<requirements::LevelRequirement> getRequirmentByType(const std::string& /*type*/,
                                                                             bool /*isPlayer*/) {
    return nullptr;
  }
  virtual bool isRequirementComplete(requirements::LevelRequirement& /*requirement*/) { return false; }
  // A goal of that type (and of that subtype or stone, when one is given).
  virtual bool hasRequirment(const std::string& /*requirementType*/,
                             const std::optional<std::string>& /*subType*/ = std::nullopt) {
    return false;
  }

 protected:
  GoalList _requirements;
  GameField* _field = nullptr;
};

}  // namespace vantrel::game
