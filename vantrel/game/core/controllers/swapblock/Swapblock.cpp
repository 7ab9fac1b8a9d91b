#include "vantrel/game/core/controllers/swapblock/Swapblock.h"

#include "foundation/NumberText.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::core::controllers::swapblock {

Swapblock::Swapblock(std::shared_ptr<stonesComponents::SwapblockData> data) : _data(std::move(data)) {
  // The key only names level counters; it is not part of play.
  key = "_" + foundation::numberToString(vantrel::misc::GlobalRandom::fraction());
}

Swapblock::~Swapblock() = default;

void Swapblock::addPathCell(GameCell* cell) { _cells.push_back(cell); }

void Swapblock::addMoveCount(int count) { _movedCount += count; }

}  // namespace vantrel::game::core::controllers::swapblock
