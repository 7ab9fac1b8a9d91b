#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::graphics::effects {

// A column falls: every part's removal clip (mirrored for a column facing
// right) moves with its cell, and the part's tile goes.
class EffectColumnDestroy : public ConcreteEffectBase {
 public:
  static constexpr const char* REMOVE = "_remove";

  EffectColumnDestroy();
  ~EffectColumnDestroy() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;

  // Injected.
  layers::ColumnLayer* _columnLayer = nullptr;
  game::timeline::GameTimeline* _timeline = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::effects
