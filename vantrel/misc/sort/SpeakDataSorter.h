/*
 * Declares a comparator that takes its shared pointers by const reference, so a comparison itself
 * changes no reference counts.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::domain {
class SpeakData;
}

namespace vantrel::misc::sort {

// Speech room visits by location.
class SpeakDataSorter : public ISorter<std::shared_ptr<domain::SpeakData>> {
 public:
  int compare(const std::shared_ptr<domain::SpeakData>& a, const std::shared_ptr<domain::SpeakData>& b) override;
};

}  // namespace vantrel::misc::sort
