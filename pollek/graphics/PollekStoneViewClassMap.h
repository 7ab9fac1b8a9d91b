#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/StoneViewClassMap.h"

namespace vantrel::game {
class StoneType;
}

namespace pollek::graphics {

// The title's visual classes by stone kind: the colours show the title's
// colour stone, every other drawn kind its own; the motion views by kind. A
// kind without an entry gets the engine's plain visual.
class PollekStoneViewClassMap : public vantrel::graphics::StoneViewClassMap {
 public:
  const ClassMap& classMap() override;
  const MotionClassMap& classMotionMap() override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::graphics
