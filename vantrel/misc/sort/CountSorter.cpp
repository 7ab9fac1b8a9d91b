/*
 * Compares shop items by count in the direction fixed at construction, testing for null before
 * either count is read.
 */
#include "vantrel/misc/sort/CountSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/shop/BillingItem.h"

namespace vantrel::misc::sort {

int CountSorter::compare(const std::shared_ptr<shop::BillingItem>& a, const std::shared_ptr<shop::BillingItem>& b) {
  if (!a || !b) return 0;
  return ascending_ ? SortOrder::ascending(a->count(), b->count()) : SortOrder::descending(a->count(), b->count());
}

}  // namespace vantrel::misc::sort
