/*
 * Keeps the 38 effect kinds in one static block that is filled in during constant initialisation,
 * and hands out addresses into it. The named constants and at() lead to the same objects, so kinds
 * can be compared by pointer. The name table, the Index enum, COUNT and the named constants
 * describe the same set, and a new kind has to be added to all of them.
 */
#include "vantrel/game/ExplosionEffect.h"

namespace vantrel::game {

// All instances in one constant-initialised block, in creation order.
struct ExplosionEffectStorage {
  // Matched to Index by position alone. A name too many fails to compile, but one too few leaves
  // the last kind with an empty name. Position 23 is spelled in lower case, so MILK reports its
  // name as "milk".
  static constexpr std::string_view NAMES[ExplosionEffect::COUNT] = {
      "INVISIBLE",      "NONE",           "BARRIER",        "VERTICAL",
      "HORIZONTAL",     "BOMB",           "BIG_BOMB",       "CROSS",
      "CROSS_DIAGONAL", "DIAGONAL",       "BIG_CROSS",      "SUPER",
      "SUPER_SUPER",    "SUPER_LINE",     "SUPER_DIAGONAL", "SUPER_SQUARE",
      "SUPER_BOMB",     "ICE_CREAM_ROLL", "ICE_CREAM_ROLL_BONUS", "ICE_CREAM_SUPER",
      "MARK",           "SQUARE",         "PAW",            "milk",
      "RUNE",           "CHEST",          "SWIPE",          "KEY",
      "GLASS",          "BOSS_AI_BONUS",  "ENERGY",         "COMBINE_TWEEN",
      "CLIMB_FLY",      "INKWELL",        "EXCALIBUR",      "SPAWN_STONE",
      "LOLLIPOP",       "DESTROY_BONUSES",
  };
  // Unscoped, so the values serve directly as array indexes and in the int loops below. They run
  // from 0 to 37, and at() exposes them: inserting a kind in the middle shifts the index of every
  // later one.
  enum Index {
    INVISIBLE, NONE, BARRIER, VERTICAL, HORIZONTAL, BOMB, BIG_BOMB, CROSS, CROSS_DIAGONAL, DIAGONAL,
    BIG_CROSS, SUPER, SUPER_SUPER, SUPER_LINE, SUPER_DIAGONAL, SUPER_SQUARE, SUPER_BOMB,
    ICE_CREAM_ROLL, ICE_CREAM_ROLL_BONUS, ICE_CREAM_SUPER, MARK, SQUARE, PAW, MILK, RUNE, CHEST,
    SWIPE, KEY, GLASS, BOSS_AI_BONUS, ENERGY, COMBINE_TWEEN, CLIMB_FLY, INKWELL, EXCALIBUR,
    SPAWN_STONE, LOLLIPOP, DESTROY_BONUSES
  };

  // The instances cannot be copied, so they are built in place here and changed through the array.
  ExplosionEffect items[ExplosionEffect::COUNT];

  // Each list below switches on one property, and a kind missing from a list keeps the default of
  // false or 0. Everything here must stay usable in a constant expression, or the holder below no
  // longer compiles.
  constexpr ExplosionEffectStorage() {
    for (int i = 0; i < ExplosionEffect::COUNT; ++i) items[i]._name = NAMES[i];
    for (int i : {BOSS_AI_BONUS, RUNE, SUPER, SUPER_SUPER, SUPER_LINE, SUPER_DIAGONAL, SUPER_SQUARE, SUPER_BOMB})
      items[i].waitForExplosion = true;
    // The A list is the C list plus SUPER and SQUARE. SQUARE therefore ends up with aGroup and
    // centered set, but cGroup false.
    for (int i : {EXCALIBUR, NONE, SUPER, SQUARE, KEY, SWIPE, ENERGY, COMBINE_TWEEN}) items[i].aGroup = true;
    for (int i : {EXCALIBUR, NONE, KEY, SWIPE, ENERGY, COMBINE_TWEEN}) items[i].cGroup = true;
    for (int i : {ICE_CREAM_ROLL, ICE_CREAM_ROLL_BONUS}) items[i].rolled = true;
    // The five kinds whose names start with SUPER_ are centered; plain SUPER is not.
    for (int i : {SQUARE, ICE_CREAM_SUPER, SUPER_DIAGONAL, SUPER_SQUARE, SUPER_LINE, SUPER_BOMB, SUPER_SUPER})
      items[i].centered = true;
    items[ICE_CREAM_SUPER].lockFall = true;
    for (int i : {BARRIER, MILK}) items[i].delay = 0.12f;
    for (int i : {ICE_CREAM_SUPER, BOSS_AI_BONUS}) items[i].witoutCell = true;
  }
};

namespace {
// Never destroyed, so the kinds stay readable from other files' destructors.
union StorageHolder {
  // A union does not run its member's destructor by itself, and the empty one below adds no call
  // to it.
  ExplosionEffectStorage value;
  // Naming the member makes it the active one; without this the union would start with no live
  // value to read.
  constexpr StorageHolder() : value() {}
  ~StorageHolder() {}
};
// With constinit, a change that needs work at run time becomes a compile error instead of an
// initialisation order problem. Unlike constexpr, it accepts the holder's non-constexpr
// destructor.
constinit StorageHolder holder;
ExplosionEffectStorage& storage = holder.value;
using S = ExplosionEffectStorage;
}  // namespace

const bool ExplosionEffect::inited = true;

// The address of an element in a static block is itself a constant, so these pointers are set
// before any dynamic initialiser runs. Explosion's constructors rely on NONE in place of a null
// effect.
const ExplosionEffect* const ExplosionEffect::INVISIBLE = &storage.items[S::INVISIBLE];
const ExplosionEffect* const ExplosionEffect::NONE = &storage.items[S::NONE];
const ExplosionEffect* const ExplosionEffect::BARRIER = &storage.items[S::BARRIER];
const ExplosionEffect* const ExplosionEffect::VERTICAL = &storage.items[S::VERTICAL];
const ExplosionEffect* const ExplosionEffect::HORIZONTAL = &storage.items[S::HORIZONTAL];
const ExplosionEffect* const ExplosionEffect::BOMB = &storage.items[S::BOMB];
const ExplosionEffect* const ExplosionEffect::BIG_BOMB = &storage.items[S::BIG_BOMB];
const ExplosionEffect* const ExplosionEffect::CROSS = &storage.items[S::CROSS];
const ExplosionEffect* const ExplosionEffect::CROSS_DIAGONAL = &storage.items[S::CROSS_DIAGONAL];
const ExplosionEffect* const ExplosionEffect::DIAGONAL = &storage.items[S::DIAGONAL];
const ExplosionEffect* const ExplosionEffect::BIG_CROSS = &storage.items[S::BIG_CROSS];
const ExplosionEffect* const ExplosionEffect::SUPER = &storage.items[S::SUPER];
const ExplosionEffect* const ExplosionEffect::SUPER_SUPER = &storage.items[S::SUPER_SUPER];
const ExplosionEffect* const ExplosionEffect::SUPER_LINE = &storage.items[S::SUPER_LINE];
const ExplosionEffect* const ExplosionEffect::SUPER_DIAGONAL = &storage.items[S::SUPER_DIAGONAL];
const ExplosionEffect* const ExplosionEffect::SUPER_SQUARE = &storage.items[S::SUPER_SQUARE];
const ExplosionEffect* const ExplosionEffect::SUPER_BOMB = &storage.items[S::SUPER_BOMB];
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_ROLL = &storage.items[S::ICE_CREAM_ROLL];
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_ROLL_BONUS = &storage.items[S::ICE_CREAM_ROLL_BONUS];
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_SUPER = &storage.items[S::ICE_CREAM_SUPER];
const ExplosionEffect* const ExplosionEffect::MARK = &storage.items[S::MARK];
const ExplosionEffect* const ExplosionEffect::SQUARE = &storage.items[S::SQUARE];
const ExplosionEffect* const ExplosionEffect::PAW = &storage.items[S::PAW];
const ExplosionEffect* const ExplosionEffect::MILK = &storage.items[S::MILK];
const ExplosionEffect* const ExplosionEffect::RUNE = &storage.items[S::RUNE];
const ExplosionEffect* const ExplosionEffect::CHEST = &storage.items[S::CHEST];
const ExplosionEffect* const ExplosionEffect::SWIPE = &storage.items[S::SWIPE];
const ExplosionEffect* const ExplosionEffect::KEY = &storage.items[S::KEY];
const ExplosionEffect* const ExplosionEffect::GLASS = &storage.items[S::GLASS];
const ExplosionEffect* const ExplosionEffect::BOSS_AI_BONUS = &storage.items[S::BOSS_AI_BONUS];
const ExplosionEffect* const ExplosionEffect::ENERGY = &storage.items[S::ENERGY];
const ExplosionEffect* const ExplosionEffect::COMBINE_TWEEN = &storage.items[S::COMBINE_TWEEN];
const ExplosionEffect* const ExplosionEffect::CLIMB_FLY = &storage.items[S::CLIMB_FLY];
const ExplosionEffect* const ExplosionEffect::INKWELL = &storage.items[S::INKWELL];
const ExplosionEffect* const ExplosionEffect::EXCALIBUR = &storage.items[S::EXCALIBUR];
const ExplosionEffect* const ExplosionEffect::SPAWN_STONE = &storage.items[S::SPAWN_STONE];
const ExplosionEffect* const ExplosionEffect::LOLLIPOP = &storage.items[S::LOLLIPOP];
const ExplosionEffect* const ExplosionEffect::DESTROY_BONUSES = &storage.items[S::DESTROY_BONUSES];

// Gives the same address as the named constant: at(5) is BOMB and at(37) is DESTROY_BONUSES, while
// at(-1) and at(38) give null.
const ExplosionEffect* ExplosionEffect::at(int index) {
  if (index < 0 || index >= COUNT) return nullptr;
  return &storage.items[index];
}

// The view is copied into a string first so that + can join it to the literal. MILK gives
// "ExplosionEffect{milk}", the form that appears in a node's debug text.
std::string ExplosionEffect::toString() const { return "ExplosionEffect{" + std::string(_name) + "}"; }

}  // namespace vantrel::game
