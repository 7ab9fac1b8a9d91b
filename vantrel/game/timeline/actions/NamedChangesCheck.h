#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game::timeline::actions {

// The check builds' (M3_FALL_NAMED_CHECK) test of a stretch whose moves of
// the model count are all told to the fall step (as writing only at the
// places named): what the step reads of every place is taken before it, and
// after it every place that reads otherwise must have been named since the
// step's last walk. A stretch with a move left untold drops the step's
// answers, and is not compared.
class NamedChangesCheck {
 public:
  NamedChangesCheck(GameField* field, AbstractStonePathfinder* finder, const GameTimeline* timeline,
                    const char* what)
      : _finder(dynamic_cast<StepStonePathFinder*>(finder)), _timeline(timeline), _what(what) {
    // A finder that keeps no answers is told nothing that matters.
    if (!field || !_finder || !_finder->keepsPlaceMarks() || !timeline) return;
    _table = field->table();
    if (!_table) return;
    _model = timeline->modelChanges();
    _told = _finder->movesTold();
    _after = _finder->modelAfterStep();
    _before = takeList();
    take(_before);
  }
  NamedChangesCheck(const NamedChangesCheck&) = delete;
  NamedChangesCheck& operator=(const NamedChangesCheck&) = delete;
  // The stretch lies within an action's run: whether the run itself is
  // told (its own two moves are told as it ends).
  void done(bool runTold = true) {
    if (!_table || std::exchange(_done, true)) return;
    const bool told = runTold && _finder->modelAfterStep() == _after &&
                      _timeline->modelChanges() - _model == _finder->movesTold() - _told;
    std::vector<Place> after = takeList();
    if (told) take(after);
    const int width = _table->width();
    for (std::size_t i = 0; told && after.size() == _before.size() && i < after.size(); ++i) {
      const int x = static_cast<int>(i) % width;
      const int y = static_cast<int>(i) / width;
      if (!(after[i] == _before[i]) && !_finder->placeNamed(x, y)) {
        std::fprintf(stderr, "fall step: %s wrote at %d,%d without naming it\n", _what, x, y);
        std::abort();
      }
    }
    giveList(std::move(after));
    giveList(std::move(_before));
  }
  ~NamedChangesCheck() {
    if (std::uncaught_exceptions() == 0) done();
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

  // Lists kept for the next checks (they nest): a warm move allocates none.
  static std::vector<std::vector<Place>>& spares() {
    thread_local std::vector<std::vector<Place>> lists;
    return lists;
  }
  static std::vector<Place> takeList() {
    std::vector<std::vector<Place>>& lists = spares();
    if (lists.empty()) return {};
    std::vector<Place> list = std::move(lists.back());
    lists.pop_back();
    return list;
  }
  static void giveList(std::vector<Place>&& list) {
    list.clear();
    spares().push_back(std::move(list));
  }

  StepStonePathFinder* _finder;
  const GameTimeline* _timeline;
  const char* _what;
  FieldTable* _table = nullptr;
  std::uint64_t _model = 0;
  std::uint64_t _told = 0;
  std::uint64_t _after = 0;
  std::vector<Place> _before;
  bool _done = false;
};

}  // namespace vantrel::game::timeline::actions
