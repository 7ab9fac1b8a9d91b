#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Combination;
class Explosion;
class GameField;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Craft stones: one of level 2 or more at the centre of a match takes the
// matched stones into itself and becomes the match's bonus.
class CraftController : public foundation::Object {
 public:
  CraftController();
  ~CraftController() override;

  virtual void updateExplosion(Explosion& explosion, const Combination& combination);

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
};

}  // namespace vantrel::game::controllers
