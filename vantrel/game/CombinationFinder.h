#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

class Combination;
class GameStone;

// Finds the matches around given stones.
class CombinationFinder : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // Every match around the stones, appended to `result`; returns it.
  virtual CombinationList& findAll(const StoneList& stones, bool filterSame, CombinationList& result) = 0;
};

}  // namespace vantrel::game
