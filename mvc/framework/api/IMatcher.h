#pragma once
#include "foundation/Value.h"

namespace mvc::framework::api {

class IMatcher {
 public:
  virtual ~IMatcher() = default;
  virtual bool matches(const foundation::Value& item) const = 0;
};

}  // namespace mvc::framework::api
