/*
 * Holds the 38 kinds of stone in one static block and answers lookups by name, id or random number
 * with pointers into it. A kind's id is its position plus one, and the names, the named constants
 * and the id lists that set the flags all follow that numbering. Names and flags are in place
 * before any run-time code, whereas the lookup table and the lists are built on first use and then
 * kept. Name lookups fall back to EMPTY, while byId and findStoneType report a miss with null.
 */
#include "vantrel/game/StoneType.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel::game {

// All kinds in one constant-initialised block: numbered in creation order,
// with the flags set as the static defaults set them.
struct StoneTypeStorage {
  StoneType items[StoneType::COUNT]{};

  // The order must match the named constants below: "red" at position 4 gets id 5 and is what RED
  // points to. Inserting a name in the middle would also shift the ids listed in applyParams.
  static constexpr std::string_view NAMES[StoneType::COUNT] = {
      "regular_any", "random_type", "platform_btn", "platform_lever", "red",   "blue",        "green",
      "yellow",      "orange",      "purple",       "pink",           "empty", "empty_net",   "empty_column",
      "super",       "ice_cream",   "plate",        "water",          "lock",  "rune_claw",   "rune_ball",
      "rune_paw",    "rune_eye",    "runeany",      "milk",           "swirl", "fish",        "chest",
      "swipe",       "horn",        "craft",        "craft_destroyed", "glass", "blocker_moved", "inkwell",
      "motion",      "ghost",       "flower"};

  constexpr StoneTypeStorage() {
    for (int i = 0; i < StoneType::COUNT; ++i) {
      items[i]._name = NAMES[i];
      items[i]._id = i + 1;
    }
    applyParams(*this);
  }

  // Takes an id from 1 to COUNT without checking it; 0 would reach in front of the array.
  constexpr StoneType& at(int id) { return items[id - 1]; }

  // Flags are only switched on, never off, so taking an id out of a list has no effect on a block
  // already filled.
  static constexpr void applyParams(StoneTypeStorage& s) {
    // RUNE_ANY, id 24, is not in this list, so isRune gives false for it.
    for (int id : {22, 23, 21, 20}) s.at(id).rune = true;
    for (int id : {37, 38, 35, 13, 19, 30, 28, 27, 17, 18, 4, 3}) s.at(id).barrier = true;
    // Besides the seven colours, RANDOM (2), CRAFT (31), CRAFT_DESTROYED (32) and GLASS (33) can
    // match without being regular.
    for (int id : {2, 33, 32, 31, 5, 6, 7, 8, 9, 10, 11}) s.at(id).canMatch = true;
    // Ids 5 to 11 are RED to PINK, the same seven that regularsTypes lists; the two must be kept
    // in step.
    for (int id = 5; id <= 11; ++id) s.at(id).regular = true;
    for (int id : {16, 29, 15}) s.at(id).isSuperStone = true;
    s.at(16).isRoll = true;
    for (int id : {32, 12, 2}) s.at(id).skipViewUpdate = true;
  }
};

namespace {
// Not const, because initStoneParams writes to it. A kind owns no memory and has no destructor
// work, so the block stays readable during shutdown as it is.
constinit StoneTypeStorage storage;
}

const StoneType* const StoneType::REGULAR_ANY = &storage.items[0];
const StoneType* const StoneType::RANDOM = &storage.items[1];
const StoneType* const StoneType::PLATFORM_BTN = &storage.items[2];
const StoneType* const StoneType::PLATFORM_LEVER = &storage.items[3];
const StoneType* const StoneType::RED = &storage.items[4];
const StoneType* const StoneType::BLUE = &storage.items[5];
const StoneType* const StoneType::GREEN = &storage.items[6];
const StoneType* const StoneType::YELLOW = &storage.items[7];
const StoneType* const StoneType::ORANGE = &storage.items[8];
const StoneType* const StoneType::PURPLE = &storage.items[9];
const StoneType* const StoneType::PINK = &storage.items[10];
const StoneType* const StoneType::EMPTY = &storage.items[11];
const StoneType* const StoneType::EMPTY_NET = &storage.items[12];
const StoneType* const StoneType::EMPTY_COLUMN = &storage.items[13];
const StoneType* const StoneType::SUPER = &storage.items[14];
const StoneType* const StoneType::ICE_CREAM = &storage.items[15];
const StoneType* const StoneType::PLATE = &storage.items[16];
const StoneType* const StoneType::WATER = &storage.items[17];
const StoneType* const StoneType::LOCK = &storage.items[18];
const StoneType* const StoneType::RUNE_CLAW = &storage.items[19];
const StoneType* const StoneType::RUNE_BALL = &storage.items[20];
const StoneType* const StoneType::RUNE_PAW = &storage.items[21];
const StoneType* const StoneType::RUNE_EYE = &storage.items[22];
const StoneType* const StoneType::RUNE_ANY = &storage.items[23];
const StoneType* const StoneType::MILK = &storage.items[24];
const StoneType* const StoneType::SWIRL = &storage.items[25];
const StoneType* const StoneType::FISH = &storage.items[26];
const StoneType* const StoneType::CHEST = &storage.items[27];
const StoneType* const StoneType::SWIPE = &storage.items[28];
const StoneType* const StoneType::HORN = &storage.items[29];
const StoneType* const StoneType::CRAFT = &storage.items[30];
const StoneType* const StoneType::CRAFT_DESTROYED = &storage.items[31];
const StoneType* const StoneType::GLASS = &storage.items[32];
const StoneType* const StoneType::BLOCKER_MOVED = &storage.items[33];
const StoneType* const StoneType::INKWELL = &storage.items[34];
const StoneType* const StoneType::MOTION = &storage.items[35];
const StoneType* const StoneType::GHOST = &storage.items[36];
const StoneType* const StoneType::FLOWER = &storage.items[37];

constinit int StoneType::ID_HELPER = StoneType::COUNT + 1;
constinit bool StoneType::inited = true;

namespace {

// Kept out of the lookup by id, as the static defaults leave them out.
bool notLookedUp(const StoneType* t) {
  return t == StoneType::EMPTY_COLUMN || t == StoneType::MILK || t == StoneType::CRAFT_DESTROYED;
}

// Holds 35 of the 38 kinds. As MILK is left out, getStoneType("milk") gives EMPTY, while byId(25)
// still returns MILK.
const std::unordered_map<std::string_view, const StoneType*>& all() {
  static const std::unordered_map<std::string_view, const StoneType*> table = [] {
    std::unordered_map<std::string_view, const StoneType*> m;
    for (const StoneType& t : storage.items)
      if (!notLookedUp(&t)) m.emplace(t.name(), &t);
    return m;
  }();
  return table;
}

// Changes only ASCII letters and does not depend on the locale.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test must come first: this form of std::equal reads as many characters from b as a
  // has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

// The order decides which colour getRandomRegular picks for a given number.
const std::vector<const StoneType*>& StoneType::regularsTypes() {
  static const std::vector<const StoneType*> list{RED, BLUE, GREEN, YELLOW, ORANGE, PURPLE, PINK};
  return list;
}

// RUNE_EYE (23) stands before RUNE_PAW (22), so a position here cannot be worked out from the id.
const std::vector<const StoneType*>& StoneType::runes() {
  static const std::vector<const StoneType*> list{RUNE_CLAW, RUNE_BALL, RUNE_EYE, RUNE_PAW};
  return list;
}

const std::vector<const StoneType*>& StoneType::values() {
  static const std::vector<const StoneType*> list = [] {
    std::vector<const StoneType*> v;
    for (const StoneType& t : storage.items) v.push_back(&t);
    return v;
  }();
  return list;
}

const StoneType* StoneType::getStoneType(std::string_view name) {
  const auto& table = all();
  auto it = table.find(name);
  // A caller cannot tell an unknown name from "empty", as both give EMPTY.
  return it == table.end() ? EMPTY : it->second;
}

const StoneType* StoneType::getStoneType(const char* name) {
  return name ? getStoneType(std::string_view(name)) : EMPTY;
}

// Searches only the list passed in, so with values() it also finds the kinds the table leaves out:
// "MILK" gives MILK. Null entries are skipped and the first match wins.
const StoneType* StoneType::findStoneType(std::string_view name, const std::vector<const StoneType*>& types) {
  for (const StoneType* t : types)
    if (t && equalsIgnoreCase(t->name(), name)) return t;
  return nullptr;
}

const StoneType* StoneType::getRandomRegular(double value) {
  const auto& regulars = regularsTypes();
  // Clamped so that a number outside [0, 1) never reads past the list.
  const double index = std::floor(static_cast<double>(regulars.size()) * value);
  const auto last = static_cast<double>(regulars.size() - 1);
  // Clamping has to happen before the cast, since converting NaN or a negative double to size_t is
  // undefined. A value of 0.5 gives floor(3.5) = 3, YELLOW; 1.0 gives 7, clamped to 6, PINK; NaN
  // gives RED.
  return regulars[static_cast<std::size_t>(std::clamp(std::isnan(index) ? 0.0 : index, 0.0, last))];
}

// Repeated kinds collapse into one entry and each stored value is true. Test the result with find
// or count, because operator[] would add a false entry for a missing kind.
std::unordered_map<const StoneType*, bool> StoneType::build(const std::vector<const StoneType*>& types) {
  std::unordered_map<const StoneType*, bool> set;
  for (const StoneType* t : types) set[t] = true;
  return set;
}

// Has no exceptions among the 38, unlike the lookup by name.
const StoneType* StoneType::byId(int id) { return id >= 1 && id <= COUNT ? &storage.items[id - 1] : nullptr; }

// Leaves waitForExplosion and unlockFallDelay as they are, so values tuned at start survive a
// later call.
bool StoneType::initStoneParams() {
  StoneTypeStorage::applyParams(storage);
  return true;
}

}  // namespace vantrel::game
