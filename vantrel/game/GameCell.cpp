/*
 * Carries out what happens to one board cell: stones coming and going, hits on its layers, stashed
 * states and the questions asked about its contents. Each stone change passes through letGo and
 * takeIn, which keep the stone's back link and the shared count CompactBoard::_unlinked in
 * agreement with the cells' references. Changes of stone mark the cell's slot when a compact copy
 * is bound, while layer hits are reported through CompactBoard::valuesWritten. The placement log
 * is static, so one log collects from all cells.
 */
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameCellExchange.h"

#include "vantrel/game/CellSnapshot.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

namespace vantrel::game {

std::vector<const GameCell*>* GameCell::_placements = nullptr;
unsigned GameCell::_placementLogs = 0;

GameCell::GameCell(int x, int y) : _fallDirection(Direction::BOTTOM) { GameCell::setPosition(x, y); }

// The link is undone in the body, while _stone still keeps the stone alive; members are destroyed
// only afterwards.
GameCell::~GameCell() {
  if (_compact) _compact->release(this);
  letGo(_stone.get(), this);
}

void GameCell::setPosition(int x, int y) {
  _posX = x;
  _posY = y;
}

std::shared_ptr<GameStone> GameCell::putStone(std::shared_ptr<GameStone> stone) {
  std::swap(_stone, stone);
  // After the swap `stone` holds the previous occupant. Putting the same stone back, or null on an
  // empty cell, leaves link, slot and log untouched.
  if (_stone != stone) {
    letGo(stone.get(), this);
    takeIn(_stone.get());
    if (_compact) markCompact();
    if (_placements) _placements->push_back(this);
  }
  return stone;
}

// A stone linked elsewhere was held here without a link, so the count drops instead. Moving a
// stone from A to B by B.putStone first raises the count to 1 and links it to B; when A then gives
// it up, the count returns to 0 and the link to B survives.
void GameCell::letGo(GameStone* stone, const GameCell* cell) {
  if (!stone) return;
  if (stone->_standingIn == cell)
    stone->_standingIn = nullptr;
  else
    --CompactBoard::_unlinked;
}

void GameCell::takeIn(GameStone* stone) {
  if (!stone) return;
  // Still held by the cell it links to: that holder is left unlinked.
  if (stone->_standingIn) ++CompactBoard::_unlinked;
  stone->_standingIn = this;
}

void GameCell::stoneTypeChanged() const {
  if (_compact) markCompact();
}

void GameCell::stonePositionChanged() const {
  if (_compact) markCompact();
}

// Each hit returns at the first layer found, so ink 1 over ice 2 takes three hits: INK, ICE, then
// ICE_DESTROYED.
const ConcreteEffect* GameCell::explode() {
  if (inkLevel >= 1) {
    if (--inkLevel == 0) inkCounter = 0;
    CompactBoard::valuesWritten(*this);
    return ConcreteEffect::INK;
  }
  if (puddleLevel >= 1) {
    --puddleLevel;
    CompactBoard::valuesWritten(*this);
    return ConcreteEffect::PUDDLE;
  }
  if (iceLevel >= 1) {
    --iceLevel;
    CompactBoard::valuesWritten(*this);
    return iceLevel == 0 ? ConcreteEffect::ICE_DESTROYED : ConcreteEffect::ICE;
  }
  if (motionData != nullptr && motionData->keyCount > 0) {
    --motionData->keyCount;
    CompactBoard::valuesWritten(*this);
    return ConcreteEffect::PORTAL_IN;
  }
  return nullptr;
}

void GameCell::dispose() {
  if (_stone != nullptr) _stone->dispose();
  letGo(_stone.get(), this);
  _stone = nullptr;
  if (_compact) markCompact();
}

std::shared_ptr<CellSnapshot> GameCell::snapshotStashPush(const std::string& reasonName) {
  auto snapshot = std::make_shared<CellSnapshot>(this, reasonName);
  _snapshotsStash.push_back(snapshot);
  return snapshot;
}

long GameCell::findSnapshot(const std::optional<std::string>& reasonName) const {
  // The signed index lets an empty stash start at -1 and skip the loop.
  for (long i = static_cast<long>(_snapshotsStash.size()) - 1; i >= 0; --i) {
    if (!reasonName || _snapshotsStash[i]->reasonName() == *reasonName) return i;
  }
  return -1;
}

bool GameCell::snapshotStashPop(const std::optional<std::string>& reasonName) {
  const long index = findSnapshot(reasonName);
  if (index < 0) return false;
  // Keeps the snapshot alive past the erase, which drops the stash's own reference before it is
  // applied.
  std::shared_ptr<CellSnapshot> snapshot = _snapshotsStash[index];
  _snapshotsStash.erase(_snapshotsStash.begin() + index);
  snapshot->applyToCell(this);
  return true;
}

bool GameCell::isSnapshotStashExist(const std::optional<std::string>& reasonName) const {
  return findSnapshot(reasonName) >= 0;
}

bool GameCell::hasSwapblocks() const { return swapblocks != nullptr && swapblocks->hasSwapblocks(); }

bool GameCell::isAvailableForGhost() const {
  if (ghostSpawn <= 0) return false;
  if (workColumn()) return false;
  // A spawn cell with no stone at all qualifies, unlike one holding an EMPTY stone.
  if (_stone == nullptr) return true;
  const StoneType* type = _stone->stoneType();
  if (type == StoneType::EMPTY || type == StoneType::LOCK || type == StoneType::HORN || type == StoneType::EMPTY_NET ||
      type == StoneType::PLATE || type == StoneType::WATER || type == StoneType::MILK) {
    return false;
  }
  if (type == StoneType::FISH || type == StoneType::SWIRL || type == StoneType::CHEST || type == StoneType::INKWELL ||
      type == StoneType::MOTION || type == StoneType::FLOWER || type == StoneType::PLATFORM_BTN ||
      type == StoneType::PLATFORM_LEVER || type->rune) {
    return false;
  }
  return _stone->netLevel < 1 && _stone->sandLevel < 1 && _stone->amberLevel < 1 && _stone->inkElementLevel < 1;
}

// Sums only positive layers: ice 2, ink 1 and puddle 0 give 3.
int GameCell::getBlokersLevel() const {
  int level = 0;
  if (iceLevel > 0) level += iceLevel;
  if (inkLevel > 0) level += inkLevel;
  if (puddleLevel > 0) level += puddleLevel;
  return level;
}

bool GameCell::swapBlocked(const Direction* direction) const {
  return hasSwapblocks() && swapblocks->swapBlocked(direction);
}

bool GameCell::workColumn() const { return columnData != nullptr && !columnData->desroyed; }

bool GameCell::isLockMotion() const { return motionData != nullptr && motionData->locked; }

bool GameCell::exchangeStones(GameCell& one, GameCell& two, GameStone& a, GameStone& b) {
  // The link tests turn away a stone that another cell has since taken in, even though its old
  // holder still refers to it.
  if (&one == &two || &a == &b || one._stone.get() != &a || two._stone.get() != &b || a._standingIn != &one ||
      b._standingIn != &two)
    return false;
#ifdef M3_STONE_RULES_CHECK
  // The test build moves them the long way, which checks their rules;
  // unlinked while they move, so that setPosition tells no slot.
  a._standingIn = nullptr;
  b._standingIn = nullptr;
  // Saved first, because a's position is overwritten before b needs it.
  const int x = a.posX();
  const int y = a.posY();
  a.setPosition(b.posX(), b.posY());
  b.setPosition(x, y);
  tradeMoved(one, two, a, b);
#else
  exchangeChecked(one, two, a, b);
#endif
  return true;
}

}  // namespace vantrel::game
