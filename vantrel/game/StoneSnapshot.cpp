/*
 * Copies a stone's state into plain fields on construction and writes it back on applyToStone,
 * leaving the reason name out of what is restored.
 */
#include "vantrel/game/StoneSnapshot.h"

#include "foundation/errors/ArgumentError.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game {

namespace {
// Checks before the first read; a throw here leaves the constructor, so no half-filled snapshot
// exists.
const GameStone& requireStone(const GameStone* stone) {
  if (stone == nullptr) throw foundation::errors::ArgumentError("StoneSnapshot: stone is null");
  return *stone;
}
}  // namespace

StoneSnapshot::StoneSnapshot(const GameStone* stone, std::string reasonName) : _reasonName(std::move(reasonName)) {
  const GameStone& s = requireStone(stone);
  _level = s.level();
  _netLevel = s.netLevel;
  _amberLevel = s.amberLevel;
  _sandLevel = s.sandLevel;
  _mark = s.mark;
  _stoneType = s.stoneType();
  _effect = s.effect();
  _inkElementLevel = s.inkElementLevel;
}

StoneSnapshot::~StoneSnapshot() = default;

void StoneSnapshot::applyToStone(GameStone* stone) const {
  // Unlike the constructor, a null stone is quietly ignored here.
  if (stone == nullptr) return;
  stone->stoneType(_stoneType);
  stone->effect(_effect);
  // Must stay after effect(), or a level set by the effect's rules would replace the saved one.
  stone->setLevel(_level);
  stone->netLevel = _netLevel;
  stone->amberLevel = _amberLevel;
  stone->sandLevel = _sandLevel;
  stone->mark = _mark;
  stone->inkElementLevel = _inkElementLevel;
}

}  // namespace vantrel::game
