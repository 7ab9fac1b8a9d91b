#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/data/Size.h"

namespace vantrel::game {
class GameCell;
class ICellLookup;
}  // namespace vantrel::game

namespace vantrel::game::data {

class Position;

// A picture under a rectangle of iced cells; freed once the ice over it is
// gone. The corner and covered cells are back references: the table owns
// the cells, each covered cell owns its poster.
class Poster : public foundation::Object {
 public:
  // A covered cell and whether it still carries ice.
  using CellEntry = std::pair<GameCell*, bool>;

  // Upright sizes, 1-based through the index; see calculationIndexSize.
  static const std::vector<Size>& sizesMap();
  static const std::vector<double>& animationScale();

  // Neither corner may be null.
  Poster(GameCell* cellTopLeft, GameCell* cellBottomRight);
  ~Poster() override;

  // 1-based index in sizesMap of the first size equal in either orientation;
  // 0 when none is.
  static int calculationIndexSize(const Size& size);
  // The collect animation's scale for that size; 1 when none matches.
  static double getScaleBySize(const Size& size);

  virtual bool hasOpenedCell() const;
  virtual void clearCellsFromPoster();
  // Recomputes the covered cells and health from the board's ice.
  virtual void updateHealthAreas(const ICellLookup& field);
  virtual bool hitTestInPosition(const Position& position) const;
  virtual bool hitTestPoster(const Poster& other) const;
  // Moves the corners only; the rest follows on the next updateHealthAreas.
  virtual void setPosition(GameCell* cellTopLeft, GameCell* cellBottomRight);
  // True when the cell was covered and iced; it loses its ice mark.
  virtual bool hit(GameCell* cell);
  virtual void addHealth(GameCell* cell);
  // Takes the other poster's place, size, health and covered cells, as the
  // cells of `own` at the same positions (the board copy's posters).
  virtual void copyStateFrom(const Poster& real, const ICellLookup& own);
  virtual GameCell* cellTopLeft() const { return _cellTopLeft; }
  virtual GameCell* cellBottomRight() const { return _cellBottomRight; }
  virtual const Size& size() const { return _size; }
  virtual int indexSize() const { return _indexSize; }
  virtual int health() const { return _health; }
  // In row order, as updateHealthAreas met them.
  virtual const std::vector<CellEntry>& cells() const { return _cells; }

  // The ice mark of a covered cell; none for a cell outside the poster.
  std::optional<bool> cellValue(const GameCell* cell) const;

 private:
  CellEntry* findCell(const GameCell* cell);

  int _indexSize;
  int _health = 0;
  Size _size;
  GameCell* _cellTopLeft;
  GameCell* _cellBottomRight;
  std::vector<CellEntry> _cells;
};

}  // namespace vantrel::game::data
