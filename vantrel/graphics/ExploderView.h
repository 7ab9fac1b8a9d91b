#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/selector/FLOWER_NO_CREATED.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Explosion;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::graphics::layers {
class StoneLayer;
}

namespace vantrel::graphics {

class FieldWrapper;

// The view side of one stone's explosion: the stone's view explodes or only
// loses its blockers, a spawned stone gets its view, and the stone's effect
// and the flight of its goal items follow the explosion animation.
class ExploderView : public foundation::Object {
 public:
  ExploderView();
  ~ExploderView() override;

  // False when the explosion broke amber, or a net on anything but an empty
  // net; else whether it broke neither sand nor an ink element.
  static bool checkNoBlockers(const game::Explosion& explosion);
  virtual void explode(const std::shared_ptr<game::Explosion>& explosion);
  virtual void showStoneEffect(const std::shared_ptr<game::Explosion>& explosion);
  virtual void updateStoneView(const game::Explosion& explosion);
  // Seconds the stone's effect waits for the explosion animation.
  virtual float explodeStoneView(const game::Explosion& explosion, bool byStep);

  INJECT_DECLARE();

 protected:
  game::timeline::GameTimeline* _timeline = nullptr;
  FieldWrapper* _fieldWrapper = nullptr;
  layers::StoneLayer* _stonesLayer = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  game::GameField* _field = nullptr;

 private:
  game::selector::FLOWER_NO_CREATED _flowerNoCreatedcondition;
};

}  // namespace vantrel::graphics
