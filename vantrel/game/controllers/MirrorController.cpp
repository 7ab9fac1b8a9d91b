#include "vantrel/game/controllers/MirrorController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::controllers {

MirrorController::~MirrorController() = default;

bool MirrorController::notAvailadleStayOnMirror(const GameStone& stone) const {
  const StoneType* type = stone.stoneType();
  return type == StoneType::WATER || type == StoneType::INKWELL;
}

INJECT_EXTERNAL_CLASS(MirrorController, "com.tramlo.vantrel.game.controllers.MirrorController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
