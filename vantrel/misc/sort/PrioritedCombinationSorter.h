#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::misc::sort {

// Plain matches before bonus activations, then fewer bonus stones,
// then fewer stones.
class PrioritedCombinationSorter : public ISorter<std::shared_ptr<game::Combination>> {
 public:
  int compare(const std::shared_ptr<game::Combination>& a, const std::shared_ptr<game::Combination>& b) override;

 private:
  static int bonusCount(const game::Combination& combination);
};

}  // namespace vantrel::misc::sort
