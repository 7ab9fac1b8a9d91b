/*
 * Tracks which cells of a rectangle still hide a picture. The corners fix the rectangle,
 * updateHealthAreas rebuilds the cell list from the board, and hit and addHealth then flip single
 * entries. Throughout, _health equals the number of entries marked true, so each flip changes both
 * together. The list stays empty until updateHealthAreas or copyStateFrom fills it.
 */
#include "vantrel/game/data/Poster.h"

#include "foundation/errors/ArgumentError.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/ICellLookup.h"
#include "vantrel/game/data/Position.h"

namespace vantrel::game::data {

const std::vector<Size>& Poster::sizesMap() {
  static const std::vector<Size> sizes{Size(1, 2), Size(2, 3), Size(2, 4), Size(3, 5), Size(3, 6)};
  return sizes;
}

// Runs parallel to sizesMap: entry i is the scale for size i, so a size added there needs a scale
// here.
const std::vector<double>& Poster::animationScale() {
  static const std::vector<double> scales{0.33, 0.5, 0.66, 0.85, 1.0};
  return scales;
}

namespace {

bool sameEitherWay(const Size& a, const Size& b) {
  return (a.width == b.width && a.height == b.height) || (a.width == b.height && a.height == b.width);
}

}  // namespace

Poster::Poster(GameCell* cellTopLeft, GameCell* cellBottomRight)
    : _cellTopLeft(cellTopLeft), _cellBottomRight(cellBottomRight) {
  if (cellTopLeft == nullptr || cellBottomRight == nullptr) {
    throw foundation::errors::ArgumentError("Poster needs both corner cells");
  }
  // Both corners belong to the rectangle, hence the + 1: columns 2 to 4 give a width of 3.
  _size = Size(cellBottomRight->posX() - cellTopLeft->posX() + 1, cellBottomRight->posY() - cellTopLeft->posY() + 1);
  _indexSize = calculationIndexSize(_size);
}

Poster::~Poster() = default;

int Poster::calculationIndexSize(const Size& size) {
  const auto& sizes = sizesMap();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sameEitherWay(sizes[i], size)) return static_cast<int>(i) + 1;
  }
  return 0;
}

// A 3x2 size matches the upright 2x3, which has index 2, so the scale is entry 1, 0.5.
double Poster::getScaleBySize(const Size& size) {
  int index = calculationIndexSize(size);
  return index == 0 ? 1.0 : animationScale()[static_cast<std::size_t>(index - 1)];
}

bool Poster::hasOpenedCell() const {
  for (const CellEntry& entry : _cells) {
    if (!entry.second) return true;
  }
  return false;
}

void Poster::clearCellsFromPoster() {
  for (CellEntry& entry : _cells) entry.first->activePoster = false;
}

void Poster::updateHealthAreas(const ICellLookup& field) {
  // Must run before _cells is emptied: the old list is the only record of which cells were
  // flagged, and after setPosition some may lie outside the new rectangle.
  clearCellsFromPoster();
  _health = 0;
  _cells.clear();
  for (int y = _cellTopLeft->posY(); y <= _cellBottomRight->posY(); ++y) {
    for (int x = _cellTopLeft->posX(); x <= _cellBottomRight->posX(); ++x) {
      GameCell* cell = field.getCell(x, y);
      // Positions outside the table have no cell to cover.
      if (cell == nullptr) continue;
      bool counts = !cell->isNull && cell->iceLevel >= 1;
      if (counts) ++_health;
      // Cells without ice are listed too, marked false, so addHealth can find them later and
      // hasOpenedCell can report them.
      _cells.emplace_back(cell, counts);
      cell->activePoster = counts;
    }
  }
}

bool Poster::hitTestInPosition(const Position& position) const {
  return position.x >= _cellTopLeft->posX() && position.x <= _cellBottomRight->posX() &&
         position.y >= _cellTopLeft->posY() && position.y <= _cellBottomRight->posY();
}

// Edges are inclusive, so sharing one column or row is enough: columns 2 to 4 meet 4 to 6, but 2
// to 3 do not.
bool Poster::hitTestPoster(const Poster& other) const {
  return _cellBottomRight->posX() >= other._cellTopLeft->posX() &&
         _cellTopLeft->posX() <= other._cellBottomRight->posX() &&
         _cellBottomRight->posY() >= other._cellTopLeft->posY() &&
         _cellTopLeft->posY() <= other._cellBottomRight->posY();
}

// _size and _indexSize keep their earlier values, as does the cell list until it is rebuilt.
void Poster::setPosition(GameCell* cellTopLeft, GameCell* cellBottomRight) {
  if (cellTopLeft == nullptr || cellBottomRight == nullptr) {
    throw foundation::errors::ArgumentError("Poster needs both corner cells");
  }
  _cellTopLeft = cellTopLeft;
  _cellBottomRight = cellBottomRight;
}

void Poster::copyStateFrom(const Poster& real, const ICellLookup& own) {
  // Translates a cell of the other board into this board's cell by coordinates; a corner with no
  // counterpart leaves the present corner in place.
  auto mine = [&own](const GameCell* cell) { return cell ? own.getCell(cell->posX(), cell->posY()) : nullptr; };
  if (GameCell* topLeft = mine(real._cellTopLeft)) _cellTopLeft = topLeft;
  if (GameCell* bottomRight = mine(real._cellBottomRight)) _cellBottomRight = bottomRight;
  _size = real._size;
  _indexSize = real._indexSize;
  _health = real._health;
  _cells.resize(real._cells.size());
  for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i] = {mine(real._cells[i].first), real._cells[i].second};
}

Poster::CellEntry* Poster::findCell(const GameCell* cell) {
  for (CellEntry& entry : _cells) {
    if (entry.first == cell) return &entry;
  }
  return nullptr;
}

std::optional<bool> Poster::cellValue(const GameCell* cell) const {
  for (const CellEntry& entry : _cells) {
    if (entry.first == cell) return entry.second;
  }
  return std::nullopt;
}

bool Poster::hit(GameCell* cell) {
  CellEntry* entry = findCell(cell);
  // Refusing an entry already false keeps a repeated hit on one cell from lowering _health twice.
  if (entry == nullptr || !entry->second) return false;
  entry->second = false;
  --_health;
  return true;
}

void Poster::addHealth(GameCell* cell) {
  CellEntry* entry = findCell(cell);
  if (entry == nullptr || entry->second) return;
  entry->second = true;
  ++_health;
}

}  // namespace vantrel::game::data
