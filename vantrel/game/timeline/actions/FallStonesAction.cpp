#include "vantrel/game/timeline/actions/FallStonesAction.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStoneComplete.h"
#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

namespace vantrel::game::timeline::actions {

namespace {
// The lists of the stones that join a step end (FallStoneComplete's own
// spares): a board's set-up gives them room for a 9x9 board's largest step,
// as many as a cascade keeps waiting at once, so that a busy step neither
// takes an empty one nor grows one.
using JoinedStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, FallStoneComplete>;
constexpr std::size_t JOINED_LISTS = 32;
constexpr std::size_t JOINED_ROOM = 96;
}  // namespace

FallStonesAction::FallStonesAction() {
  _bareEnds.reserve(JOINED_LISTS);
  _spareBare.reserve(JOINED_LISTS);
  for (std::size_t i = 0; i < JOINED_LISTS; ++i) {
    _bareEnds.push_back(std::make_unique<FallStoneComplete>(nullptr));
    _spareBare.push_back(_bareEnds.back().get());
  }
  // Shared step ends are made only where another action shares the frame:
  // too few of them come and go to keep their blocks warm on their own.
  keptRoom::keepBlocks<FallStoneComplete>(JOINED_LISTS, std::shared_ptr<GameStone>());
  for (std::size_t lists = JoinedStones::spares(); lists < JOINED_LISTS; ++lists) {
    std::vector<std::shared_ptr<GameStone>> list;
    list.reserve(JOINED_ROOM);
    JoinedStones::give(list);
  }
}
FallStonesAction::~FallStonesAction() = default;

inline bool FallStonesAction::lastWaits() const {
  return (_lastBare || !_lastComplete.expired()) && !_lastFiled->executed();
}

void FallStonesAction::execute() {
  GameTimeline* timeline = factory->timeline;
  if (!timeline->cycleStarted()) return;
  // The finder's own list, valid until its next call; nothing below asks it
  // again.
  AbstractStonePathfinder& finder = *factory->fallController;
  const bool eachFrame = timeline->inEachFrame();
  if (eachFrame) {
    finder.changesBeforeStep(timeline->changes());
    finder.modelChangesBefore(timeline->modelChanges());
  }
  // No one reads the step's points where the step drops them (headless) or
  // hands them to no view: a stone's path then only tells that it moved.
  const bool unread = factory->field->unitTest || !view::FallStoneViewAction::readsPoints(timeline->factory);
  const AbstractStonePathfinder::StoneList& stones = [&finder, unread]() -> const AbstractStonePathfinder::StoneList& {
    const PathItemPool::UnreadPoints points(unread);
    return finder.findStonesPaths();
  }();
  // One move of the count for a step that wrote: the finder tells from it
  // that nothing but this step has touched the board since.
  if (!stones.empty() || finder.stepWrote()) timeline->boardChanged();
  if (!stones.empty()) fileSteps(timeline, stones);
  if (eachFrame) finder.modelChangesAfter(timeline->modelChanges());
}

void FallStonesAction::fileSteps(GameTimeline* timeline, const std::vector<std::shared_ptr<GameStone>>& stones) {
  const bool headless = factory->field->unitTest;
  const bool ownFiling = timeline->filesAsItsOwn();
  // Asked once for the step: the views played in place file nothing and
  // change neither answer.
  const bool inPlace = !headless && timeline->playsViewsNow();
  const bool views = inPlace && view::FallStoneViewAction::readsPoints(timeline->factory);
  // The duration depends on the stone's step count alone.
  int durationOf = -1;
  float duration = 0;
  // The delay that _lastFiled was filed or joined under in this step: until
  // something else is filed it is still the last one filed there.
  bool joinKnown = false;
  float joinDelay = 0;
  for (const std::shared_ptr<GameStone>& stone : stones) {
    stone->lockFall = true;
    stone->lockCombination = true;
    stone->isMoving = true;
    stone->lastStepMove = false;
    if (stone->spawnIteration != durationOf || durationOf < 0) {
      duration = graphics::wrapperAnimators::FallAnimator::getFallDurationForStone(*stone);
      durationOf = stone->spawnIteration;
    }
#ifdef M3_FALL_FILING_CHECK
    if (duration != graphics::wrapperAnimators::FallAnimator::getFallDurationForStone(*stone) ||
        inPlace != (!headless && timeline->playsViewsNow()) ||
        views != (inPlace && view::FallStoneViewAction::readsPoints(timeline->factory))) {
      std::fprintf(stderr, "fall step: an answer asked once for the step changed between its stones\n");
      std::abort();
    }
#endif
    if (headless) {
      PathItemPool::releasePath(stone->movePath);
    } else if (inPlace) {
      // One for every stone of every step: played as filing it would, but
      // nothing is made.
      timeline->playInPlace(
          [timeline, &stone, views] { view::FallStoneViewAction::play(timeline->factory, stone, views); });
    } else {
      // Each-frame actions run between frames, so the view starts at once;
      // it takes the step's path and leaves the stone an empty one with room.
      timeline->addAction(foundation::memory::makeRecycled<view::FallStoneViewAction>(stone, duration, stone->movePath),
                          0);
      stone->movePath.clear();
      joinKnown = false;
    }
    const float delay = duration - FALL_UNLOCK_ADVACE;
    // Filed right after the last one under the same frame, the stone joins
    // it: they would have run one after the other. Told without taking a
    // share of it, which the timeline holds while it waits. Nothing in this
    // loop plays a frame, so a step end known to wait for this delay still
    // does.
    const bool known = joinKnown && delay == joinDelay;
    if (known || (ownFiling && lastWaits())) {
      const bool join = known || timeline->lastFiledFor(delay) == _lastFiled;
#ifdef M3_FALL_FILING_CHECK
      if (join != (ownFiling && lastWaits() && timeline->lastFiledFor(delay) == _lastFiled)) {
        std::fprintf(stderr, "fall step: the step end joined is not the one filed last\n");
        std::abort();
      }
#endif
      if (join) {
        _lastFiled->also(stone);
        joinKnown = true;
        joinDelay = delay;
        continue;
      }
    }
    // Alone under its frame (most step ends are), it is filed bare: no
    // action is made, filed and let go.
    if (ownFiling && !_spareBare.empty()) {
      FallStoneComplete* bare = _spareBare.back();
      _spareBare.pop_back();
      if (!bare->inited()) bare->init(factory);
      bare->reuse(stone, &_spareBare);
      if (timeline->fileBare(*bare, delay)) {
        _lastComplete.reset();
        _lastFiled = bare;
        _lastBare = true;
        joinKnown = true;
        joinDelay = delay;
        continue;
      }
      bare->reuse(nullptr, nullptr);
      _spareBare.push_back(bare);
    }
    // From recycled blocks.
    std::shared_ptr<FallStoneComplete> complete = foundation::memory::makeRecycled<FallStoneComplete>(stone);
    if (ownFiling) {
      _lastComplete = complete;
      _lastFiled = complete.get();
      _lastBare = false;
    }
    timeline->addAction(std::move(complete), delay);
    // Run at once (and maybe gone) when it takes no time: then none joins it.
    joinKnown = ownFiling && !_lastComplete.expired() && !_lastFiled->executed();
    joinDelay = delay;
  }
}

}  // namespace vantrel::game::timeline::actions
