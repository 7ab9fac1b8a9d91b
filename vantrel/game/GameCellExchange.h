#pragma once
// GameCell's stone exchange, inline for the callers that make it often.
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game {

inline void GameCell::markCompact() const { _compact->mark(_compactX, _compactY); }

// setPosition's work for two unlinked stones (no slot to tell), in place;
// the links are set once the cells hold their new stones.
inline void GameCell::exchangeChecked(GameCell& one, GameCell& two, GameStone& a, GameStone& b) {
  const int ax = a._posX;
  const int ay = a._posY;
  const int bx = b._posX;
  const int by = b._posY;
  a.lastMove = Direction::getDirection(ax - bx, ay - by);
  a._posX = bx;
  a._posY = by;
  b.lastMove = Direction::getDirection(bx - ax, by - ay);
  b._posX = ax;
  b._posY = ay;
  tradeMoved(one, two, a, b);
}

inline void GameCell::tradeMoved(GameCell& one, GameCell& two, GameStone& a, GameStone& b) {
  one._stone.swap(two._stone);
  a._standingIn = &two;
  b._standingIn = &one;
  if (one._compact) one.markCompact();
  if (two._compact) two.markCompact();
  if (_placements) {
    _placements->push_back(&one);
    _placements->push_back(&two);
  }
}

// --- a removed stone's placeholder ---
// putStone's work, in its order; the stone is new, so it differs from the
// one here and no cell links it yet.
inline void GameCell::putPlaceholder(std::shared_ptr<GameStone>&& stone) {
  _stone.swap(stone);
  if (GameStone* old = stone.get()) {
    if (old->_standingIn == this)
      old->_standingIn = nullptr;
    else
      --CompactBoard::_unlinked;
  }
  if (GameStone* fresh = _stone.get()) {
    if (fresh->_standingIn) ++CompactBoard::_unlinked;
    fresh->_standingIn = this;
  }
  if (_compact) markCompact();
  if (_placements) _placements->push_back(this);
}

}  // namespace vantrel::game
