#pragma once

namespace vantrel::game {
class StoneType;
}

namespace vantrel::game::stoneGenerators {

// A kind and level the neighbour filter keeps away from a cell.
class StoneGeneratorFilterType {
 public:
  StoneGeneratorFilterType(const StoneType* stoneType, int level) : stoneType(stoneType), level(level) {}

  const StoneType* stoneType;
  int level;
};

}  // namespace vantrel::game::stoneGenerators
