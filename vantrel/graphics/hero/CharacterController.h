#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game::hero::state {
class StateDescription;
}

namespace vantrel::graphics::hero {

// Sends the board character out of the scene and back around big effects,
// on levels without a boss, and tells the caller how long to wait.
class CharacterController : public foundation::Object {
 public:
  static constexpr float IN_TIME = 0.5f;
  static constexpr float OUT_TIME = 1.1f;

  CharacterController();
  ~CharacterController() override;

  virtual void postConstruct();
  // Seconds to wait; 0 on a boss level, where nothing is sent.
  virtual float characterIn();
  virtual float characterOut();

  bool noBossMode() const { return _noBossMode; }

  // Injected.
  FieldBuilderDO* _builderDO = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 private:
  INJECT_DECLARE();
  float send(const game::hero::state::StateDescription* state, float time);

  bool _noBossMode = true;
};

}  // namespace vantrel::graphics::hero
