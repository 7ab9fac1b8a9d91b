#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::misc::sort {

// Combinations by the priority of the bonus they would create, then the larger first.
class CombinationBonusesSort : public ISorter<std::shared_ptr<game::Combination>> {
 public:
  int compare(const std::shared_ptr<game::Combination>& a, const std::shared_ptr<game::Combination>& b) override;

 private:
  static int priorityOf(const game::Combination& combination);
};

}  // namespace vantrel::misc::sort
