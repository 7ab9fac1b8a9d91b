#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::tutorial {

// Stands in for the tutorial's configuration: keeps the "tutorialConfig"
// records for the tutorial to read.
class TutorialConfig : public foundation::Object {
 public:
  explicit TutorialConfig(const foundation::Value& data = foundation::Value())
      : records(data.isArray() ? data : foundation::Value::array()) {}

  foundation::Value records;
};

}  // namespace vantrel::tutorial
