#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::tutorial::blockerData {
class CircleBlockerData;
}

namespace vantrel::misc::sort {

// Tutorial highlight circles from the right, then from the bottom.
class BlockerDataSorter : public ISorter<std::shared_ptr<tutorial::blockerData::CircleBlockerData>> {
 public:
  int compare(const std::shared_ptr<tutorial::blockerData::CircleBlockerData>& a,
              const std::shared_ptr<tutorial::blockerData::CircleBlockerData>& b) override;
};

}  // namespace vantrel::misc::sort
