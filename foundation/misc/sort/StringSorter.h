#pragma once
#include "foundation/Value.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::misc::sort {

// Values by their text, compared code unit by code unit.
class StringSorter : public ISorter<foundation::Value> {
 public:
  int compare(const foundation::Value& a, const foundation::Value& b) override;
};

}  // namespace vantrel::misc::sort
