#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

namespace requirements {
class LevelRequirement;
}

// Whether the last move advanced a goal of the level.
class SuccessfulActionController : public foundation::Object {
 public:
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  ~SuccessfulActionController() override;

  virtual void setRequirements(const GoalList& /*goals*/) {}
  virtual void startMove() {}
  virtual void endMove() {}
  virtual bool success() const { return false; }
};

}  // namespace vantrel::game
