/*
 * Defines a named, counted reward together with the names the game knows and the list types that
 * carry rewards around. A reward's kind is only its name, so classification works by comparing
 * that text with the tables below. Lists hold shared pointers, so copying a list shares its
 * rewards, and modifyCount on one is seen through every copy.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// One reward: a kind and a count, with extra moves and an extra count.
class Reward : public foundation::Object {
 public:
  static constexpr const char* TH_COIN = "coin_one";
  static constexpr const char* TH_COINS = "coins";
  static constexpr const char* TH_WAND = "wand";
  static constexpr const char* TH_PAW = "paw";
  static constexpr const char* TH_MOVE = "move";
  static constexpr const char* TH_LOLIPOP = "lollipop";
  static constexpr const char* TH_MAKE_ICECREAM = "makeIceCream";
  static constexpr const char* TH_MAKE_SUPER = "makeSuper";
  static constexpr const char* TH_EXPLODE_SQUARE = "explodeSquare";
  static constexpr const char* TH_LIFE = "Life";
  static constexpr const char* TH_UNLIM_LIFE = "unlimitedLives";
  static constexpr const char* TH_BONUS_MOVES = "bonusMoves";
  static constexpr const char* TH_RESTORE_LIFE = "restoreLife";
  static constexpr const char* TH_BONUS_ASKED_MOVES = "bonusAskedMoves";
  // Not a superset of BOOSTER_REWARD: "bonusMoves" and "bonusAskedMoves" appear only there,
  // "coins" and "unlimitedLives" only here.
  static constexpr std::array<const char*, 9> ALL_REWARD{"wand",    "paw",      "move",         "coins",        "unlimitedLives",
                                                         "lollipop", "makeSuper", "makeIceCream", "explodeSquare"};
  // Searched by isBoosterByName. The size must match the number of names: a larger size would
  // leave null entries at the end, which cannot be compared with a string.
  static constexpr std::array<const char*, 9> BOOSTER_REWARD{
      "wand", "paw", "move", "bonusMoves", "lollipop", "makeSuper", "makeIceCream", "bonusAskedMoves", "explodeSquare"};

  explicit Reward(const foundation::Value& data = foundation::Value());

  virtual foundation::Value toHash() const;
  // Replaces the count and does not add to it: with a count of 3, modifyCount(5) gives 5. The
  // extra count stays as it was.
  virtual void modifyCount(std::int32_t value) { _count = value; }
  virtual const std::string& name() const { return _name; }
  virtual std::int32_t count() const { return _count; }
  virtual std::int32_t movesCount() const { return _movesCount; }
  virtual std::int32_t extraCount() const { return _extraCount; }
  // A count of 3 with an extra count of 2 gives 7 only if the count is first set to 5; as they
  // stand they give 5.
  virtual std::int32_t countPlusExtras() const { return _count + _extraCount; }
  virtual bool isBooster() const { return isBoosterByName(_name); }

  static bool isBoosterByName(const std::string& name);
  // One reward per map of the array; none or another kind gives an empty list.
  static std::vector<std::shared_ptr<Reward>> listFrom(const foundation::Value& array);
  // The same from a JSON text of such an array.
  static std::vector<std::shared_ptr<Reward>> listFromJson(const foundation::Value& text);

 private:
  std::string _name;
  std::int32_t _count = 0;
  std::int32_t _movesCount = 0;
  std::int32_t _extraCount = 0;
};

using RewardPtr = std::shared_ptr<Reward>;
using RewardList = std::vector<RewardPtr>;

}  // namespace vantrel::domain
