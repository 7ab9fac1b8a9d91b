#pragma once
#include "foundation/Object.h"

namespace vantrel::domain {

// One visit of the speech room; so far the location after which it shows.
class SpeakData : public foundation::Object {
 public:
  SpeakData() = default;
  explicit SpeakData(int location) : location(location) {}

  int location = 0;
};

}  // namespace vantrel::domain
