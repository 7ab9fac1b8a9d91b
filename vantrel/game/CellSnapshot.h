#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::game {

class GameCell;
class StoneSnapshot;

// Ice level, clinch id and ink level of a cell, with a snapshot of its stone;
// other layers are neither saved nor restored.
class CellSnapshot : public foundation::Object {
 public:
  CellSnapshot(const GameCell* cell, std::string reasonName);
  ~CellSnapshot() override;

  // Writes the saved layers back and, unless told not to, the saved stone
  // state onto the stone now on the cell.
  virtual void applyToCell(GameCell* cell, bool applyToStoneToo = true) const;
  const std::string& reasonName() const { return _reasonName; }
  int iceLevel() const { return _iceLevel; }
  int inkLevel() const { return _inkLevel; }

 private:
  std::string _reasonName;
  std::shared_ptr<StoneSnapshot> _stoneSnapshot;  // null when the cell had no stone
  int _iceLevel = 0;
  int _clinchId = 0;
  int _inkLevel = 0;
};

}  // namespace vantrel::game
