#include "vantrel/game/core/controllers/swapblock/Swapblock.h"

#include "foundation/NumberText.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::core::controllers::swapblock {

Swapblock::Swapblock(std::shared_ptr<stonesComponents::SwapblockData> data) : _data(std::move(data)) {
  // The key only names level counters; it is not part of play.
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string's replace,
// which this member's assignment inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
  key = "_" + foundation::numberToString(vantrel::misc::GlobalRandom::fraction());
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}

Swapblock::~Swapblock() = default;

void Swapblock::addPathCell(GameCell* cell) { _cells.push_back(cell); }

void Swapblock::addMoveCount(int count) { _movedCount += count; }

}  // namespace vantrel::game::core::controllers::swapblock
