#pragma once

namespace vantrel::analytics {

// Statistics of the level being played. So far only the counter the board
// model keeps; the event ids and the other counters come with analytics.
class CategoryLevels {
 public:
  // Swipe stones created in the current level.
  static inline int createdSwipesCount = 0;
  // Square targets that served a goal in the current level.
  static inline int squaresCount = 0;
  // The combinations being cleaned come straight from the player's move.
  static inline bool superComboUserMove = false;
  // Goal progress of the level, 0..1.
  static inline double progress = 0;
  static inline bool isBossAI = false;
  static inline double bossAIProgress = 0;
};

}  // namespace vantrel::analytics
