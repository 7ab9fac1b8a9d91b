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

  // What the order compares, in turn; taken once per combination, sorting
  // keys gives the order compare gives.
  struct Key {
    bool super = false;
    int bonuses = 0;
    int length = 0;
  };
  static Key keyOf(const game::Combination& combination);
  static int compareKeys(const Key& a, const Key& b);

 private:
  static int bonusCount(const game::Combination& combination);
};

}  // namespace vantrel::misc::sort
