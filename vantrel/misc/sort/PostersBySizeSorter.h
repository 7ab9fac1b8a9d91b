/*
 * Declares a comparator that adds no state of its own; Poster is only forward-declared, so compare
 * is defined where its full type is known.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game::data {
class Poster;
}

namespace vantrel::misc::sort {

// Posters largest size first.
class PostersBySizeSorter : public ISorter<std::shared_ptr<game::data::Poster>> {
 public:
  int compare(const std::shared_ptr<game::data::Poster>& a, const std::shared_ptr<game::data::Poster>& b) override;
};

}  // namespace vantrel::misc::sort
