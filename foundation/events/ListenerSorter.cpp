/*
 * Compares two listener records, a negative result placing a first; null pointers and cleared
 * callbacks are settled before priority and id are read.
 */
#include "foundation/events/ListenerSorter.h"

namespace foundation::events {

int ListenerSorter::compare(const std::shared_ptr<Listener>& a, const std::shared_ptr<Listener>& b) {
  if (!a || !b) return !a && !b ? 0 : (!a ? -1 : 1);
  bool ca = static_cast<bool>(a->mListner), cb = static_cast<bool>(b->mListner);
  if (!ca || !cb) {
    if (!ca && !cb) return 0;
    return !ca ? -1 : 1;
  }
  // Priority 10 goes before 5; equal priorities fall through to the lower id.
  if (a->mPriority != b->mPriority) return a->mPriority > b->mPriority ? -1 : 1;
  if (a->mID == b->mID) return 0;
  return a->mID < b->mID ? -1 : 1;
}

}  // namespace foundation::events
