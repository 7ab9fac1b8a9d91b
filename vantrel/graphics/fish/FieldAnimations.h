#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::graphics {
class StoneWrapper;
}
namespace vantrel::graphics::layers {
class StoneLayer;
}

namespace vantrel::graphics::fish {

// The idle life of one kind of special stone: a repeating timer on the tween
// clock that, at each tick, lets one eligible stone of the kind play, those
// not yet played in the current pass first. Which stone plays is drawn from
// the general random source, so idle play never touches the level's
// generator. The timer ends with the object.
class FieldAnimations : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;

  static constexpr float DELAY_SEC = 3;
  static constexpr int MAX_ANIMATED = 1;

  FieldAnimations();
  ~FieldAnimations() override;

  // After injection: keeps the selector and starts the timer.
  virtual void initilize();
  // Cancels the pending tick and counts the full period again.
  virtual void startTimer();
  virtual void stopTimer();
  // The tick.
  virtual void showAnimation();
  virtual void playEffect();
  virtual bool availablePlay(game::GameStone* stone, StoneWrapper* wrapper);
  virtual void playView(StoneWrapper* wrapper);
  virtual void selectNoUsesStones();
  virtual void updateAnimatedStones();
  virtual std::shared_ptr<game::selector::IStoneSelector> getSelector();
  virtual float getDelay() const { return DELAY_SEC; }

  // Seen by the hint toggles' tests: whether a tick is pending, and how
  // often the timer was started.
  bool timerRunning = false;
  int timerStarts = 0;

  const StoneList& selected() const { return _selected; }
  bool used(const game::GameStone* stone) const;

  // Injected.
  game::GameField* _field = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;

 protected:
  // Neither falling nor held in a match.
  static bool notLocked(const game::GameStone& stone);
  // Schedules the tick after the given delay, the pending one cancelled.
  void scheduleTick(float delay);
  void cancelTick();
  // stopTimer() and scheduleTick(delay), as a start of the timer does them:
  // the stop's cancel of the tick is left to the schedule right after it,
  // which moves a waiting tick to its new due time in one.
  void restartTimer(float delay);

  void markUsed(const std::shared_ptr<game::GameStone>& stone);

  // The stones played in the current pass, held weakly: a stone that left
  // the board never qualifies again, and a new stone at its address is new.
  // Its nodes are recycled blocks, and the tick's unused stones are kept in
  // `_left`: a tick allocates nothing once they have grown.
  std::unordered_map<const game::GameStone*, std::weak_ptr<game::GameStone>, std::hash<const game::GameStone*>,
                     std::equal_to<const game::GameStone*>,
                     foundation::memory::RecyclingAllocator<
                         std::pair<const game::GameStone* const, std::weak_ptr<game::GameStone>>>>
      _stonesUses;
  StoneList _stones;
  StoneList _left;
  StoneList _selected;
  std::shared_ptr<game::selector::IStoneSelector> _selector;

 private:
  // The selections whose walk this class does itself (updateAnimatedStones):
  // the effect and animated-stone kinds, told by the selector's class.
  enum class OwnWalk : unsigned char { UNKNOWN, NONE, SUPER, SQUARE, ICE_CREAM, ANIMATED };
  OwnWalk _ownWalk = OwnWalk::UNKNOWN;
  const game::selector::IStoneSelector* _ownWalkOf = nullptr;
  // Fills _stones as the board's selection does, in one pass over the
  // cells with the kind's test inline; false (nothing done) for any other
  // selector.
  bool walkOwn();
  // A tick on a board where no stone has a view (headless play makes none)
  // and the pass holds nothing: every stone the walk finds would be passed
  // over for want of a view, so nothing is picked, drawn or played. True
  // when the tick is so, its walk then left out.
  bool silentTick();

  // The timer is this object's own: nothing else cancels it, so its calls
  // need no lookup and are used again.
  game::Delayed::Owned _tick{game::Delayed::Callback0(this, &FieldAnimations::showAnimation)};
  // Inside restartTimer's stop.
  bool _tickRestarting = false;

  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::fish
