/*
 * Builds the fixed set of score types in one static block and points the public constants at its
 * members. The block is filled before any dynamic initialiser runs, so static set-up elsewhere can
 * already read a type through its constant. Each constant is tied to its member by hand, pair by
 * pair, so the two lists must change together. Making the types allocates nothing; only toString
 * builds a new string.
 */
#include "vantrel/game/ScoreType.h"

namespace vantrel::game {

// Holds the instances by value. It is the friend the class names, which lets these initialisers
// call the private constructor, so it has to stay in vantrel::game itself: moved into the unnamed
// namespace below, it would be another type without that access.
struct ScoreTypeStorage {
  ScoreType white{"WHITE", 0xCCCCCC};
  ScoreType red{"RED", 0xFF3300};
  ScoreType blue{"BLUE", 0x0066BB};
  ScoreType green{"GREEN", 0x33AA00};
  ScoreType yellow{"YELLOW", 0xFFFF33};
  ScoreType orange{"ORANGE", 0xFF6600};
  ScoreType purple{"PURPLE", 0x9933FF};
  ScoreType pink{"PINK", 0xFF57C4};
  ScoreType plate{"PLATE", 0xCC771A};
  ScoreType water{"WATER", 0x00CDFA};
  ScoreType ice{"ICE", 0xAAAAAA};
  // Has the same colour as amber, so a colour alone does not tell which type it came from; the
  // address or the name does.
  ScoreType net{"NET", 0xEBA95F};
  ScoreType amber{"AMBER", 0xEBA95F};
  ScoreType rune{"RUNE", 0x00CDFA};
  ScoreType mark{"MARK", 0x00CDFA};
  ScoreType color{"COLOR", 0x00CDFA};
  ScoreType column{"COLUMN", 0x00CDFA};
  // Red 0xD7 (215), green 0, blue 0x6B (107); the entries from here to iceCreamSuper carry the
  // same value.
  ScoreType line{"LINE", 0xD7006B};
  ScoreType cross{"CROSS", 0xD7006B};
  ScoreType bomb{"BOMB", 0xD7006B};
  ScoreType bigCross{"BIG_CROSS", 0xD7006B};
  ScoreType super{"SUPER", 0xD7006B};
  ScoreType superLine{"SUPER_LINE", 0xD7006B};
  ScoreType superDiagonal{"SUPER_DIAGONAL", 0xD7006B};
  ScoreType clew{"CLEW", 0xD7006B};
  ScoreType iceCreamSuper{"ICE_CREAM_SUPER", 0xD7006B};
  ScoreType sand{"SAND", 0x00CDFA};
  ScoreType inkwell{"INKWELL", 0x00CDFA};
  ScoreType inkElement{"INK_ELEMENT", 0x00CDFA};
  ScoreType ink{"INK", 0x00CDFA};
  ScoreType lock{"LOCK", 0x00CDFA};
  ScoreType horn{"HORN", 0x00CDFA};
  ScoreType swirl{"SWIRL", 0x00CDFA};
  ScoreType chest{"CHEST", 0x00CDFA};
  ScoreType puddle{"PUDDLE", 0x00CDFA};
  ScoreType craft{"CRAFT", 0x00CDFA};
  ScoreType fish{"FISH", 0x00CDFA};
  ScoreType square{"SQUARE", 0x00CDFA};
  ScoreType milk{"MILK", 0x00CDFA};
  ScoreType key{"KEY", 0x00CDFA};
  ScoreType energy{"ENERGY", 0x00CDFA};
  ScoreType climb{"CLIMB", 0x00CDFA};
  ScoreType ghost{"GHOST", 0x00CDFA};
  ScoreType flower{"FLOWER", 0x00CDFA};
  ScoreType swipe{"SWIPE", 0x00CDFA};
};

namespace {
// constinit stops the build if the block ever needs run-time initialisation, for example after a
// constructor loses its constexpr.
constinit ScoreTypeStorage storage;
}

// The address of a static object is a constant, so these pointers need no start-up code and no
// order among themselves.
const ScoreType* const ScoreType::WHITE = &storage.white;
const ScoreType* const ScoreType::RED = &storage.red;
const ScoreType* const ScoreType::BLUE = &storage.blue;
const ScoreType* const ScoreType::GREEN = &storage.green;
const ScoreType* const ScoreType::YELLOW = &storage.yellow;
const ScoreType* const ScoreType::ORANGE = &storage.orange;
const ScoreType* const ScoreType::PURPLE = &storage.purple;
const ScoreType* const ScoreType::PINK = &storage.pink;
const ScoreType* const ScoreType::PLATE = &storage.plate;
const ScoreType* const ScoreType::WATER = &storage.water;
const ScoreType* const ScoreType::ICE = &storage.ice;
const ScoreType* const ScoreType::NET = &storage.net;
const ScoreType* const ScoreType::AMBER = &storage.amber;
const ScoreType* const ScoreType::RUNE = &storage.rune;
const ScoreType* const ScoreType::MARK = &storage.mark;
const ScoreType* const ScoreType::COLOR = &storage.color;
const ScoreType* const ScoreType::COLUMN = &storage.column;
const ScoreType* const ScoreType::LINE = &storage.line;
const ScoreType* const ScoreType::CROSS = &storage.cross;
const ScoreType* const ScoreType::BOMB = &storage.bomb;
const ScoreType* const ScoreType::BIG_CROSS = &storage.bigCross;
const ScoreType* const ScoreType::SUPER = &storage.super;
const ScoreType* const ScoreType::SUPER_LINE = &storage.superLine;
const ScoreType* const ScoreType::SUPER_DIAGONAL = &storage.superDiagonal;
const ScoreType* const ScoreType::CLEW = &storage.clew;
const ScoreType* const ScoreType::ICE_CREAM_SUPER = &storage.iceCreamSuper;
const ScoreType* const ScoreType::SAND = &storage.sand;
const ScoreType* const ScoreType::INKWELL = &storage.inkwell;
const ScoreType* const ScoreType::INK_ELEMENT = &storage.inkElement;
const ScoreType* const ScoreType::INK = &storage.ink;
const ScoreType* const ScoreType::LOCK = &storage.lock;
const ScoreType* const ScoreType::HORN = &storage.horn;
const ScoreType* const ScoreType::SWIRL = &storage.swirl;
const ScoreType* const ScoreType::CHEST = &storage.chest;
const ScoreType* const ScoreType::PUDDLE = &storage.puddle;
const ScoreType* const ScoreType::CRAFT = &storage.craft;
const ScoreType* const ScoreType::FISH = &storage.fish;
const ScoreType* const ScoreType::SQUARE = &storage.square;
const ScoreType* const ScoreType::MILK = &storage.milk;
const ScoreType* const ScoreType::KEY = &storage.key;
const ScoreType* const ScoreType::ENERGY = &storage.energy;
const ScoreType* const ScoreType::CLIMB = &storage.climb;
const ScoreType* const ScoreType::GHOST = &storage.ghost;
const ScoreType* const ScoreType::FLOWER = &storage.flower;
const ScoreType* const ScoreType::SWIPE = &storage.swipe;

// The view becomes a std::string first, as a literal and a string_view cannot be joined with +.
// BIG_CROSS gives "ScoreType{BIG_CROSS}".
std::string ScoreType::toString() const { return "ScoreType{" + std::string(_name) + "}"; }

}  // namespace vantrel::game
