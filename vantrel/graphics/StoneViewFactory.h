#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/StoneViewClassMap.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::graphics {

class StoneAssets;

// Which visual a stone kind gets, how it is dressed from its stone and in
// which stone sub-layer it is drawn. Static state only: the class map.
class StoneViewFactory {
 public:
  static constexpr const char* LAYER_TOP = "layer_field_stone_top";
  static constexpr const char* LAYER_MIDDLE = "layer_field_stone_middle";
  static constexpr const char* LAYER_LEVER = "layer_field_stone_lever";

  StoneViewFactory() = delete;

  static void initialize(StoneViewClassMap& classMap);
  // A new visual of the mapped class; an unmapped kind gets a plain stone visual.
  static std::shared_ptr<gfx::BaseStoneGfx> getView(const game::StoneType* type);
  // None for an unmapped kind.
  static const StoneGfxClass* getStoneClass(const game::StoneType* type);
  // Never true for an unmapped kind.
  static bool isCompatible(const gfx::BaseStoneGfx* visual, const game::StoneType* type);
  static void update(gfx::BaseStoneGfx& visual, const game::GameStone& stone, StoneAssets& stoneAssets);
  // A reference to a name kept for the run: every refresh of a view asks.
  static const std::string& getDeafaultLayer(const game::GameStone& stone);
  static void explodeUpdate(gfx::BaseStoneGfx& visual, const game::GameStone& stone);
  // Forgets the class map (tests, restart).
  static void reset();
  // The motion view classes of the map given to initialize.
  static const StoneViewClassMap::MotionClassMap& motionClassMap() { return _motionClassMap; }

 private:
  static StoneViewClassMap::ClassMap _stoneClassMap;
  static StoneViewClassMap::MotionClassMap _motionClassMap;
};

}  // namespace vantrel::graphics
