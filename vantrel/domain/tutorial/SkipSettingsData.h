#pragma once
#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// Where the skip button stands in each kind of layout.
class SkipSettingsData : public foundation::Object {
 public:
  void parse(TutorialReader& reader);

  bool socialEnable = false;
  bool landscapeEnable = false;
  bool portraitEnable = false;
  int socialX = 0, socialY = 0;
  int landscapeX = 0, landscapeY = 0;
  int portraitX = 0, portraitY = 0;
};

}  // namespace vantrel::domain::tutorial
