#pragma once

namespace vantrel::game::stoneGenerators {

class StoneGeneratorItem;

// Decides which items of a generator group belong to one of its sub-groups.
class IGeneratorFilter {
 public:
  virtual ~IGeneratorFilter() = default;
  virtual bool check(StoneGeneratorItem& item) = 0;
};

}  // namespace vantrel::game::stoneGenerators
