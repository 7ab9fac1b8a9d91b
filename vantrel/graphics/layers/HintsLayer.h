#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class Event;
class EventDispatcher;
class IEventDispatcher;
}  // namespace foundation::events
namespace tween {
class TweenTimeline;
}
namespace vantrel::game {
class Combination;
class Direction;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::unitTest::behaviorPatterns {
class HintsManager;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::graphics {
class FieldWrapper;
class StoneWrapper;
namespace gfx {
class BaseStoneGfx;
}
}  // namespace vantrel::graphics

namespace vantrel::graphics::layers {

class CellsLayer;
class EffectsLayer;
class StoneLayer;

// After the player has been idle for a while the best move of the move
// analysis plays on the stones' own views: its stones pulse, the stone to be
// moved nudges towards its partner. While it shows, runes that can leave the
// board get arrows; motion stones play their idle sounds. Draws nothing
// itself. All timing runs on the tween clock.
class HintsLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  using CombinationPtr = std::shared_ptr<game::Combination>;

  static constexpr int DELAY_SEC = 5;
  static constexpr int MAX_SHOWED = 1;
  static constexpr double DURATION = 0.2;
  // Pause after one pulse or nudge series before the next.
  static constexpr float REPEAT_PAUSE = 1;
  static constexpr float RUNE_REPEAT = 1.2f;
  static constexpr float IDLE_SOUND_DELAY = 6;
  static constexpr float NUDGE = 13;
  static constexpr float PULSE_SCALE = 1.1f;

  HintsLayer();
  ~HintsLayer() override;

  void dispose() override;
  virtual void populate() {}
  virtual void preDestroy() {}
  virtual void startTimer(double delay);
  virtual void stopTimer();
  virtual void showHint();
  virtual void completeFindCombinations(foundation::events::Event& event);
  virtual void removeAnaliseListener();
  virtual void setShowedStones(const CombinationPtr& combination);
  virtual void addAnimations();
  virtual void show(CombinationPtr combination, double time);
  virtual void showSwipe(const CombinationPtr& /*combination*/, int /*maxShowed*/, bool /*tutorial*/) {}
  virtual void showRegular(CombinationPtr combination);
  virtual void addHintScale(game::GameStone* stone);
  virtual void addHint(game::GameStone* stone, const game::Direction* direction);
  virtual void clear();
  virtual void removeDelayCalls();
  virtual void showRuneAnimation();
  virtual bool haveExitPath(const game::GameStone* stone) const;
  virtual void lock();
  virtual void unlock(double delay);
  virtual void playIdleSond();
  virtual void delayedIdle();
  virtual bool isShowed(const game::GameStone* stone) const;
  virtual bool hasHintAnimation(const game::GameStone* stone) const;

  void selectCombinations(const CombinationPtr& combination);

  // What a test or the level's tools read: the hint toggle's last word
  // (startTimer not stopped since) and the delays it was given.
  bool timerRunning = false;
  double timerDelay = 0;
  double unlockDelay = 0;
  bool locked() const { return _lock; }
  bool needResume() const { return _needResume; }
  bool waitingForAnalysis() const { return _listening; }
  const std::vector<CombinationPtr>& showed() const { return _showed; }
  std::size_t animatedCount() const { return _timelines.size(); }
  int hintsShown() const { return _hintsShown; }

  INJECT_DECLARE();

 protected:
  // The sound through the application's sound manager; a test records it.
  virtual void playSound(const std::string& id);
  // The wrapper of a board stone with a view, else null.
  StoneWrapper* wrapperWithView(const game::GameStone* stone) const;
  void killTimeline(StoneWrapper* wrapper);

  foundation::events::IEventDispatcher* _ed = nullptr;
  game::unitTest::behaviorPatterns::HintsManager* _hintsManager = nullptr;
  CellsLayer* _grid = nullptr;
  game::GameField* _field = nullptr;
  StoneLayer* _stoneLayer = nullptr;
  game::core::controllers::motion::MotionController* _motionController = nullptr;
  EffectsLayer* _effectsLayer = nullptr;
  FieldWrapper* _fieldWrapper = nullptr;

  std::vector<CombinationPtr> _showed;
  std::map<const game::GameStone*, bool> _showedStones;
  int _count = 0;
  bool _lock = false;
  bool _needResume = false;
  // The layer's delayed calls by target: a timer stop cancels all of them
  // and usually finds none waiting. Every call to these targets, a
  // subclass's too, is made through _calls.
  enum CallSlot : unsigned {
    SHOW_HINT,
    SHOW_RUNE,
    DELAYED_IDLE,
    SHOW_REGULAR,
    ROLL,
    BONUS,
    PARTICLES,
    REQUIREMENT,
    CLEAR_ARROW,
  };
  game::Delayed::Kept _calls;
  // The regular showing's callback in the base's own form, so that the
  // base's cancelling meets a subclass's calls too.
  const foundation::Callback<void(CombinationPtr)> _showRegularCall{this, &HintsLayer::showRegular};

 private:
  // A running animation keeps weak hold of what it moves: when the level
  // goes, the wrappers may go before this layer.
  struct Running {
    std::weak_ptr<foundation::Object> wrapper;
    std::weak_ptr<gfx::BaseStoneGfx> view;
    std::shared_ptr<tween::TweenTimeline> timeline;
  };
  void startLoop(game::GameStone* stone, const game::Direction* direction);
  void cancelAll();

  std::map<StoneWrapper*, Running> _timelines;
  // Killed timelines kept until no step of theirs can still be running.
  std::vector<std::shared_ptr<tween::TweenTimeline>> _retired;
  bool _listening = false;
  std::shared_ptr<foundation::events::EventDispatcher> _analysis;
  int _hintsShown = 0;
  // Made once: the timers are started and cancelled on every move.
  const foundation::Callback<void()> _showHintCall{this, &HintsLayer::showHint};
  const foundation::Callback<void()> _showRuneCall{this, &HintsLayer::showRuneAnimation};
  const foundation::Callback<void()> _delayedIdleCall{this, &HintsLayer::delayedIdle};
};

}  // namespace vantrel::graphics::layers
