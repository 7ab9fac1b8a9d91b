#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {

class LevelCounter;
namespace requirements {
class LevelRequirement;
}

// Whether the last move advanced a goal shown to the player: the counters
// of those goals are compared with their values when the move started.
class SuccessfulActionController : public foundation::Object {
 public:
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  SuccessfulActionController();
  ~SuccessfulActionController() override;

  virtual void destroy() {}
  virtual void startMove();
  virtual void endMove();
  // "water" counts only when it fell; any other goal when it changed. A key
  // that names no shown goal has no start value: false.
  virtual bool check(const std::string& key) const;
  virtual void setRequirements(const GoalList& goals);
  virtual bool success() const { return _success; }

  std::shared_ptr<LevelCounter> counter;

 private:
  INJECT_DECLARE();

  bool _success = false;
  // Whether a move started with a counter; then each shown goal's key and
  // counter as it stood (only these are read: no copy of the whole counter
  // at every move). A key that was not shown when the move started: false.
  bool _started = false;
  std::vector<std::pair<std::string, std::int32_t>> _startValues;
  std::vector<std::string> _uiRequirementList;
};

}  // namespace vantrel::game
