#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {

class ExplosionEffect;
class GameStone;

// One explosion of one stone. Holds its stones: the tree may outlive their
// place on the board.
class Explosion : public foundation::Object {
 public:
  // A null effect is NONE.
  explicit Explosion(std::shared_ptr<GameStone> stone, const ExplosionEffect* effect = nullptr,
                     std::shared_ptr<GameStone> spawnStone = nullptr, foundation::Value data = foundation::Value());
  ~Explosion() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  const ExplosionEffect* effect() const { return _effect; }
  const std::shared_ptr<GameStone>& spawnStone() const { return _spawnStone; }
  const foundation::Value& data() const { return _data; }

 private:
  std::shared_ptr<GameStone> _stone;
  const ExplosionEffect* _effect;
  std::shared_ptr<GameStone> _spawnStone;
  foundation::Value _data;
};

using ExplosionPtr = std::shared_ptr<Explosion>;

}  // namespace vantrel::game
