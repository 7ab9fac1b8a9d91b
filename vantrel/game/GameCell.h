#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/CellPlainValues.h"
#include "vantrel/game/LayerTally.h"

namespace vantrel::game {

class CellColor;
class CellSnapshot;
class CompactBoard;
class ConcreteEffect;
class Direction;
class GameStone;
namespace core::controllers::conveyor {
class ConveyorDirections;
}
namespace data {
class Poster;
}
namespace stonesComponents {
class ClimbData;
class ColumnData;
class ConveyorData;
class DropData;
class MotionData;
class PlatformData;
class SwapblockDataContainer;
}  // namespace stonesComponents

// One board position: the layers that belong to the place (ice, puddle, ink,
// colour, poster, teleports, moving parts, borders, clinches), the direction
// stones fall out of it, and at most one stone.
// Ownership: the table owns its cells and each cell owns its stone; a poster
// and the stones refer to cells only through raw back references.
// Final: nothing derives from a cell, and its calls are direct.
class GameCell final : public foundation::Object, public CellPlainValues {
 public:
  GameCell(int x, int y);
  ~GameCell() override;
  // A copy would claim the original's stone and board slot.
  GameCell(const GameCell&) = delete;
  GameCell& operator=(const GameCell&) = delete;

  virtual void setPosition(int x, int y);
  // Returns the stone that stood here before (null allowed both ways).
  virtual std::shared_ptr<GameStone> putStone(std::shared_ptr<GameStone> stone);
  // One hit on the first present layer of ink, puddle, ice, motion key; the
  // stone is not touched. Null when no layer took it.
  virtual const ConcreteEffect* explode();
  virtual void dispose();
  virtual void setTeleportIn(int id) { teleportInId = id; }
  virtual void setTeleportOut(int id) { teleportOutId = id; }
  virtual void setDirection(const Direction* direction) { _fallDirection = direction; }
  virtual std::shared_ptr<CellSnapshot> snapshotStashPush(const std::string& reasonName);
  // Restores and drops the newest snapshot of that reason (any reason when
  // none is given); false when there is none.
  virtual bool snapshotStashPop(const std::optional<std::string>& reasonName = std::nullopt);
  virtual bool isSnapshotStashExist(const std::optional<std::string>& reasonName = std::nullopt) const;
  virtual bool isPlatform() const { return platformData != nullptr; }
  virtual bool platformOrUnion() const { return platformData != nullptr || platformUnion; }
  virtual bool isConveyor() const { return conveyorData != nullptr; }
  virtual bool isColumn() const { return columnData != nullptr; }
  virtual bool hasInk() const { return inkLevel > 0; }
  virtual bool hasSwapblocks() const;
  virtual bool isAvailableForGhost() const;
  virtual int getBlokersLevel() const;
  virtual bool swapBlocked(const Direction* direction) const;

  // A column that is not destroyed stands on the cell.
  bool workColumn() const;
  bool hasDrop() const { return dropData != nullptr; }
  bool isGhostSpawn() const { return ghostSpawn > 0; }
  bool isMirror() const { return mirror; }
  int posX() const { return _posX; }
  int posY() const { return _posY; }
  const std::shared_ptr<GameStone>& getStone() const { return _stone; }
  bool hasIce() const { return iceLevel > 0; }
  bool isTeleportIn() const { return teleportInId > 0; }
  bool isTeleportOut() const { return teleportOutId > 0; }
  const Direction* getDirection() const { return _fallDirection; }
  bool hasPuddle() const { return puddleLevel > 0; }
  bool isClimb() const { return climb != nullptr; }
  bool isClinch() const { return clinchId > 0; }
  bool isRoad() const { return roadType > 0; }
  bool isMotion() const { return motionData != nullptr; }
  bool isLockMotion() const;

  // The plain layers and flags are CellPlainValues'.
  std::shared_ptr<data::Poster> poster;
  Tallied<int, inkTally> inkLevel = 0;
  std::shared_ptr<stonesComponents::DropData> dropData;
  std::shared_ptr<stonesComponents::MotionData> motionData;
  std::shared_ptr<stonesComponents::PlatformData> platformData;
  std::shared_ptr<stonesComponents::SwapblockDataContainer> swapblocks;
  std::shared_ptr<core::controllers::conveyor::ConveyorDirections> conveyorDirections;
  std::shared_ptr<stonesComponents::ConveyorData> conveyorData;
  std::shared_ptr<stonesComponents::ColumnData> columnData;
  int borderType = 0;
  Tallied<bool, runeEscapeTally> isRuneEscape = false;
  std::shared_ptr<stonesComponents::ClimbData> climb;

 private:
  // Index of the newest snapshot of the reason (any when none), or -1.
  long findSnapshot(const std::optional<std::string>& reasonName) const;

  int _posX = 0;
  int _posY = 0;
  std::shared_ptr<GameStone> _stone;
  const Direction* _fallDirection;
  // Newest last.
  std::vector<std::shared_ptr<CellSnapshot>> _snapshotsStash;

  // --- Compact board copy (CompactBoard) ---
 public:
  // Tells the copy this cell is bound to that its stone's kind, or where the
  // stone says it stands, changed.
  void stoneTypeChanged() const;
  void stonePositionChanged() const;

 private:
  friend class CompactBoard;
  // The stone leaves this cell / comes in: its link back to the cell.
  static void letGo(GameStone* stone, const GameCell* cell);
  void takeIn(GameStone* stone);
  CompactBoard* _compact = nullptr;
  // The bound slot's column and row (-1 unbound).
  int _compactX = -1;
  int _compactY = -1;
  // Marks the bound slot for the copy's next sync.
  void markCompact() const;

  // --- Placement log (the fall step) ---
 public:
  // While a log is given, every cell whose stone is replaced is appended to
  // it (a cell may appear more than once). Returns the log it replaces; the
  // board is single-threaded.
  static std::vector<const GameCell*>* logPlacements(std::vector<const GameCell*>* log) {
    std::vector<const GameCell*>* previous = _placements;
    _placements = log;
    ++_placementLogs;
    return previous;
  }
  // The log given now, and how many times a log was given or taken back: a
  // reader that saw the count while its log was given can tell afterwards
  // that no other log came between.
  static const std::vector<const GameCell*>* placementLog() { return _placements; }
  static unsigned placementLogs() { return _placementLogs; }

 private:
  static std::vector<const GameCell*>* _placements;
  static unsigned _placementLogs;

  // --- Stone exchange (the fall step's swap) ---
 public:
  // The stones a and b of cells one and two (each held by its cell and
  // linked back to it) trade places: each takes the other's position as
  // setPosition sets it (a first), the cells trade their references, and
  // each cell's compact slot is read once, after both have moved; the log
  // takes one, then two. The outcome of two setPosition calls and two
  // putStone calls, without the slots' reads in between. False, and nothing
  // done, for any other pair.
  static bool exchangeStones(GameCell& one, GameCell& two, GameStone& a, GameStone& b);
  // The exchange of a pair that passes exchangeStones' tests, the two
  // cells' own stones (GameCellExchange.h: inline for the fall step's every
  // move).
  static void exchangeChecked(GameCell& one, GameCell& two, GameStone& a, GameStone& b);

 private:
  // The exchange's end once both stones stand at their new positions: the
  // cells trade their references, the links, the slots and the log.
  static void tradeMoved(GameCell& one, GameCell& two, GameStone& a, GameStone& b);

  // --- a removed stone's placeholder ---
 public:
  // putStone of a stone new to the board (GameCellExchange.h, inline for
  // every removal): the one here is left in the argument, released with it,
  // instead of being handed back.
  void putPlaceholder(std::shared_ptr<GameStone>&& stone);
};

using GameCellPtr = std::shared_ptr<GameCell>;

}  // namespace vantrel::game
