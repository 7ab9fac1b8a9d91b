#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class CellColor;
class Explosion;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Cell colours of the level. The board only holds it for the level.
class CellColorController : public foundation::Object {
 public:
  CellColorController();
  ~CellColorController() override;
  // The colour an explosion passes on to a child: the parent's, else the
  // child's own; null when neither has one.
  virtual const CellColor* distributeColorExplosion(Explosion* parent, Explosion* child);

  // Chooses the colour the explosion paints; nothing on levels without colours.
  virtual void updateExplosion(Explosion& /*explosion*/) {}
  // The cell under an exploding stone takes the explosion's colour.
  virtual void update(Explosion& /*explosion*/) {}
  // Reads the cell colours from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::controllers
