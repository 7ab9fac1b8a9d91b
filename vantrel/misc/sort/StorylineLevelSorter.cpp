/*
 * Orders story items by level, in the direction ascending_ gives, and settles equal levels by
 * trigger through checkTrigger.
 */
#include "vantrel/misc/sort/StorylineLevelSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/domain/StorylineItem.h"

namespace vantrel::misc::sort {

int StorylineLevelSorter::compare(const std::shared_ptr<domain::StorylineItem>& a,
                                  const std::shared_ptr<domain::StorylineItem>& b) {
  const int byLevel = ascending_ ? SortOrder::ascending(a->level, b->level) : SortOrder::descending(a->level, b->level);
  if (byLevel != 0) return byLevel;
  // The trigger order does not follow ascending_: within a level, LEVEL_COMPLETE comes after
  // another trigger in both directions.
  return checkTrigger(a->trigger, b->trigger);
}

int StorylineLevelSorter::checkTrigger(const std::string& triggerA, const std::string& triggerB) {
  if (triggerA == triggerB) return 0;
  return triggerA == domain::StorylineItem::LEVEL_COMPLETE ? 1 : -1;
}

}  // namespace vantrel::misc::sort
