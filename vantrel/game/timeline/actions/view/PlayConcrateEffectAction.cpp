#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

PlayConcrateEffectAction::PlayConcrateEffectAction(const ConcreteEffect* effect, int x, int y, int id) : _effect(effect), _x(x), _y(y), _id(id) {}
PlayConcrateEffectAction::~PlayConcrateEffectAction() = default;

}  // namespace vantrel::game::timeline::actions::view
