/*
 * Declares a comparator over raw pointers that it reads but does not own; the element class is
 * only forward-declared here.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GhostTargetConfig;
}

namespace vantrel::misc::sort {

// Ghost targets by id.
class GhostDataTargetsSorter : public ISorter<const game::GhostTargetConfig*> {
 public:
  int compare(const game::GhostTargetConfig* const& a, const game::GhostTargetConfig* const& b) override;
};

}  // namespace vantrel::misc::sort
