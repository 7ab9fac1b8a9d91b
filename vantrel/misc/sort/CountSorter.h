#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::shop {
class BillingItem;
}

namespace vantrel::misc::sort {

// Shop items by count; highest first when not ascending. A missing item compares 0.
class CountSorter : public ISorter<std::shared_ptr<shop::BillingItem>> {
 public:
  explicit CountSorter(bool ascending = true) : ascending_(ascending) {}
  int compare(const std::shared_ptr<shop::BillingItem>& a, const std::shared_ptr<shop::BillingItem>& b) override;

 private:
  bool ascending_;
};

}  // namespace vantrel::misc::sort
