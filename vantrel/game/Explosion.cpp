#include "vantrel/game/Explosion.h"

#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game {

Explosion::Explosion(std::shared_ptr<GameStone> stone, const ExplosionEffect* effect,
                     std::shared_ptr<GameStone> spawnStone, foundation::Value data)
    : _stone(std::move(stone)),
      _effect(effect ? effect : ExplosionEffect::NONE),
      _spawnStone(std::move(spawnStone)),
      _data(std::move(data)) {}

Explosion::~Explosion() = default;

}  // namespace vantrel::game
