/*
 * Holds the four star results as one static array and hands out pointers into it, so comparing
 * addresses is enough to compare results. A result is found either by its index or by measuring a
 * score against three thresholds.
 */
#include "vantrel/game/data/StarLevel.h"

namespace vantrel::game::data {

// Being a friend of StarLevel, this struct can call the private constructor; array order must
// match the values, since byIndex relies on it.
struct StarLevelStorage {
  StarLevel items[4] = {StarLevel("starNone", 0), StarLevel("starBronze", 1), StarLevel("starSilver", 2),
                        StarLevel("starGold", 3)};
};

namespace {
constinit StarLevelStorage storage;
}

const StarLevel* const StarLevel::NONE = &storage.items[0];
const StarLevel* const StarLevel::BRONZE = &storage.items[1];
const StarLevel* const StarLevel::SILVER = &storage.items[2];
const StarLevel* const StarLevel::GOLD = &storage.items[3];

constinit const std::array<const StarLevel*, 4> StarLevel::STARS = {&storage.items[0], &storage.items[1],
                                                                    &storage.items[2], &storage.items[3]};

const StarLevel* StarLevel::byIndex(int index) {
  return index >= 0 && index < static_cast<int>(STARS.size()) ? STARS[static_cast<std::size_t>(index)] : nullptr;
}

const StarLevel* StarLevel::getStar(int score, int gold, int silver, int bronze) {
  // Thresholds are inclusive: with 300, 200 and 100, a score of 200 gives SILVER and 99 gives
  // NONE.
  if (score >= gold) return GOLD;
  if (score >= silver) return SILVER;
  if (score >= bronze) return BRONZE;
  return NONE;
}

}  // namespace vantrel::game::data
