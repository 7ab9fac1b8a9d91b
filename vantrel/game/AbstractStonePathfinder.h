#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace vantrel::game {

class GameCell;
class GameField;
class GameStone;

// The key under which the level's fall controller is injected. The base
// finds no paths: the play and copy path finders derive from it. It takes
// part in the cycle end but dispatches no events.
class AbstractStonePathfinder : public foundation::events::EventDispatcher, public timeline::ICycleEndController {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;

  AbstractStonePathfinder();
  ~AbstractStonePathfinder() override;

  bool doExecuteCycleEnd(const std::string& mode, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override;
  void cameraWasChanged() override;
  virtual void setField(GameField* field);
  virtual void resetPrimaryDirectionsCache();
  virtual void buildTeleportsDirections();
  virtual void lock(bool value);
  virtual bool lock() const;
  // One fall step: the stones that moved, in the finder's own list, valid
  // until the next call. These two throw AbstractMethodError here instead of
  // being pure: the base is a registered class with a constructor (the
  // level's injection key), and finders that fall in no way of their own
  // (the board copy's, test stand-ins) derive from it without them.
  virtual const StoneList& findStonesPaths();
  // The caller's count of board changes (GameTimeline::changes) for the
  // next step only: a finder may repeat a step that wrote nothing while the
  // count stands still. Finders that keep nothing ignore it. Plain stores,
  // as the two below: they run at every frame.
  void changesBeforeStep(std::uint64_t changes) {
    _changes = changes;
    _changesGiven = true;
  }
  // The caller's count of model changes (GameTimeline::modelChanges) right
  // before and right after a step of the each-frame list. With the places
  // the landings and unlocks between two steps name (placeTouched), a
  // finder may tell that nothing else wrote in between. Plain stores: they
  // run at every frame and every landing.
  void modelChangesBefore(std::uint64_t changes) {
    _modelBefore = changes;
    _modelBeforeGiven = true;
  }
  void modelChangesAfter(std::uint64_t changes) {
    _modelAfter = changes;
    _namedChanges = 0;
    _placesNamed = 0;
    _modelAfterGiven = true;
  }
  // A timeline action that writes only at the places it names ran once
  // (one move of the count on each side of its run)...
  void placesActionRan() { _namedChanges += 2; }
  // ... or some other moves of the count that wrote only at named places
  // (a hold, the cycle's start and end when their mechanics all name).
  void changesNamed(unsigned moves) { _namedChanges += moves; }
  // ... and wrote at (x, y).
  void placeTouched(int x, int y) {
    ++_placesNamed;
    if (static_cast<unsigned>(x) < _touchWidth && static_cast<unsigned>(y) < _touchHeight) {
      const unsigned at = static_cast<unsigned>(x) + static_cast<unsigned>(y) * _touchWidth;
      _touchedAt[at] = _touchStamp;
      _touchedColumnAt[static_cast<unsigned>(x)] = _touchStamp;
      _waysTouchedAt[at] = _touchStamp;
      _waysTouchedColumnAt[static_cast<unsigned>(x)] = _touchStamp;
      rowWritten(x, y);
      _waysRowsAt[static_cast<unsigned>(x)] |= std::uint32_t{1} << (static_cast<unsigned>(y) & 31u);
    } else {
      _touchLost = true;
    }
  }
  // ... and wrote at (x, y) only the stone's fall and visit flags (lockFall,
  // lockCombination, lockExplode, processed, finishFall, isMoving, ...): the
  // cell, the stone there, its kind and whether it may move stand, and the
  // primary ways, which read only those, need not look at it again.
  void placeFlagsTouched(int x, int y) {
    ++_placesNamed;
    if (static_cast<unsigned>(x) < _touchWidth && static_cast<unsigned>(y) < _touchHeight) {
      _touchedAt[static_cast<unsigned>(x) + static_cast<unsigned>(y) * _touchWidth] = _touchStamp;
      _touchedColumnAt[static_cast<unsigned>(x)] = _touchStamp;
      rowWritten(x, y);
    } else {
      _touchLost = true;
    }
  }
  // Whether the last step may have written to the board.
  bool stepWrote() const { return _wrote; }
  // The finder keeps answers by place; and (x, y) was named since its last
  // walk, or a place was lost (the checks' questions).
  bool keepsPlaceMarks() const { return _touchedAt != nullptr; }
  bool placeNamed(int x, int y) const {
    if (_touchLost || !_touchedAt) return true;
    if (static_cast<unsigned>(x) >= _touchWidth || static_cast<unsigned>(y) >= _touchHeight) return true;
    return _touchedAt[static_cast<unsigned>(x) + static_cast<unsigned>(y) * _touchWidth] == _touchStamp;
  }
  virtual void findSpawnPoint();
  // The finder's own list; callers only read it.
  virtual const CellList& getSpawnCells();
  virtual bool checkForInfiniteLoops();
  // The other end of a teleport; the base knows no teleports.
  virtual GameCell* getTeleportInCell(GameCell* cell);
  virtual GameCell* getTeleportOutCell(GameCell* cell);

 protected:
  bool _locked = false;
  // Set by a finder that keeps the places' marks: one stamp per place
  // (x + y * width); none here, so that every place is lost.
  unsigned* _touchedAt = nullptr;
  // The latest stamp of any place in each column (x), set with the place's
  // own: a column is passed over whole when it is older than a walk's.
  unsigned* _touchedColumnAt = nullptr;
  // The same, set by placeTouched alone (the primary ways' marks).
  unsigned* _waysTouchedAt = nullptr;
  unsigned* _waysTouchedColumnAt = nullptr;
  // The rows written at in each column (x; bit y, y mod 32) since the rest
  // test and the primary ways last looked at the column: each look clears
  // its own. The first family as _touchedAt, the second as _waysTouchedAt.
  // Beside the rest test's rows, the same since the listing walk last
  // looked at the column: one 64-bit store sets both, and each look clears
  // its own half.
  struct RowsWritten {
    std::uint32_t rest;
    std::uint32_t walk;
  };
  RowsWritten* _restRowsAt = nullptr;
  std::uint32_t* _waysRowsAt = nullptr;
  void rowWritten(int x, int y) {
    static_assert(sizeof(RowsWritten) == sizeof(std::uint64_t));
    // The same bit in both halves, whichever half is the low one.
    const std::uint64_t both = ((std::uint64_t{1} << 32) | 1u) << (static_cast<unsigned>(y) & 31u);
    std::uint64_t rows;
    std::memcpy(&rows, &_restRowsAt[static_cast<unsigned>(x)], sizeof rows);
    rows |= both;
    std::memcpy(&_restRowsAt[static_cast<unsigned>(x)], &rows, sizeof rows);
  }
  unsigned _touchWidth = 0;
  unsigned _touchHeight = 0;
  unsigned _touchStamp = 0;
  bool _touchLost = false;
  std::uint64_t _modelBefore = 0;
  std::uint64_t _modelAfter = 0;
  // The moves of the model count since the last step that are told for.
  std::uint64_t _namedChanges = 0;
  // The places named since the last step (0: the told moves wrote nothing
  // a finder reads).
  unsigned _placesNamed = 0;
  bool _modelBeforeGiven = false;
  bool _modelAfterGiven = false;
  std::uint64_t _changes = 0;
  bool _changesGiven = false;
  // Left set by a finder that does not tell.
  bool _wrote = true;
};

}  // namespace vantrel::game
