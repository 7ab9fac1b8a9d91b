#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {
class Explosion;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Glass: a destroyed glass stone leaves a puddle on its cell.
class GlassController : public foundation::Object {
 public:
  GlassController();
  ~GlassController() override;
  // After a stone exploded: a glass stone that is destroyed lays a puddle.
  virtual void updatePuddle(Explosion& explosion);
  // The kind updatePuddle looks at: the exploder skips the call for another.
  static bool updates(const StoneType* kind) { return kind == StoneType::GLASS; }

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
};

}  // namespace vantrel::game::controllers
