#pragma once
#include <memory>
#include <string>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::domain {
class StorylineItem;
}

namespace vantrel::misc::sort {

// Story pages by level (highest first when not ascending), then the
// pages shown on completion after the others.
class StorylineLevelSorter : public ISorter<std::shared_ptr<domain::StorylineItem>> {
 public:
  explicit StorylineLevelSorter(bool ascending = true) : ascending_(ascending) {}
  int compare(const std::shared_ptr<domain::StorylineItem>& a,
              const std::shared_ptr<domain::StorylineItem>& b) override;
  // 0 for equal triggers; else 1 when the first is "level_complete", else -1.
  static int checkTrigger(const std::string& triggerA, const std::string& triggerB);

 private:
  bool ascending_;
};

}  // namespace vantrel::misc::sort
