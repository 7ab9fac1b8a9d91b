#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Stands in for the mirror cells mechanic: its operations do nothing yet; the
// notes say what each is for.
class MirrorController : public foundation::Object {
 public:
  ~MirrorController() override;

  // An explosion changed a stone that may stand on a mirror.
  virtual void update(Explosion& /*explosion*/) {}
  // Sets the stone's mirrored flag from its cell while the mechanic runs.
  virtual void updateStone(GameStone& /*stone*/, bool /*updateView*/) {}
  // Sets the mirrored flags of a bonus pair from the mirror cells under it.
  virtual void superComboStones(GameStone* /*stone1*/, GameStone* /*stone2*/) {}
  // Prepares the mirrors from the board as placed.
  virtual void setupSource() {}
  // With mirrors on the level, every stone takes its mark from its mirror.
  virtual void updateAllStones() {}
  // Every mirror cell holding a stone updates the stone's mirrored copy.
  virtual void updateMirrors() {}
  // Stones that may not be dropped onto a mirror cell: water and inkwells.
  virtual bool notAvailadleStayOnMirror(const GameStone& stone) const;
};

}  // namespace vantrel::game::controllers
