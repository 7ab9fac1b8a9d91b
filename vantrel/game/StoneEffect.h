#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::game {

// What a stone carries on top of its kind. The 31 named instances are
// static, compared by address and constant-initialised (readable from other
// files' static initialisers). The level parsers may make further instances
// (the "mark" effect): those take the next id and stand in no lookup table.
class StoneEffect {
 public:
  static const StoneEffect* const NONE;
  static const StoneEffect* const VERTICAL;
  static const StoneEffect* const HORIZONTAL;
  static const StoneEffect* const BOMB;
  static const StoneEffect* const SQUARE;
  static const StoneEffect* const DIAGONAL;
  static const StoneEffect* const BIG_BOMB;
  static const StoneEffect* const SUPER;
  static const StoneEffect* const ICE_CREAM;
  static const StoneEffect* const CLEW;
  static const StoneEffect* const MILK_2;
  static const StoneEffect* const MILK_3;
  static const StoneEffect* const SQUARE_BOMB;
  static const StoneEffect* const SQUARE_VERTICAL;
  static const StoneEffect* const SQUARE_HORIZONTAL;
  static const StoneEffect* const SQUARE_DIAGONAL;
  static const StoneEffect* const SQUARE_SQUARE;
  static const StoneEffect* const SUPER_BOMB;
  static const StoneEffect* const SWIPE;
  static const StoneEffect* const KEY;
  static const StoneEffect* const ENERGY;
  static const StoneEffect* const CLIMB;
  static const StoneEffect* const FLOWER_1;
  static const StoneEffect* const FLOWER_2;
  static const StoneEffect* const FLOWER_3;
  static const StoneEffect* const MOTION_1;
  static const StoneEffect* const MOTION_2;
  static const StoneEffect* const MOTION_3;
  static const StoneEffect* const MOTION_4;
  static const StoneEffect* const MOTION_5;
  static const StoneEffect* const VIRTUAL_LINE;

  static constexpr int COUNT = 31;

  // The next number to give (32 after the named instances).
  static int ID_HELPER;
  static bool inited;

  // A further effect outside the lookup tables; takes the next id.
  explicit StoneEffect(std::string name, std::optional<int> combinationPriority = std::nullopt);
  StoneEffect(const StoneEffect&) = delete;
  StoneEffect& operator=(const StoneEffect&) = delete;

  std::string_view name() const { return _name; }
  int combinationPriority() const { return _combinationPriority; }
  int id() const { return _id; }
  bool skipViewUpdate() const { return _skipViewUpdate; }

  // Null or an unknown name gives NONE; "effect_line" gives VIRTUAL_LINE.
  static const StoneEffect* getEffect(std::optional<std::string_view> name);
  static const StoneEffect* getEffect(const char* name);
  // MOTION_1 … MOTION_5 for 1 … 5, null otherwise.
  static const StoneEffect* getMotionEffect(int number);
  // HORIZONTAL above 0.5, else VERTICAL.
  static const StoneEffect* getRandomLine(double value);
  // A named instance by id; null for ids outside 1 to 31.
  static const StoneEffect* byId(int id);

  static bool isNone(const StoneEffect* e) { return e == NONE; }
  static bool isBonus(const StoneEffect* e);
  static bool isRegularBonus(const StoneEffect* e);
  static bool isLine(const StoneEffect* e) { return e == VERTICAL || e == HORIZONTAL; }
  static bool isHorizontal(const StoneEffect* e) { return e == HORIZONTAL || e == SQUARE_HORIZONTAL; }
  static bool isVertical(const StoneEffect* e) { return e == VERTICAL || e == SQUARE_VERTICAL; }
  static bool isBomb(const StoneEffect* e) { return e == BOMB; }
  static bool isDelayed(const StoneEffect* e) { return e == BOMB || e == BIG_BOMB; }
  static bool isSquare(const StoneEffect* e) { return e == SQUARE; }
  static bool isDiagonal(const StoneEffect* e) { return e == DIAGONAL; }
  static bool isSuper(const StoneEffect* e) { return e == SUPER; }
  static bool isIceCream(const StoneEffect* e) { return e == ICE_CREAM; }
  static bool isClaw(const StoneEffect* e) { return e == CLEW; }
  static bool isFlowers(const StoneEffect* e);

  // Sets skipViewUpdate on the effects of bonus-with-bonus swaps; already
  // done in constant initialisation.
  static bool initEffectsParams();

  // Blank instance; only the built-in storage block makes these (public so
  // that every compiler accepts its constant initialisation).
  constexpr StoneEffect() = default;

 private:
  friend struct StoneEffectStorage;

  std::string_view _name;
  int _combinationPriority = -1;
  int _id = 0;
  bool _skipViewUpdate = false;
  // Backs _name for instances made at run time. A pointer, not a string, so
  // that the built-in instances stay constant-initialised on every compiler.
  std::unique_ptr<const std::string> _ownName;
};

}  // namespace vantrel::game
