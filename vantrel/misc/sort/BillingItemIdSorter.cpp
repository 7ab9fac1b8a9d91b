/*
 * Orders shop items by id in the direction fixed at construction; both pointers are dereferenced,
 * so neither may be null.
 */
#include "vantrel/misc/sort/BillingItemIdSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/shop/BillingItem.h"

namespace vantrel::misc::sort {

int BillingItemIdSorter::compare(const std::shared_ptr<shop::BillingItem>& a,
                                 const std::shared_ptr<shop::BillingItem>& b) {
  return ascending_ ? SortOrder::ascending(a->id(), b->id()) : SortOrder::descending(a->id(), b->id());
}

}  // namespace vantrel::misc::sort
