#pragma once
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::timeline::actions {

// The check builds' (M3_FALL_NAMED_CHECK) test of a stretch told to the fall
// step as writing only at the places it names: what the step reads of every
// place is taken before it, and after it every place that reads otherwise
// must have been named since the step's last walk.
class NamedChangesCheck {
 public:
  NamedChangesCheck(GameField* field, AbstractStonePathfinder* finder, const char* what)
      : _finder(finder), _what(what) {
    // A finder that keeps no answers is told nothing that matters.
    if (!field || !finder || !finder->keepsPlaceMarks()) return;
    _table = field->table();
    if (_table) take(_before);
  }
  NamedChangesCheck(const NamedChangesCheck&) = delete;
  NamedChangesCheck& operator=(const NamedChangesCheck&) = delete;
  // Compares when the stretch was told as named.
  void done(bool told) {
    if (!_table || std::exchange(_done, true) || !told) return;
    std::vector<Place> after;
    take(after);
    if (after.size() != _before.size()) return;
    const int width = _table->width();
    for (std::size_t i = 0; i < after.size(); ++i) {
      const int x = static_cast<int>(i) % width;
      const int y = static_cast<int>(i) / width;
      if (!(after[i] == _before[i]) && !_finder->placeNamed(x, y)) {
        std::fprintf(stderr, "fall step: %s wrote at %d,%d without naming it\n", _what, x, y);
        std::abort();
      }
    }
  }
  ~NamedChangesCheck() {
    if (std::uncaught_exceptions() == 0) done(true);
  }

 private:
  struct Place {
    const GameCell* cell = nullptr;
    const GameStone* stone = nullptr;
    const void* direction = nullptr;
    const void* kind = nullptr;
    int cellX = 0, cellY = 0, stoneX = 0, stoneY = 0, level = 0, teleportIn = 0;
    unsigned flags = 0;
    bool operator==(const Place&) const = default;
  };
  void take(std::vector<Place>& places) const {
    places.clear();
    const int width = _table->width();
    const int height = _table->height();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Place place;
        const GameCell* cell = _table->cells()->getItemFast(x, y).get();
        place.cell = cell;
        if (cell) {
          const GameStone* stone = cell->getStone().get();
          place.stone = stone;
          place.direction = cell->getDirection();
          place.cellX = cell->posX();
          place.cellY = cell->posY();
          place.teleportIn = cell->teleportInId;
          place.flags = static_cast<unsigned>(cell->isNull) | static_cast<unsigned>(cell->lockFall) << 1 |
                        static_cast<unsigned>(cell->blockEmptyFall) << 2 | static_cast<unsigned>(cell->hasDrop()) << 3 |
                        static_cast<unsigned>(cell->isColumn()) << 4 |
                        static_cast<unsigned>(cell->motionData && cell->motionData->locked) << 5;
          if (stone) {
            place.kind = stone->getStoneType();
            place.stoneX = stone->posX();
            place.stoneY = stone->posY();
            place.level = stone->level();
            place.flags |= static_cast<unsigned>(stone->lockFall) << 8 |
                           static_cast<unsigned>(stone->finishFall) << 10 | static_cast<unsigned>(stone->processed) << 11 |
                           static_cast<unsigned>(stone->allowedMove) << 12 | static_cast<unsigned>(stone->notBlocked()) << 13 |
                           static_cast<unsigned>(stone->movePath.empty()) << 14 |
                           static_cast<unsigned>(stone->isMovable()) << 15 |
                           static_cast<unsigned>(stone->isDestroyed()) << 16;
          }
        }
        places.push_back(place);
      }
  }

  AbstractStonePathfinder* _finder;
  const char* _what;
  FieldTable* _table = nullptr;
  std::vector<Place> _before;
  bool _done = false;
};

}  // namespace vantrel::game::timeline::actions
