#pragma once
#include <memory>

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::fuuu {

class FuuuLeftData;

// One near-miss check: whether its goals have only a little left, and what.
class IFuuu {
 public:
  virtual ~IFuuu() = default;
  virtual bool isFuuu() = 0;
  // Null when there is nothing to show.
  virtual std::shared_ptr<FuuuLeftData> left() = 0;
  virtual void add(std::shared_ptr<requirements::LevelRequirement> requirement) = 0;
};

}  // namespace vantrel::game::fuuu
