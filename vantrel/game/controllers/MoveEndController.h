/*
 * Joins the cycle-start and cycle-end interfaces in one object, so that what is set when a move
 * opens is still there when it closes. On each side a check answers whether the step applies, and
 * the step follows it. `_execute` and `_levelStatus` carry state between those calls.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/ICycleStartController.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::graphics {
class M3GameEvent;
}
namespace vantrel::game {
class GameField;
class LevelCompleteController;
class LevelCounter;
class ScoreController;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::timeline {
class GameTimeline;
namespace actions::view {
class ShowComplementAction;
}
}  // namespace vantrel::game::timeline
namespace vantrel::game::unitTest::behaviorPatterns {
class HintsManager;
}

namespace vantrel::game::controllers {

// The start and the end of a move: "moveBegin" when a player, opponent or
// booster cycle opens, and at the cycle end the combo praise, the combo
// reset, the quest progress, the last-moves music and "moveEnd".
class MoveEndController : public foundation::Object,
                          public timeline::ICycleStartController,
                          public timeline::ICycleEndController {
 public:
  // The exact number of moves left at which the music starts.
  static constexpr int MOVE_SOUND = 5;
  static constexpr const char* MOVE_BEGIN = "moveBegin";
  static constexpr const char* MOVE_END = "moveEnd";
  static constexpr const char* MUSIC_LEFT_5_MOVES = "music_left_5moves";

  MoveEndController();
  ~MoveEndController() override;

  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;
  // Answers whether a move was started and not yet ended; the level state is kept for the step
  // that follows.
  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  // Camera changes leave the move's state as it is.
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  virtual void playSoundLeftMoves();

 private:
  INJECT_DECLARE();

  // The raw pointers are not owned: they start null, and the defaulted destructor frees none of
  // them.
  GameField* _field = nullptr;
  LevelCounter* _counter = nullptr;
  ScoreController* _scoreController = nullptr;
  LevelCompleteController* _lcController = nullptr;
  unitTest::behaviorPatterns::HintsManager* _hintsManager = nullptr;
  generators::RandomGenerator* _random = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  std::shared_ptr<graphics::M3GameEvent> _moveBeginEvent;
  // Carries no value of a single move, so one object serves them all.
  std::shared_ptr<graphics::M3GameEvent> _moveEndEvent;
  // True from the start step until the end step.
  bool _execute = false;
  // From the latest end check; 0 is the state in which praise may be queued.
  int _levelStatus = 0;
  std::shared_ptr<timeline::actions::view::ShowComplementAction> _complementAction;
};

}  // namespace vantrel::game::controllers
