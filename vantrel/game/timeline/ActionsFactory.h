#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::graphics {
class EffectsConfiguration;
}
namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline {

class BaseAction;
namespace actions {
class ExplodeAction;
}

// The one object through which actions reach the level. So far it holds
// what the explode actions read; the move cycle adds the rest.
class ActionsFactory : public foundation::Object {
 public:
  ActionsFactory();
  ~ActionsFactory() override;

  // A new explode action, already initialised with this factory.
  virtual std::shared_ptr<actions::ExplodeAction> createExplodeAction(std::shared_ptr<Explosion> explosion);

  // Initialises the action with this factory and returns it.
  template <class T>
  std::shared_ptr<T> init(std::shared_ptr<T> action) {
    initAction(*action);
    return action;
  }

  // The view's timings of explosions; none means every timing is 0.
  std::shared_ptr<graphics::EffectsConfiguration> effectsConfiguration;

 private:
  void initAction(BaseAction& action);
};

}  // namespace vantrel::game::timeline
