/*
 * Compares two values by their texts in ascending order, so "10" comes before "9".
 */
#include "foundation/misc/sort/StringSorter.h"

#include "foundation/misc/sort/SortOrder.h"

namespace vantrel::misc::sort {

int StringSorter::compare(const foundation::Value& a, const foundation::Value& b) {
  return SortOrder::ascending(a.toString(), b.toString());
}

}  // namespace vantrel::misc::sort
