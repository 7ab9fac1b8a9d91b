#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
class Direction;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

class ExplodeCombinationsAction;
namespace view {
class BaseActionView;
class BaseSwapViewAction;
}

// One swap of the player's stone with its neighbour in the move's
// direction. A swap that matches opens the player's move cycle and
// explodes its combinations when the swap view ends; one that does not
// slides the stones over and back and spends no move.
class SwapAction : public BaseAction {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // Seconds of the plain swap view.
  static constexpr float SWAP_DURATION = 0.3f;

  SwapAction(std::shared_ptr<GameStone> stone1, const Direction* direction);
  ~SwapAction() override;

  void execute() override;

  virtual void swapRegular();
  virtual void dummySwap(std::shared_ptr<view::BaseSwapViewAction> view);
  virtual void swapIceCream();
  virtual void swap(const CombinationList& combinations);
  virtual void startExplosions(float delay, std::shared_ptr<ExplodeCombinationsAction> explode);
  virtual void checkHint();

  // The first combination whose effect, or start effect, is centred.
  static std::shared_ptr<Combination> getCenteredCombination(const CombinationList& combinations);
  static std::shared_ptr<Combination> getRolledCombination(const CombinationList& combinations);
  // Marks every combination but the bonus pairs as made by the player's move.
  static void userMarchSet(const CombinationList& combinations);
  // The ice cream merges with the second stone without the two changing places.
  static bool iceCreamNoSwap(const GameStone& stone1, const GameStone& stone2);
  // A board's set-up: the swaps' analytics event is made before the first.
  static void keepRoom();

  const std::shared_ptr<GameStone>& stone2() const { return _stone2; }
  const CombinationList& combinations() const { return _combinations; }

 private:
  CombinationList findCombinations() const;
  void playSound(const char* id) const;

  CombinationList _combinations;
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
  int _stoneX = 0;
  int _stoneY = 0;
  const Direction* _direction;
};

}  // namespace vantrel::game::timeline::actions
