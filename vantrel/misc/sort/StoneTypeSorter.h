/*
 * Declares a comparator over raw pointers, so the stone types must outlive the list being sorted.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class StoneType;
}

namespace vantrel::misc::sort {

// Stone kinds by name.
class StoneTypeSorter : public ISorter<const game::StoneType*> {
 public:
  int compare(const game::StoneType* const& a, const game::StoneType* const& b) override;
};

}  // namespace vantrel::misc::sort
