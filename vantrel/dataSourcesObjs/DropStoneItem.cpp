/*
 * Gives drop items a total order as -1, 0 or 1, moving to the next key only on a tie; both
 * pointers must be non-null.
 */
#include "vantrel/dataSourcesObjs/DropStoneItem.h"

namespace vantrel::dataSourcesObjs {

int DropStoneItem::compare(const std::shared_ptr<DropStoneItem>& a, const std::shared_ptr<DropStoneItem>& b) {
  if (a->order != b->order) return a->order < b->order ? -1 : 1;
  if (const int byType = a->type.compare(b->type)) return byType < 0 ? -1 : 1;
  // Settles the cases where an effect is absent: only a has one gives 1, only b gives -1, neither
  // gives 0. Past this line both can be dereferenced.
  if (!a->effect || !b->effect) return a->effect ? 1 : (b->effect ? -1 : 0);
  if (const int byEffect = a->effect->compare(*b->effect)) return byEffect < 0 ? -1 : 1;
  return 0;
}

}  // namespace vantrel::dataSourcesObjs
