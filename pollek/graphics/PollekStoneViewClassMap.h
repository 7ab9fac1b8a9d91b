#pragma once
#include "vantrel/graphics/StoneViewClassMap.h"

namespace pollek::graphics {

// The title's visual classes by stone kind. So far every regular colour
// shows the plain pooled-armature visual; the motion views by kind.
class PollekStoneViewClassMap : public vantrel::graphics::StoneViewClassMap {
 public:
  const ClassMap& classMap() override;
  const MotionClassMap& classMotionMap() override;
};

}  // namespace pollek::graphics
