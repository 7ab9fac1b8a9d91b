#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class EventDispatcher;
}
namespace vantrel::game {
class Combination;
class Direction;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace vantrel::game::unitTest::behaviorPatterns {

// The computer opponent's choice of move: among the board's possible moves,
// one drawn from the level's seeded stream, so a replay repeats it. The
// behaviour weights come from the boss settings' test block.
class BossAIHintManager : public foundation::Object {
 public:
  static constexpr const char* COMBINATION_ANALIZE_COMPLETE = "combination_analize_complete";
  static const std::vector<int>& BOSS_PRIORITY_TYPES();
  static const std::vector<int>& EASE_PRIORITY_TYPES();
  static constexpr int MULTIPLIER = 3;
  static constexpr int TYPE_RANDOM = 4;

  BossAIHintManager();
  ~BossAIHintManager() override;

  // Reads the weights of the opponent's behaviours; a level without a test
  // block plays with every weight at 1.0.
  virtual void initilize();
  // Scales the opponent's random behaviour by the ease's multiplier, once a level.
  virtual void updateEase(int multiplier);
  // Chooses the opponent's move; "combination_analize_complete" on
  // `dispatcher` when done.
  virtual void startAnalyzeCombinations();
  virtual std::shared_ptr<Combination> getBestCombination() const { return _bestCombination; }
  // Seconds of the level's clock the last analysis took.
  virtual float getAnalizeTime() const { return 0; }
  virtual int getRandomCombinationIndex(int max);
  virtual void changePriority();
  virtual void resetPriority();

  // The weight (percent × 1000) of a behaviour type; 0 when it has none.
  int weight(int type) const;
  int percent(int type) const;

  // The manager's own events.
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher;

 protected:
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  GameField* _field = nullptr;
  generators::RandomGenerator* _random = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<Combination> _bestCombination;
  std::vector<std::pair<GameStone*, const Direction*>> _lastMoves;
  std::map<int, int> _percents;
  std::map<int, int> _weights;
  bool _bossChangePriority = false;
  bool _easeChangePriority = false;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
