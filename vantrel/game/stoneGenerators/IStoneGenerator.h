#pragma once

namespace vantrel::game::stoneGenerators {

// A source of new stones of the level.
class IStoneGenerator {
 public:
  virtual ~IStoneGenerator() = default;
  virtual void dispose() = 0;
  virtual void reset() = 0;
};

}  // namespace vantrel::game::stoneGenerators
