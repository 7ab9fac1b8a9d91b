#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain {

// One page of the story line: the level it belongs to and when it shows.
class StorylineItem : public foundation::Object {
 public:
  static constexpr const char* LEVEL_COMPLETE = "level_complete";

  StorylineItem() = default;
  StorylineItem(int level, std::string trigger) : level(level), trigger(std::move(trigger)) {}

  int level = 0;
  std::string trigger;
};

}  // namespace vantrel::domain
