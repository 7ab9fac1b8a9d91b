#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// The bonuses a chain drag carries: while dragging as a preview, and for
// real when the chain explodes. A bonus on the chain's first stone spreads
// to the plain stones after it; otherwise the last stone shows a bomb, and
// at release a duplicate bomb of its kind is added at its place.
class SwipeBonusController : public foundation::Object {
 public:
  using StoneList = std::vector<GameStone*>;

  static constexpr int BONUS_TYPE_NONE = 0;
  static constexpr int BONUS_TYPE_FIRST = 1;
  static constexpr int BONUS_TYPE_LAST = 2;

  SwipeBonusController();
  ~SwipeBonusController() override;

  virtual void updateCombination(Combination& combination);
  virtual void updateBonuses(const StoneList& list);
  // The preview's effects are taken back.
  virtual void resetBonuses();
  virtual void resetListsClone();
  virtual void updateBonusList(StoneList& changed);
  virtual void updateLastStoneBomb(StoneList& changed);
  virtual const StoneList& changedStones() const { return _changedStones; }

  int bonusType() const { return _bonusType; }

 private:
  int _bonusType = BONUS_TYPE_NONE;
  // Held: the preview is taken back on stones that may have exploded since.
  std::vector<std::shared_ptr<GameStone>> _bonusList;
  StoneList _list;
  StoneList _changedStones;
  // The bombs appended at release, alive until the explosion holds them.
  std::vector<std::shared_ptr<GameStone>> _appended;
};

}  // namespace vantrel::game::controllers
