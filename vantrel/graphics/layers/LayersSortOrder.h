/*
 * Gathers the layer names as compile-time strings, so code can refer to a layer by constant
 * instead of by typed text. Most names describe the board and begin with layer_field_, while those
 * for the wider application begin with layer_ alone. The constants are independent of the layers
 * themselves: some layer constructors pass the same text as their own literal, so a name has to be
 * changed in both places.
 */
#pragma once
#include <array>

namespace vantrel::graphics::layers {

// The display names of the board's and the application's layers, in their
// catalogue order. Draw order comes from the display list, not from here.
class LayersSortOrder {
 public:
  // The spelling is part of the value. Names match letter by letter, so code that looks for this
  // layer needs exactly this text.
  static constexpr const char* LAYER_FIELD_BACKGOUND = "layer_field_backgound";
  static constexpr const char* LAYER_FIELD_HOLE_BOTTOM = "layer_field_hole_bottom";
  static constexpr const char* LAYER_FIELD_CELLS_BASE = "layer_field_cells_base";
  // As with the background, the text counts as written, here with a single t in its last word.
  static constexpr const char* LAYER_FIELD_RUNE_ESCAPE_BOTOM = "layer_field_rune_escape_botom";
  static constexpr const char* LAYER_FIELD_CELLS = "layer_field_cells";
  static constexpr const char* LAYER_FIELD_CELLS_STUFF = "layer_field_cells_stuff";
  static constexpr const char* LAYER_FIELD_CELLS_ARROWS = "layer_field_cells_arrows";
  static constexpr const char* LAYER_FIELD_UP_PANEL = "layer_field_up_panel";
  // InkLayer's constructor passes this text as a literal. Equal literals need not share an
  // address, so compare names by content and not by pointer.
  static constexpr const char* LAYER_FIELD_INK = "layer_field_ink";
  // IceLayer's constructor uses the same text. It is also the start of layer_field_ice_cream_hint,
  // so a search by prefix would find both.
  static constexpr const char* LAYER_FIELD_ICE = "layer_field_ice";
  static constexpr const char* LAYER_FIELD_PUDDLE = "layer_field_puddle";
  static constexpr const char* LAYER_FIELD_PLATFORM = "layer_field_platform";
  static constexpr const char* LAYER_FIELD_MOTION_BOTTOM = "layer_field_motion_bottom";
  static constexpr const char* LAYER_FIELD_MOTION_TOP = "layer_field_motion_top";
  static constexpr const char* LAYER_FIELD_STONE_BOTTOM = "layer_field_stone_bottom";
  static constexpr const char* LAYER_FIELD_STONE_MIDDLE = "layer_field_stone_middle";
  static constexpr const char* LAYER_FIELD_STONE_FLOWER = "layer_field_stone_flower";
  static constexpr const char* LAYER_FIELD_STONE_WAVE = "layer_field_stone_wave";
  static constexpr const char* LAYER_FIELD_STONE_BLOCKER_NET = "layer_field_stone_blocker_net";
  static constexpr const char* LAYER_FIELD_STONE_BLOCKER_AMBER = "layer_field_stone_blocker_amber";
  static constexpr const char* LAYER_FIELD_STONE_BLOCKER_SAND = "layer_field_stone_blocker_sand";
  static constexpr const char* LAYER_FIELD_STONE_BLOCKER_INK = "layer_field_stone_blocker_ink";
  static constexpr const char* LAYER_FIELD_STONE_ANIMATION = "layer_field_stone_animation";
  static constexpr const char* LAYER_FIELD_STONE_LEVER = "layer_field_stone_lever";
  static constexpr const char* LAYER_FIELD_STONE_MOTION = "layer_field_stone_motion";
  static constexpr const char* LAYER_FIELD_STONE_GHOST = "layer_field_stone_ghost";
  static constexpr const char* LAYER_FIELD_STONE_TOP = "layer_field_stone_top";
  static constexpr const char* LAYER_FIELD_STONE_SHUFFLE = "layer_field_stone_shuffle";
  static constexpr const char* LAYER_FIELD_TELEPORT_BOTTOM = "layer_field_teleport_bottom";
  static constexpr const char* LAYER_FIELD_TELEPORT_TOP = "layer_field_teleport_top";
  static constexpr const char* LAYER_FIELD_CONVEYOR_PORTAL = "layer_field_conveyor_portal";
  static constexpr const char* LAYER_FIELD_FLARE = "layer_field_flare";
  // The constant is singular but its value is plural, so the text can't be derived from the
  // constant's name.
  static constexpr const char* LAYER_FIELD_HINT = "layer_field_hints";
  static constexpr const char* LAYER_FIELD_RUNE_ESCAPE_TOP = "layer_field_rune_escape_top";
  static constexpr const char* LAYER_FIELD_FISH = "layer_field_fish";
  static constexpr const char* LAYER_FIELD_FRIEND_HELP = "layer_field_friend_help";
  static constexpr const char* LAYER_FIELD_POSTERS = "layer_field_posters";
  static constexpr const char* LAYER_FIELD_COLUMN = "layer_field_column";
  static constexpr const char* LAYER_FIELD_GRAVITY_HINT = "layer_field_gravity_hint";
  // IceCreamHintLayaer gives itself this name through its own literal.
  static constexpr const char* LAYER_FIELD_ICE_CREAM_HINT = "layer_field_ice_cream_hint";
  static constexpr const char* LAYER_FIELD_SPECIAL_DROP_BIG = "layer_field_special_drop_big";
  static constexpr const char* LAYER_FIELD_SPECIAL_DROP_SMALL = "layer_field_special_drop_small";
  static constexpr const char* LAYER_FIELD_SCORES = "layer_field_scores";
  static constexpr const char* LAYER_FIELD_LOLLIPOP = "layer_field_lollipop";
  static constexpr const char* LAYER_FIELD_MASK_BACK = "layer_field_mask_back";
  static constexpr const char* LAYER_FIELD_MASK_FRONT = "layer_field_mask_front";
  // The value ends at clip, without the mask found in the constant; the two mask layers above do
  // carry it in their text.
  static constexpr const char* LAYER_FIELD_CLIP_MASK = "layer_field_clip";
  static constexpr const char* LAYER_FIELD_HOLE_MIDDLE = "layer_field_hole_middle";
  static constexpr const char* LAYER_FIELD_BORDER_BACK = "layer_field_border_back";
  static constexpr const char* LAYER_FIELD_BORDER_FRONT = "layer_field_border_front";
  static constexpr const char* LAYER_FIELD_HOLE_TOP = "layer_field_hole_top";
  static constexpr const char* LAYER_FIELD_CLIMB_OUT = "layer_field_climb_out";
  static constexpr const char* LAYER_FIELD_EFFECTS_CELLS = "layer_field_effects_cells";
  static constexpr const char* LAYER_FIELD_EFFECTS_BLOCKER = "layer_field_effects_blocker";
  static constexpr const char* LAYER_FIELD_EFFECTS_STONES = "layer_field_effects_stones";
  static constexpr const char* LAYER_FIELD_EFFECTS_OVER_STONES = "layer_field_effects_over_stones";
  static constexpr const char* LAYER_FIELD_EFFECTS_POSTERS = "layer_field_effects_posters";
  static constexpr const char* LAYER_FIELD_SELECTED = "layer_field_selected";
  static constexpr const char* LAYER_FIELD_GLOW = "layer_field_glow";
  static constexpr const char* LAYER_FIELD_CONVEYOR = "layer_field_conveyor";
  // From here the field part of the prefix is missing in both constant and value, even for motion
  // road and platform glow. A test for layer_field_ therefore doesn't find them.
  static constexpr const char* LAYER_TUTORIAL_VIEW = "layer_tutorial_view";
  static constexpr const char* LAYER_TUTORIAL_VIEW_TOP = "layer_tutorial_view_top";
  static constexpr const char* LAYER_MOTION_ROAD = "layer_motion_road";
  static constexpr const char* LAYER_PLATFORM_GLOW = "layer_platform_glow";
  // The last name with the field prefix, standing apart from the other 60 at the top of the list.
  static constexpr const char* LAYER_FIELD_SWAPBLOCK = "layer_field_swapblock";
  static constexpr const char* LAYER_UI = "layer_ui";
  static constexpr const char* LAYER_CHARACTERS = "layer_characters";
  static constexpr const char* LAYER_DIALOGS_OVERLAY = "layer_dialogs_overlay";
  static constexpr const char* LAYER_DIALOGS = "layer_dialogs";
  static constexpr const char* LAYER_STATE_LOADER = "layer_state_loader";
  static constexpr const char* LAYER_DIALOGS_TOP = "layer_dialogs_top";
  // Plural in the constant, singular in the value.
  static constexpr const char* LAYER_POPUPS = "layer_popup";
  static constexpr const char* LAYER_ACCRUAL_EFFECTS = "layer_accrual_effects";
  // Not the board's hint layer: that one is layer_field_hints, this one layer_hints.
  static constexpr const char* LAYER_HINTS = "layer_hints";

  // The class is only a scope for the names, so creating an object of it is a compile error.
  LayersSortOrder() = delete;

  // The size equals the number of constants above: 61 with the field prefix and 13 without make
  // 74. A new name needs a larger size as well as an entry. Too many entries fail to compile, but
  // too few compile and leave null pointers at the end, which a loop over the names would then
  // read.
  static const std::array<const char*, 74>& all();
};

}  // namespace vantrel::graphics::layers
