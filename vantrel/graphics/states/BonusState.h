#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/events/Event.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/states/IFieldWrapperState.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class FieldTable;
class GameField;
class GameStone;
class LevelCounter;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::graphics::states {

// The end-of-level play-out of a won level: every bonus left on the board
// explodes, each remaining move becomes a line bonus on a random stone (a
// star flies to it), those explode too, every remaining move earns the step
// bonus, and the level ends with "levelComplete". Until the tween engine
// drives the glow, the compliment and the stars, their times run as view
// steps on the level's timeline, so a headless board never plays it out.
class BonusState : public foundation::Object, public IFieldWrapperState {
 public:
  static constexpr const char* NAME = "bonusState";
  static constexpr int AUTO_GAME_TRACK_LEVELS = 10;
  static constexpr const char* AUTO_GAME_TRACKER_EVENT = "Autogame";
  static constexpr float GLOW_TIME = 0.3f;
  static constexpr float COMPLIMENT_TIME = 1.5f;
  static constexpr float STAR_INTERVAL = 0.2f;
  static constexpr float EXPLODE_DELAY = 0.3f;

  BonusState();
  ~BonusState() override;

  std::string name() const override { return NAME; }
  void start() override;
  void stop() override;
  void dispose() override;

  virtual void doStart();
  virtual void trackStatistics();
  virtual void playAnimation();
  virtual void destroyBonuses();
  virtual void onCascadeComplete(foundation::events::Event& event);
  virtual void endState();
  virtual void giveBonuses();
  virtual void timeLineComplete();
  virtual bool initStepBonuses();
  virtual void createRandomBonusComplete(const std::shared_ptr<game::GameStone>& stone, int score, int moves);
  virtual void playSoundBonusAppear();
  virtual void showScore(const game::GameStone& stone, int score);

  // Step sizes whose sum is the moves left: 1 while the sum is below 5,
  // then 3, the last cut to what is left.
  static std::vector<int> getBonusCount(int movesLeft);
  // The same, written over `steps`.
  static void bonusCountInto(int movesLeft, std::vector<int>& steps);
  // The play-out's lists (the thread's), given room for a whole board, idle
  // blocks for its steps and its events; the board view asks for it while
  // the level is set up, so that the first level end does not grow them.
  static void keepPlayOutRoom();
  // A star's step: its stone becomes a line bonus; the last one ends the stars.
  void starLanded(const std::shared_ptr<game::GameStone>& stone, int score, int moves);

  bool bonusesGiven() const { return _bonusesGiven; }

  foundation::events::IEventDispatcher* _ed = nullptr;
  game::FieldTable* _table = nullptr;
  std::shared_ptr<game::ScoreController> _scoreController;
  game::LevelCounter* _levelCounter = nullptr;
  game::GameField* _field = nullptr;
  game::timeline::GameTimeline* _gameTimeline = nullptr;
  game::generators::RandomGenerator* _random = nullptr;
  // None on a headless board.
  FieldWrapper* _fieldWrapper = nullptr;

 private:
  INJECT_DECLARE();

  // Runs the call `delay` seconds later on the level's clock; dropped on dispose.
  void later(float delay, std::function<void()> call);
  void listen(bool on);
  void updateMovesCount();
  // The lists' room alone, as a new state checks it.
  static void keepListRoom();

  bool _bonusesGiven = false;
  bool _listening = false;
  // Bumped on dispose, so steps filed before never run.
  std::shared_ptr<int> _generation;
  int _pendingStars = 0;
};

}  // namespace vantrel::graphics::states
