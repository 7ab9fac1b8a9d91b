#pragma once
#include <string>

namespace vantrel::game {
class GameField;
}

namespace m3 {

// A board as text: two characters a cell, the stone's symbol and a mark for
// what lies on or under it, with column and row numbers and a legend of the
// symbols that occur.
//   R B G Y O P K  the colours; L lock, = plate, & swirl, ? another kind
//   .  no cell;  _  a cell without a stone
//   marks: * ice, + thicker ice, % net; bonuses | vertical, - horizontal,
//   # bomb, @ colour bonus, ! another
class BoardText {
 public:
  BoardText() = delete;

  static std::string render(vantrel::game::GameField& field, bool withLegend = true);
  // Every symbol and mark, for a board shown many times.
  static std::string legend();
  // The symbol of a stone kind id; '?' for kinds without one of their own.
  static char symbolOf(std::string_view kind);
};

}  // namespace m3
