#pragma once
#include <memory>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class Combination;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::graphics::layers {
class StoneLayer;
}
namespace vantrel::tutorial {
class HelpersHand;
}

namespace vantrel::graphics {

class SwipeViewController;

// Plays a chain move by itself: the pointing hand rests on the chain's start
// stone, then slides from stone to stone while the swipe view draws the chain
// growing behind it (in its tutorial look). The tutorial repeats it until
// stopped; the computer opponent's chain move plays it once, maybe sped up.
// Starting again while a pass runs cancels that pass first, so two passes
// never interleave.
class SwipeAutoAnimation : public foundation::Object {
 public:
  using StoneList = std::vector<game::GameStone*>;
  using Callback0 = foundation::Callback<void()>;

  static constexpr float DELAY_START = 1.45f;
  static constexpr float DELAY_SWIPE = 0.45f;
  static constexpr float DELAY_COMPLETE = 0.45f;
  static constexpr float DELAY_REPEAT = 1.75f;
  static constexpr float DELAY_SPEED_UP = 0.1f;
  static constexpr const char* SWIPE_START = "swipe_start";
  static constexpr const char* SWIPE_SLIDE = "swipe_slide";

  SwipeAutoAnimation();
  ~SwipeAutoAnimation() override;

  // The chain is the first `lenght` stones of the combination's list (all of
  // them when absent or below 1), started from its central stone.
  virtual void startAnimation(std::shared_ptr<game::Combination> combination, Callback0 completeCallback,
                              bool repeat = false, int lenght = 0);
  virtual void animate(game::GameStone* stone, StoneList list, StoneList stones, Callback0 completeCallback,
                       bool repeat);
  virtual void play();
  virtual void stop();
  virtual void startSwipe();
  virtual void addStone();
  virtual void delayedRepeat();
  virtual void delayedComplete();
  virtual void repeatPlay();
  virtual float startDelay() const;
  virtual float swipeDelay() const;
  virtual float completeDelay() const;
  virtual void helpersHand(tutorial::HelpersHand* value) { _helpersHand = value; }
  virtual const std::shared_ptr<game::Combination>& combination() const { return _combination; }
  virtual void speedUp(bool value) { _speedUp = value; }

  bool swipeStarted() const { return _swipeStarted; }
  int count() const { return _count; }

  // Injected.
  game::GameField* _field = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;
  SwipeViewController* _swipeView = nullptr;

 private:
  INJECT_DECLARE();

  // Cancels every pending step of a pass.
  void killPendingCalls();
  foundation::Object* wrapperOf(game::GameStone* stone) const;
  StoneList select(bool allowedMove) const;

  using StoneRefs = std::vector<std::shared_ptr<game::GameStone>>;
  static StoneRefs hold(const StoneList& list);

  tutorial::HelpersHand* _helpersHand = nullptr;
  std::shared_ptr<game::Combination> _combination;
  Callback0 _completeCallback;
  // The stones are held for the pass, so a stone that leaves the board
  // meanwhile only loses its view.
  StoneRefs _stones;
  StoneRefs _list;
  std::shared_ptr<game::GameStone> _stone;
  int _count = 0;
  bool _repeat = false;
  bool _swipeStarted = false;
  bool _speedUp = false;
  // From play() until the pass completes or is stopped (repeats included).
  bool _running = false;
  // What the swipe view is handed; reused.
  StoneList _drawn;
  StoneList _visible;
};

}  // namespace vantrel::graphics
