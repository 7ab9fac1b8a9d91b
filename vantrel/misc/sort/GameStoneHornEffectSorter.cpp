#include "vantrel/misc/sort/GameStoneHornEffectSorter.h"

#include <climits>
#include <map>
#include <string>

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
  static const std::map<std::string, int, std::less<>> costs{
      {std::string(StoneEffect::ICE_CREAM->name()), 0}, {std::string(StoneEffect::SUPER->name()), 1},
      {std::string(StoneEffect::BOMB->name()), 2},      {std::string(StoneEffect::DIAGONAL->name()), 3},
      {std::string(StoneEffect::SWIPE->name()), 4},     {std::string(StoneEffect::HORIZONTAL->name()), 5},
      {std::string(StoneEffect::VERTICAL->name()), 5},  {std::string(StoneEffect::SQUARE->name()), 6},
  };
  auto it = costs.find(stone.getInfo()->getEffect()->name());
  return it == costs.end() ? NO_COST : it->second;
}

}  // namespace vantrel::misc::sort
