#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"

namespace vantrel::game::timeline::actions::view {

PlayConcrateEffectAction::PlayConcrateEffectAction(const ConcreteEffect* effect, int x, int y, int level)
    : _effect(effect), _x(x), _y(y), _level(level) {}
PlayConcrateEffectAction::~PlayConcrateEffectAction() = default;

}  // namespace vantrel::game::timeline::actions::view
