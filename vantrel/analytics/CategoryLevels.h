#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::game {
class BonusCollector;
class Combination;
}  // namespace vantrel::game

namespace vantrel::analytics {

// Statistics of the level being played. So far only the counter the board
// model keeps; the event ids and the other counters come with analytics.
class CategoryLevels {
 public:
  using CombinationList = std::vector<std::shared_ptr<game::Combination>>;

  // Swipe stones created in the current level.
  static inline int createdSwipesCount = 0;
  // Chain drags that exploded, and the stones they chained.
  static inline int activatedSwipesCount = 0;
  static inline int swipedSwipesCount = 0;
  // Square targets that served a goal in the current level.
  static inline int squaresCount = 0;
  // The combinations being cleaned come straight from the player's move.
  static inline bool superComboUserMove = false;
  // A booster was spent in the level.
  static inline bool boosterUsed = false;
  // Goal progress of the level, 0..1.
  static inline double progress = 0;
  static inline bool isBossAI = false;
  static inline double bossAIProgress = 0;
  // Whether a possible move before the player's last move would have made a bonus.
  static inline bool availableBonusCombinations = false;
  // Possible moves before each move of the level (-1: not known).
  static inline std::vector<int> availableMovesList;
  // The hint the player could have used.
  static inline std::shared_ptr<game::Combination> hintManagerCombination;

  // Bonus combinations of the level, simple and combined, and the goals and
  // combinations the player missed; "level.end" reports them.
  static inline std::int32_t simpleCombBonus = 0;
  static inline std::int32_t combineBonusCount = 0;
  static inline std::int32_t failGoalMissed = 0;
  static inline std::int32_t countCombMissed = 0;

  // Cameras of the level and the index of the current one (-1: none).
  static inline int camerasCount = 0;
  static inline int currentCamera = 0;

  // Something was paid for in the level.
  static inline bool paymentUsed = false;
  // One bought booster of the level: its near-miss flag and the goal
  // progress at the purchase.
  struct BuyedBooster {
    std::string booster;
    bool isFuuu = false;
    double progress = 0;
  };
  static inline std::vector<BuyedBooster> buyedBoosters;
  static void addBuyedBooster(const std::string& booster, bool isFuuu) {
    buyedBoosters.push_back({booster, isFuuu, progress});
  }
  // Level attempts since the game started, and levels opened in this run.
  static inline int attemptsBySession = 0;
  static inline int LEVELS_OPENED = 0;

  // Resets the per-level statistics before a level is built; the session's
  // counts (attempts, levels opened) stay.
  static void clear();
  // Room for a long level's moves more in availableMovesList, taken while a
  // board is set up: a board may be played without the level being cleared.
  static void keepMovesRoom();
  static void setAvailableBonusCombinations(const CombinationList* combinations, game::BonusCollector* collector);
  static void addAvailableMovesList(const CombinationList* combinations);
};

}  // namespace vantrel::analytics
