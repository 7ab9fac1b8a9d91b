#pragma once
#include "vantrel/game/LayerTally.h"

namespace vantrel::game {

class CellColor;
class StoneEffect;

// A stone's plain values that the board copy takes as they are, in one
// block so that it takes them in one assignment.
struct StonePlainValues {
  const CellColor* spawnCellColor = nullptr;
  int hornCounter = 0;
  int inkwellCounter = 0;
  // Counted: while no stone is marked, the mark walks answer at once.
  Tallied<bool, markTally> mark = false;
  bool destructibleSwipe = false;
  bool allowedMove = true;
  bool isDetermined = false;
  bool mirrored = false;
  bool skipInBonusSelector = false;
};

// The flags a move sets on its stones; a copy's stone starts each trial with
// all of them as a new stone has them.
struct StoneMoveFlags {
  const StoneEffect* counterEffect = nullptr;
  int usedKeys = 0;
  bool lockFall = false;
  bool lockCombination = false;
  bool lockExplode = false;
  bool duplicate = false;
  bool destroyFromSquare = false;
  bool silentExplode = false;
  bool mirrorComplete = false;
  bool mirrorCopy = false;
  bool mirrorSpawn = false;
  bool destroyBlockers = false;
};

}  // namespace vantrel::game
