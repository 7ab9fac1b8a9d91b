#include "vantrel/misc/sort/GameStoneHornEffectSorter.h"

#include <climits>
#include <string_view>

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::misc::sort {

int GameStoneHornEffectSorter::compare(const std::shared_ptr<game::GameStone>& a,
                                       const std::shared_ptr<game::GameStone>& b) {
  const int ca = costOf(*a);
  const int cb = costOf(*b);
  if (cb == NO_COST) return ca != NO_COST ? 1 : 0;
  if (cb < ca) return -1;
  if (ca < cb) return 1;
  return 0;
}

int GameStoneHornEffectSorter::costOf(const game::GameStone& stone) {
  using game::StoneEffect;
  // By name, as effects of other objects may share one; a table of eight
  // needs no map (nor its first build in the middle of a move).
  struct Cost {
    const StoneEffect* const& effect;
    int cost;
  };
  static const Cost costs[] = {
      {StoneEffect::ICE_CREAM, 0}, {StoneEffect::SUPER, 1},      {StoneEffect::BOMB, 2},
      {StoneEffect::DIAGONAL, 3},  {StoneEffect::SWIPE, 4},      {StoneEffect::HORIZONTAL, 5},
      {StoneEffect::VERTICAL, 5},  {StoneEffect::SQUARE, 6},
  };
  const std::string_view name = stone.getInfo()->getEffect()->name();
  for (const Cost& entry : costs)
    if (entry.effect->name() == name) return entry.cost;
  return NO_COST;
}

}  // namespace vantrel::misc::sort
