/*
 * Orders posters by descending indexSize(), so 9 comes before 4; posters with the same size
 * compare as 0.
 */
#include "vantrel/misc/sort/PostersBySizeSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/data/Poster.h"

namespace vantrel::misc::sort {

int PostersBySizeSorter::compare(const std::shared_ptr<game::data::Poster>& a,
                                 const std::shared_ptr<game::data::Poster>& b) {
  return SortOrder::descending(a->indexSize(), b->indexSize());
}

}  // namespace vantrel::misc::sort
