#pragma once
#include <array>
#include <string_view>

namespace vantrel::game::data {

// The star result of a level. Static instances compared by address,
// constant-initialised.
class StarLevel {
 public:
  static const StarLevel* const NONE;
  static const StarLevel* const BRONZE;
  static const StarLevel* const SILVER;
  static const StarLevel* const GOLD;

  static constexpr int GOLD_INDEX = 3;
  // NONE, BRONZE, SILVER, GOLD: index equals value.
  static const std::array<const StarLevel*, 4> STARS;

  StarLevel(const StarLevel&) = delete;
  StarLevel& operator=(const StarLevel&) = delete;

  std::string_view name() const { return _name; }
  int value() const { return _value; }

  // Null outside 0 to 3.
  static const StarLevel* byIndex(int index);
  // Tested from gold downwards, so reaching gold gives gold whatever the
  // order of the thresholds.
  static const StarLevel* getStar(int score, int gold, int silver, int bronze);

 private:
  friend struct StarLevelStorage;
  constexpr StarLevel(std::string_view name, int value) : _name(name), _value(value) {}

  std::string_view _name;
  int _value;
};

}  // namespace vantrel::game::data
