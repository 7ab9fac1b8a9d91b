#pragma once
#include <memory>

#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game::selector::runeSelector {
class PriorityCell;
}

namespace vantrel::misc::sort {

// Rune drop cells highest priority first; ties drawn from the level's
// random stream.
class PriorityCellSorter : public ISorter<std::shared_ptr<game::selector::runeSelector::PriorityCell>> {
 public:
  explicit PriorityCellSorter(IRandomSource* random) : random_(random) {}
  int compare(const std::shared_ptr<game::selector::runeSelector::PriorityCell>& a,
              const std::shared_ptr<game::selector::runeSelector::PriorityCell>& b) override;

 private:
  IRandomSource* random_;
};

}  // namespace vantrel::misc::sort
