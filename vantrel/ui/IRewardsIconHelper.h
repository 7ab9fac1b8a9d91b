#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::ui {

// The title's table of reward pictures: the texture name of a reward's icon.
class IRewardsIconHelper : public foundation::Object {
 public:
  // A default picture for a name the title does not know.
  virtual std::string getIcon(const std::string& rewardName) const = 0;
};

}  // namespace vantrel::ui
