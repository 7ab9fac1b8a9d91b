/*
 * Declares a comparator over raw effect pointers, which it neither owns nor frees; StoneEffect is
 * only forward-declared.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class StoneEffect;
}

namespace vantrel::misc::sort {

// Stone effects by name.
class StoneEffectSorter : public ISorter<const game::StoneEffect*> {
 public:
  int compare(const game::StoneEffect* const& a, const game::StoneEffect* const& b) override;
};

}  // namespace vantrel::misc::sort
