/*
 * Builds the 31 named effects from one table and gives them out by name, id or motion number, as
 * pointers into a single static block that callers compare by address. The position in that block
 * ties the parts together: an id is the position plus one, and the named constants, the flag list
 * and the bit mask in isBonus rely on it. The block is filled in constant initialisation, while
 * the name table is built on the first lookup. Effects made at run time draw their ids from a
 * shared counter and are found by none of these lookups.
 */
#include "vantrel/game/StoneEffect.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace vantrel::game {

// The named effects in one constant-initialised block, numbered in creation
// order.
struct StoneEffectStorage {
  struct Row {
    std::string_view name;
    int priority;
  };
  // Row order fixes the ids. A row put in the middle would shift the constants below, the ids in
  // applyParams and the mask in isBonus. If there were fewer rows than COUNT, the remaining ones
  // would get an empty name and priority 0.
  static constexpr Row ROWS[StoneEffect::COUNT] = {
      {"effect_none", 7},
      {"effect_vertical", 5},
      {"effect_horizontal", 5},
      {"effect_bomb", 4},
      {"effect_square", 6},
      {"effect_diagonal_cross", 3},
      {"effect_bomb_big", -1},
      {"effect_super", 2},
      {"effect_ice_cream", 1},
      {"effect_claw", -1},
      {"effect_milk_2", -1},
      {"effect_milk_3", -1},
      {"effect_square_bomb", -1},
      {"effect_square_vertical", -1},
      {"effect_square_horizontal", -1},
      {"effect_square_diagonal", -1},
      {"effect_square_square", -1},
      {"super_bomb", -1},
      {"effect_swipe", 3},
      {"effect_key", -1},
      {"effect_energy", -1},
      {"effect_climb", -1},
      {"effect_flower_1", -1},
      {"effect_flower_2", -1},
      {"effect_flower_3", -1},
      {"effect_motion_1", -1},
      {"effect_motion_2", -1},
      {"effect_motion_3", -1},
      {"effect_motion_4", -1},
      {"effect_motion_5", -1},
      {"effect_line", -1},
  };

  StoneEffect items[StoneEffect::COUNT];

  constexpr StoneEffectStorage() {
    for (int i = 0; i < StoneEffect::COUNT; ++i) {
      items[i]._name = ROWS[i].name;
      items[i]._combinationPriority = ROWS[i].priority;
      // Ids start at 1, so the 0 of a blank instance belongs to no named effect. Row 3,
      // "effect_bomb", becomes items[3] with id 4, and byId(4) leads back to it.
      items[i]._id = i + 1;
    }
    applyParams(*this);
  }

  // The list holds ids, not positions: id 7 reaches items[6], which is BIG_BOMB. The flag is only
  // ever set to true, so a second run changes nothing.
  static constexpr void applyParams(StoneEffectStorage& s) {
    // BIG_BOMB, SUPER_BOMB and the square mixes.
    for (int id : {7, 18, 17, 16, 15, 14, 13}) s.items[id - 1]._skipViewUpdate = true;
  }
};

namespace {
// Never destroyed, so effects stay readable from other files' destructors.
union StorageHolder {
  StoneEffectStorage value;
  constexpr StorageHolder() : value() {}
  // The empty body leaves value alone at exit; a union member with a destructor of its own is not
  // destroyed unless code here does it.
  ~StorageHolder() {}
};
// With constinit the build fails if the block ever needs run-time initialisation, which would
// break the early reads by other files.
constinit StorageHolder holder;
StoneEffectStorage& storage = holder.value;
}  // namespace

// Each constant must name the position of its row in ROWS, since lookups by name read the row and
// comparisons use the address.
const StoneEffect* const StoneEffect::NONE = &storage.items[0];
const StoneEffect* const StoneEffect::VERTICAL = &storage.items[1];
const StoneEffect* const StoneEffect::HORIZONTAL = &storage.items[2];
const StoneEffect* const StoneEffect::BOMB = &storage.items[3];
const StoneEffect* const StoneEffect::SQUARE = &storage.items[4];
const StoneEffect* const StoneEffect::DIAGONAL = &storage.items[5];
const StoneEffect* const StoneEffect::BIG_BOMB = &storage.items[6];
const StoneEffect* const StoneEffect::SUPER = &storage.items[7];
const StoneEffect* const StoneEffect::ICE_CREAM = &storage.items[8];
const StoneEffect* const StoneEffect::CLEW = &storage.items[9];
const StoneEffect* const StoneEffect::MILK_2 = &storage.items[10];
const StoneEffect* const StoneEffect::MILK_3 = &storage.items[11];
const StoneEffect* const StoneEffect::SQUARE_BOMB = &storage.items[12];
const StoneEffect* const StoneEffect::SQUARE_VERTICAL = &storage.items[13];
const StoneEffect* const StoneEffect::SQUARE_HORIZONTAL = &storage.items[14];
const StoneEffect* const StoneEffect::SQUARE_DIAGONAL = &storage.items[15];
const StoneEffect* const StoneEffect::SQUARE_SQUARE = &storage.items[16];
const StoneEffect* const StoneEffect::SUPER_BOMB = &storage.items[17];
const StoneEffect* const StoneEffect::SWIPE = &storage.items[18];
const StoneEffect* const StoneEffect::KEY = &storage.items[19];
const StoneEffect* const StoneEffect::ENERGY = &storage.items[20];
const StoneEffect* const StoneEffect::CLIMB = &storage.items[21];
const StoneEffect* const StoneEffect::FLOWER_1 = &storage.items[22];
const StoneEffect* const StoneEffect::FLOWER_2 = &storage.items[23];
const StoneEffect* const StoneEffect::FLOWER_3 = &storage.items[24];
const StoneEffect* const StoneEffect::MOTION_1 = &storage.items[25];
const StoneEffect* const StoneEffect::MOTION_2 = &storage.items[26];
const StoneEffect* const StoneEffect::MOTION_3 = &storage.items[27];
const StoneEffect* const StoneEffect::MOTION_4 = &storage.items[28];
const StoneEffect* const StoneEffect::MOTION_5 = &storage.items[29];
const StoneEffect* const StoneEffect::VIRTUAL_LINE = &storage.items[30];

constinit int StoneEffect::ID_HELPER = StoneEffect::COUNT + 1;
constinit bool StoneEffect::inited = true;

// The text is moved to the heap first and _name then views that copy, so the view stays valid as
// long as the effect lives. Without a priority the effect gets -1. The first one made takes id 32,
// which byId answers with null. The counter is a plain int, so two threads must not create effects
// at once.
StoneEffect::StoneEffect(std::string name, std::optional<int> combinationPriority)
    : _combinationPriority(combinationPriority.value_or(-1)), _id(ID_HELPER++), _ownName(std::make_unique<const std::string>(std::move(name))) {
  _name = *_ownName;
}

namespace {

using Table = std::unordered_map<std::string_view, const StoneEffect*>;

// Holds 22 of the 31 effects. BIG_BOMB, CLEW, the five SQUARE_ mixes, SUPER_BOMB and VIRTUAL_LINE
// are left out, so getEffect("effect_claw") gives NONE although such a row exists. The keys view
// string literals and so never dangle.
const Table& all() {
  static const Table table = [] {
    Table m;
    for (const StoneEffect* e :
         {StoneEffect::NONE, StoneEffect::VERTICAL, StoneEffect::HORIZONTAL, StoneEffect::BOMB, StoneEffect::SUPER,
          StoneEffect::ICE_CREAM, StoneEffect::SQUARE, StoneEffect::SWIPE, StoneEffect::KEY, StoneEffect::ENERGY,
          StoneEffect::DIAGONAL, StoneEffect::MILK_2, StoneEffect::MILK_3, StoneEffect::FLOWER_1,
          StoneEffect::FLOWER_2, StoneEffect::FLOWER_3, StoneEffect::MOTION_1, StoneEffect::MOTION_2,
          StoneEffect::MOTION_3, StoneEffect::MOTION_4, StoneEffect::MOTION_5, StoneEffect::CLIMB})
      m.emplace(e->name(), e);
    return m;
  }();
  return table;
}

}  // namespace

const StoneEffect* StoneEffect::getEffect(std::optional<std::string_view> name) {
  if (!name) return NONE;
  const Table& table = all();
  if (auto it = table.find(*name); it != table.end()) return it->second;
  // VIRTUAL_LINE is not in the table and is matched by name here, after the table has missed.
  if (*name == VIRTUAL_LINE->name()) return VIRTUAL_LINE;
  return NONE;
}

// The null test comes first because building a string_view from a null pointer is undefined.
const StoneEffect* StoneEffect::getEffect(const char* name) {
  return name ? getEffect(std::optional<std::string_view>(name)) : NONE;
}

// Relies on the five motion effects standing next to each other. MOTION_1 has id 26, so number 3
// gives position 26 - 1 + 3 - 1 = 27, which is MOTION_3.
const StoneEffect* StoneEffect::getMotionEffect(int number) {
  return number >= 1 && number <= 5 ? &storage.items[MOTION_1->_id - 1 + number - 1] : nullptr;
}

// Exactly 0.5 gives VERTICAL, and so does NaN, as the comparison is then false.
const StoneEffect* StoneEffect::getRandomLine(double value) { return value > 0.5 ? HORIZONTAL : VERTICAL; }

const StoneEffect* StoneEffect::byId(int id) { return id >= 1 && id <= COUNT ? &storage.items[id - 1] : nullptr; }

bool StoneEffect::isBonus(const StoneEffect* e) {
  // By place in the named block: vertical, horizontal, bomb, square,
  // diagonal, super, ice cream and swipe; any other effect is none of them.
  constexpr std::uint32_t BONUSES = 1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 8 | 1u << 18;
  // Works on integers because e may point outside the block, where subtracting pointers is
  // undefined. An address below the block wraps round to a huge value and fails the range test.
  const auto at = reinterpret_cast<std::uintptr_t>(e) - reinterpret_cast<std::uintptr_t>(holder.value.items);
  const std::uintptr_t index = at / sizeof(StoneEffect);
  // The range test must stand before the shift, as shifting a 32-bit value by 32 or more is
  // undefined. SWIPE is at 18, whose bit is set; KEY at 19 has none and gives false.
  return at % sizeof(StoneEffect) == 0 && index < static_cast<std::uintptr_t>(COUNT) && (BONUSES >> index & 1) != 0;
}

// Narrower than isBonus: SUPER, ICE_CREAM and SWIPE are not included. Null gives false.
bool StoneEffect::isRegularBonus(const StoneEffect* e) {
  return e == VERTICAL || e == HORIZONTAL || e == BOMB || e == SQUARE || e == DIAGONAL;
}

bool StoneEffect::isFlowers(const StoneEffect* e) { return e == FLOWER_1 || e == FLOWER_2 || e == FLOWER_3; }

bool StoneEffect::initEffectsParams() {
  StoneEffectStorage::applyParams(storage);
  return true;
}

}  // namespace vantrel::game
