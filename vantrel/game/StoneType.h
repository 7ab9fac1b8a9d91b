#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantrel::game {

// Kind of stone on a cell. Instances are static and compared by address;
// every lookup hands out one of them. All instances live in constant-
// initialised storage, so the named pointers and the flags set at start are
// readable from any other file's static initialisers.
class StoneType {
 public:
  static const StoneType* const REGULAR_ANY;
  static const StoneType* const RANDOM;
  static const StoneType* const PLATFORM_BTN;
  static const StoneType* const PLATFORM_LEVER;
  static const StoneType* const RED;
  static const StoneType* const BLUE;
  static const StoneType* const GREEN;
  static const StoneType* const YELLOW;
  static const StoneType* const ORANGE;
  static const StoneType* const PURPLE;
  static const StoneType* const PINK;
  static const StoneType* const EMPTY;
  static const StoneType* const EMPTY_NET;
  static const StoneType* const EMPTY_COLUMN;
  static const StoneType* const SUPER;
  static const StoneType* const ICE_CREAM;
  static const StoneType* const PLATE;
  static const StoneType* const WATER;
  static const StoneType* const LOCK;
  static const StoneType* const RUNE_CLAW;
  static const StoneType* const RUNE_BALL;
  static const StoneType* const RUNE_PAW;
  static const StoneType* const RUNE_EYE;
  static const StoneType* const RUNE_ANY;
  static const StoneType* const MILK;
  static const StoneType* const SWIRL;
  static const StoneType* const FISH;
  static const StoneType* const CHEST;
  static const StoneType* const SWIPE;
  static const StoneType* const HORN;
  static const StoneType* const CRAFT;
  static const StoneType* const CRAFT_DESTROYED;
  static const StoneType* const GLASS;
  static const StoneType* const BLOCKER_MOVED;
  static const StoneType* const INKWELL;
  static const StoneType* const MOTION;
  static const StoneType* const GHOST;
  static const StoneType* const FLOWER;

  static constexpr int COUNT = 38;

  // The next number to give; the 38 kinds hold 1 to 38.
  static int ID_HELPER;
  // True once the flags of the kinds are set (always, as they are set in
  // constant initialisation).
  static bool inited;

  StoneType(const StoneType&) = delete;
  StoneType& operator=(const StoneType&) = delete;

  std::string_view name() const { return _name; }
  int id() const { return _id; }

  // The regular colours in their fixed order (RED … PINK). Not a copy.
  static const std::vector<const StoneType*>& regularsTypes();
  // RUNE_CLAW, RUNE_BALL, RUNE_EYE, RUNE_PAW.
  static const std::vector<const StoneType*>& runes();
  // Every kind in creation order (index = id - 1).
  static const std::vector<const StoneType*>& values();

  // Exact, case-sensitive lookup; unknown ids and the three kinds that are
  // not looked up by id (EMPTY_COLUMN, MILK, CRAFT_DESTROYED) give EMPTY.
  static const StoneType* getStoneType(std::string_view name);
  // A null id gives EMPTY too.
  static const StoneType* getStoneType(const char* name);
  // Case-insensitive search of `types` in order; null when none matches.
  static const StoneType* findStoneType(std::string_view name, const std::vector<const StoneType*>& types);
  // regulars[floor(7 * value)] for value in [0, 1).
  static const StoneType* getRandomRegular(double value);
  // A set of the given kinds keyed by identity.
  static std::unordered_map<const StoneType*, bool> build(const std::vector<const StoneType*>& types);
  // By id; null for ids outside 1 to 38.
  static const StoneType* byId(int id);

  static bool isCanMatch(const StoneType* type) { return type->canMatch; }
  static bool isRegular(const StoneType* type) { return type->regular; }
  static bool isSuper(const StoneType* type) { return type->isSuperStone; }
  static bool isRune(const StoneType* type) { return type->rune; }
  static bool isBarrier(const StoneType* type) { return type->barrier; }

  // Sets the flags of every kind; already done in constant initialisation,
  // calling it again changes nothing.
  static bool initStoneParams();

  // Tuned by the title's game constants at start; the only flags that may
  // change after start, hence mutable on the shared const instances.
  mutable bool waitForExplosion = false;
  mutable float unlockFallDelay = 0.15f;
  bool rune = false;
  bool barrier = false;
  bool canMatch = false;
  bool regular = false;
  bool isSuperStone = false;
  bool isRoll = false;
  bool skipViewUpdate = false;

 private:
  friend struct StoneTypeStorage;
  constexpr StoneType() = default;

  std::string_view _name;
  int _id = 0;
};

}  // namespace vantrel::game
