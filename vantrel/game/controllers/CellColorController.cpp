#include "vantrel/game/controllers/CellColorController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"

namespace vantrel::game::controllers {

CellColorController::CellColorController() = default;
CellColorController::~CellColorController() = default;

const CellColor* CellColorController::distributeColorExplosion(Explosion* parent, Explosion* child) {
  if (parent && parent->cellColor) return parent->cellColor;
  return child ? child->cellColor : nullptr;
}

INJECT_EXTERNAL_CLASS(CellColorController, "com.tramlo.vantrel.game.controllers.CellColorController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
