/*
 * Holds two lookup tables: one from a stone type to the graphics class that draws it, the other
 * from a motion kind number to a view name. Both are function-local statics, filled on the first
 * call and then returned by const reference, so all instances hand out the same tables. The
 * registration at the end makes the class known by its string name and gives it a constructor
 * without arguments.
 */
#include "pollek/graphics/PollekStoneViewClassMap.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/graphics/gfx/PollekChestGfx.h"
#include "pollek/graphics/gfx/PollekIceCreamGfx.h"
#include "pollek/graphics/gfx/PollekMilkGfx.h"
#include "pollek/graphics/gfx/PollekSimpleStoneGfx.h"
#include "pollek/graphics/gfx/PollekSwirlGfx.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/FlowerGfx.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "vantrel/graphics/gfx/MechanicStoneGfx.h"
#include "vantrel/graphics/gfx/MotionGfx.h"
#include "vantrel/graphics/gfx/MultilevelGfx.h"
#include "vantrel/graphics/gfx/PlatformBtnGfx.h"
#include "vantrel/graphics/gfx/RuneGfx.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/gfx/SuperGfx.h"

namespace pollek::graphics {

const PollekStoneViewClassMap::ClassMap& PollekStoneViewClassMap::classMap() {
  using vantrel::game::StoneType;
  using vantrel::graphics::StoneGfxClass;
  namespace gfx = vantrel::graphics::gfx;
  // The lambda runs at once and only on the first call, because the colour and rune entries come
  // from loops and do not fit a plain initialiser list. The language guarantees a single
  // initialisation even with concurrent first callers.
  static const ClassMap map = [] {
    ClassMap m;
    for (const auto* type : StoneType::regularsTypes())
      m.emplace(type, StoneGfxClass::of<pollek::graphics::gfx::PollekSimpleStoneGfx>("PollekSimpleStoneGfx"));
    // The string repeats the template argument by hand and the compiler does not compare the two,
    // so a renamed or swapped class needs both changed together.
    m.emplace(StoneType::SUPER, StoneGfxClass::of<gfx::AnimatedSuperGfx>("AnimatedSuperGfx"));
    m.emplace(StoneType::SWIPE, StoneGfxClass::of<gfx::SwipeGfx>("SwipeGfx"));
    m.emplace(StoneType::EMPTY_COLUMN, StoneGfxClass::of<gfx::EmptyColumnGfx>("EmptyColumnGfx"));
    m.emplace(StoneType::CHEST, StoneGfxClass::of<pollek::graphics::gfx::PollekChestGfx>("PollekChestGfx"));
    m.emplace(StoneType::WATER, StoneGfxClass::of<gfx::WaterGfx>("WaterGfx"));
    m.emplace(StoneType::PLATE, StoneGfxClass::of<gfx::PlateGfx>("PlateGfx"));
    m.emplace(StoneType::SWIRL, StoneGfxClass::of<pollek::graphics::gfx::PollekSwirlGfx>("PollekSwirlGfx"));
    for (const auto* type : StoneType::runes())
      m.emplace(type, StoneGfxClass::of<gfx::DirectionAnimateRuneGfx>("DirectionAnimateRuneGfx"));
    m.emplace(StoneType::LOCK, StoneGfxClass::of<gfx::LockGfx>("LockGfx"));
    m.emplace(StoneType::PLATFORM_BTN, StoneGfxClass::of<gfx::PlatformBtnGfx>("PlatformBtnGfx"));
    m.emplace(StoneType::PLATFORM_LEVER, StoneGfxClass::of<gfx::PlatformLeverGfx>("PlatformLeverGfx"));
    m.emplace(StoneType::GLASS, StoneGfxClass::of<gfx::GlassGfx>("GlassGfx"));
    m.emplace(StoneType::EMPTY_NET, StoneGfxClass::of<gfx::EmptyNetGfx>("EmptyNetGfx"));
    m.emplace(StoneType::MOTION, StoneGfxClass::of<gfx::LinedMotionGfx>("LinedMotionGfx"));
    m.emplace(StoneType::GHOST, StoneGfxClass::of<gfx::GhostGfx>("GhostGfx"));
    m.emplace(StoneType::FLOWER, StoneGfxClass::of<gfx::FlowerGfx>("FlowerGfx"));
    m.emplace(StoneType::ICE_CREAM, StoneGfxClass::of<pollek::graphics::gfx::PollekIceCreamGfx>("PollekIceCreamGfx"));
    m.emplace(StoneType::MILK, StoneGfxClass::of<pollek::graphics::gfx::PollekMilkGfx>("PollekMilkGfx"));
    m.emplace(StoneType::FISH, StoneGfxClass::of<gfx::FishGfx>("FishGfx"));
    m.emplace(StoneType::HORN, StoneGfxClass::of<gfx::HornGfx>("HornGfx"));
    m.emplace(StoneType::CRAFT, StoneGfxClass::of<gfx::CraftGfx>("CraftGfx"));
    // Two types may share one class, here CraftGfx with CRAFT above, but each still needs its own
    // entry.
    m.emplace(StoneType::BLOCKER_MOVED, StoneGfxClass::of<gfx::CraftGfx>("CraftGfx"));
    m.emplace(StoneType::INKWELL, StoneGfxClass::of<gfx::InkwellGfx>("InkwellGfx"));
    return m;
  }();
  return map;
}

const PollekStoneViewClassMap::MotionClassMap& PollekStoneViewClassMap::classMotionMap() {
  // These are bare names with no class behind them in this table, so a misspelt one still
  // compiles. For example 3 gives MotionPortalInView, and a number outside 2 to 4 has no entry.
  static const MotionClassMap map = {{2, "CatsMotionFinishView"}, {3, "MotionPortalInView"}, {4, "MotionPortalOutView"}};
  return map;
}

INJECT_CLASS(PollekStoneViewClassMap, "com.tramlo.pollek.graphics.PollekStoneViewClassMap",
             "com.tramlo.vantrel.graphics.StoneViewClassMap", nullptr)
    .ctor<>();

}  // namespace pollek::graphics
