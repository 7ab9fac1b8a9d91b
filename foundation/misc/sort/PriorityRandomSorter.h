#pragma once
#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/PrioritySortItem.h"

namespace vantrel::misc::sort {

// A weighted random order: of two items, a goes first with the chance of
// its priority's share of the two. Equal priorities give 0 without a draw.
class PriorityRandomSorter : public ISorter<PrioritySortItem> {
 public:
  explicit PriorityRandomSorter(IRandomSource* random) : random_(random) {}
  int compare(const PrioritySortItem& a, const PrioritySortItem& b) override;

 private:
  IRandomSource* random_;
};

}  // namespace vantrel::misc::sort
