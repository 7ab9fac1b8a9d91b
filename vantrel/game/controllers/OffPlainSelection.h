#pragma once
#include <memory>
#include <vector>

namespace vantrel::game {
class FieldTable;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}

namespace vantrel::game::controllers {

// A selection over the active field for a rule that no plain stone passes
// (a plain GameStone under the regular rules without an effect, as the
// board's compact copy marks it): only the other places are asked. Few
// stones of a board are not plain.
class OffPlainSelection {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // Appends what FieldTable::selectStones over the active field would, in
  // its order, up to the rule's maximum; false, with nothing appended, when
  // the compact copy cannot serve the table.
  static bool select(const FieldTable& table, selector::IStoneSelector& rule, StoneList& stones);
  // What FieldTable::selectStones over the active field gives, into `stones`
  // (emptied first): off the plain places where the compact copy serves the
  // table, else by the table's walk; nothing, at once, while the rule
  // accepts nothing now. The test build walks as well and stops
  // on a difference; `what` names the stones in its message.
  static void selectActive(FieldTable& table, selector::IStoneSelector& rule, StoneList& stones, const char* what);
};

}  // namespace vantrel::game::controllers
