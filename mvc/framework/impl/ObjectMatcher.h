#pragma once
#include "mvc/framework/api/IMatcher.h"

namespace mvc::framework::impl {

// Matches anything that is not a class handle, none included.
class ObjectMatcher : public api::IMatcher {
 public:
  bool matches(const foundation::Value& item) const override;
};

}  // namespace mvc::framework::impl
