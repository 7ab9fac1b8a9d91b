#pragma once
#include <array>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorFilterType.h"

namespace vantrel::game {
class GameCell;
class GameField;
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class Area;
}  // namespace vantrel::game::selector

namespace vantrel::game::stoneGenerators {

class StoneGenerator;
class StoneGeneratorItem;

// Drops the candidates whose stone, placed at a cell, would line up (or, with
// square tests, stand twice in a 2x2 block) with like stones already on the
// board; a unique pass drops any kind that has a like neighbour.
class StoneGeneratorAreaFilter final : public foundation::Object {
 public:
  using ItemRefs = std::vector<StoneGeneratorItem*>;
  using FilterTypes = std::vector<StoneGeneratorFilterType>;

  explicit StoneGeneratorAreaFilter(StoneGenerator& generator);
  ~StoneGeneratorAreaFilter() override;

  // The filter's reused list: copy it before the next call.
  virtual ItemRefs& filterStoneTypesByNeighbours(int x, int y, const ItemRefs& stoneTypes, bool isUnique);
  // Pairs seen at least minCount times in the window, (skipX, skipY) not
  // counted. The filter's reused list.
  virtual FilterTypes& getFilterTypeByArea(selector::Area& area, int minCount, int skipX, int skipY);
  // Until cleared (a null kind), the places of these stones read to the
  // filter as holding a live stone of that kind: a move being planted on
  // placeholders, tested with the kind it may get.
  void assume(const StoneType* kind, const std::vector<GameStone*>* stones);
  // Whether a stone of that kind at (x, y) would complete a line of three
  // with the stones around it, or, with square tests, a 2x2 block.
  bool completesMatch(int x, int y, const StoneType* kind);

 private:
  // Adds the window's pairs to the excluded ones; true when it gave any.
  bool addWindow(int x0, int y0, int x1, int y1, int minCount, int skipX, int skipY);
  void removeExcluded();

  GameField* _field;
  FilterTypes _typesToFilter;
  std::vector<GameStone*> _filterByTypeTempArray;
  FilterTypes _filterByAreaResultArray;
  // Count per key (relative kind, level; level 0 for regular kinds). A
  // window holds at most eight stones, so a short list serves as the map
  // and clearing it frees nothing.
  struct KeyCount {
    const StoneType* type;
    int level;
    int count;
  };
  std::vector<KeyCount> _countByTypeTempDic;
  bool _checkSquareNeighbours;
  ItemRefs _result;
  ItemRefs _input;

  // The live stones that can match around the cell being filtered (5x5),
  // each read once per filterStoneTypesByNeighbours: its windows overlap,
  // and the board does not change during one.
  struct Near {
    const StoneType* type = nullptr;  // null: no such stone there
    int level = 0;
    unsigned read = 0;  // the stamp of the call that read it
  };
  void takeNear(int x, int y);
  const Near& nearAt(int x, int y);
  // Two like stones (as a two-stone window counts them) exclude their kind.
  bool addPair(const Near& first, const Near& second);
  const StoneType* _assumedKind = nullptr;
  const std::vector<GameStone*>* _assumed = nullptr;
  unsigned _nearStamp = 0;
  std::array<Near, 25> _near{};
  Near _far;
  int _nearX = 0;
  int _nearY = 0;
  const std::shared_ptr<GameCell>* _nearCells = nullptr;
  int _nearWidth = 0;
  int _nearHeight = 0;
};

}  // namespace vantrel::game::stoneGenerators
