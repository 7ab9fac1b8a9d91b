#include "pollek/graphics/PollekStoneViewClassMap.h"

#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

namespace pollek::graphics {

const PollekStoneViewClassMap::ClassMap& PollekStoneViewClassMap::classMap() {
  static const ClassMap map = [] {
    ClassMap m;
    for (const auto* type : vantrel::game::StoneType::regularsTypes())
      m.emplace(type, vantrel::graphics::StoneGfxClass::of<vantrel::graphics::gfx::SimpleStoneGfx>("SimpleStoneGfx"));
    return m;
  }();
  return map;
}

const PollekStoneViewClassMap::MotionClassMap& PollekStoneViewClassMap::classMotionMap() {
  static const MotionClassMap map = {{2, "CatsMotionFinishView"}, {3, "MotionPortalInView"}, {4, "MotionPortalOutView"}};
  return map;
}

}  // namespace pollek::graphics
