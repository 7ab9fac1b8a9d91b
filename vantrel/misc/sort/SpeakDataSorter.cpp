/*
 * Orders speak data by ascending location; equal locations compare as 0, and both pointers must be
 * non-null.
 */
#include "vantrel/misc/sort/SpeakDataSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/domain/SpeakData.h"

namespace vantrel::misc::sort {

int SpeakDataSorter::compare(const std::shared_ptr<domain::SpeakData>& a, const std::shared_ptr<domain::SpeakData>& b) {
  return SortOrder::ascending(a->location, b->location);
}

}  // namespace vantrel::misc::sort
