#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::game {
class CellColor;
}

namespace vantrel::ui::accrualsEffect {

// The clips that fly from the board to the panels: their names, and pooled
// clips of those names taken and given back.
class AccrualsEffect {
 public:
  static constexpr const char* BOSS_EFFECT = "boss_effect";
  static constexpr const char* STAR_EFFECT = "star";
  static constexpr const char* COMBO_BALLS_EFFECT = "combo_balls";
  static constexpr const char* POSTER_EFFECT = "poster";
  static constexpr const char* POSTER_ARM_EFFECT = "poster_arm";
  static constexpr const char* MARK_EFFECT = "mark";
  // Names ending in "Lvl" take a level digit after them ("netLvl" 2).
  static constexpr const char* NET_EFFECT = "netLvl";
  static constexpr const char* AMBER_EFFECT = "iceCubeLvl";
  static constexpr const char* FISH_EFFECT = "FishEffect";
  static constexpr const char* SAND_EFFECT = "sandLvl";
  static constexpr const char* INK_ELEMENT_EFFECT = "inkElementLvl";
  static constexpr const char* ROCKET_ILDE_EFFECT = "rocket_idle";
  static constexpr const char* ROCKET_FLY_EFFECT = "rocket_fly";
  // Names starting with "_" take a stone kind's id in front ("red" first).
  static constexpr const char* CLIMB_FLY_EFFECT = "_effect_climb_fly";
  static constexpr const char* CLIMB_DESTROY_MOVES_EFFECT = "_effect_climb_destroy_moves";
  static constexpr const char* EVIL_EFFECT = "evil_effect";
  static constexpr const char* MOTION_EFFECT = "effect_motion_1";
  static constexpr const char* MOTION_EFFECT_TOP = "motion_effect_top";
  static constexpr const char* WATER_LVL_2 = "waterIdleLvl2";
  static constexpr const char* SWIRL_LVL_2 = "swirl2";
  static constexpr const char* RUNE = "_accruals";
  static constexpr const char* COLOR_LIGHT = "colorCell1Accruals";
  static constexpr const char* COLOR_DARKNESS = "colorCell2Accruals";
  // By level from 1; none at 0.
  static constexpr std::array<const char*, 4> ICE_EFFECT_SPAWN{nullptr, "ice_1", "ice_2", "ice_3"};
  static constexpr std::array<const char*, 4> ICE_EFFECT_COUNT{nullptr, "ice_1", "ice_2", "ice_3"};
  // An effect name that ends in a level number (case-insensitive).
  static constexpr const char* WITH_LEVEL = "(.+Lvl)\\d+$";

  // LIGHT → COLOR_LIGHT, DARKNESS → COLOR_DARKNESS; empty for no colour.
  static std::string colorToAccruals(const game::CellColor* color);
  // The same id, unmade.
  static const char* colorAccrualsId(const game::CellColor* color);
  // The pool id of the clip that plays an effect: the water stone's id for
  // WATER_LVL_2, the name without its level digits for a name of WITH_LEVEL,
  // else the name itself.
  static std::string getArmatureName(std::string_view effectName);
  // The effect's clip from the pool, playing: the pool id's own animation
  // when the name is the id, else the animation of that name. None without
  // such a clip (headless play has none).
  static std::shared_ptr<lumen::display::DisplayObject> getEffect(const std::string& effectName);
  // Off its parent, its tweens killed, back to its pool (any other object is disposed).
  static void putEffect(const std::shared_ptr<lumen::display::DisplayObject>& effect);
  // Warms the names up before the first effect.
  static void init();
};

}  // namespace vantrel::ui::accrualsEffect
