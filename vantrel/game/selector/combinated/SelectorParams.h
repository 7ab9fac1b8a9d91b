#pragma once
#include <memory>

namespace vantrel::game {
class CellColor;
class GameStone;
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::selector::combinated {

// What one square asks of its target list.
class SelectorParams {
 public:
  SelectorParams(std::shared_ptr<GameStone> stone, std::shared_ptr<GameStone> otherStone = nullptr,
                 const CellColor* cellColor = nullptr, bool isRocket = false, const StoneEffect* effect = nullptr)
      : stone(std::move(stone)),
        otherStone(std::move(otherStone)),
        cellColor(cellColor),
        isRocket(isRocket),
        effect(effect) {}

  std::shared_ptr<GameStone> stone;
  std::shared_ptr<GameStone> otherStone;
  const CellColor* cellColor;
  bool isRocket;
  // The effect the targets receive when a square is mixed with a bonus.
  const StoneEffect* effect;
};

}  // namespace vantrel::game::selector::combinated
