#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::shop {
class BillingItem;
}

namespace vantrel::misc::sort {

// Shop items by id; highest first when not ascending.
class BillingItemIdSorter : public ISorter<std::shared_ptr<shop::BillingItem>> {
 public:
  explicit BillingItemIdSorter(bool ascending = true) : ascending_(ascending) {}
  int compare(const std::shared_ptr<shop::BillingItem>& a, const std::shared_ptr<shop::BillingItem>& b) override;

 private:
  bool ascending_;
};

}  // namespace vantrel::misc::sort
