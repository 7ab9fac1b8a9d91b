/*
 * Shows one step of a motion stone by filing two slides on the timeline: the motion stone goes to
 * the next cell while the stone there goes the opposite way, both for the same duration. The
 * step's run mark gives both the length and the suffix of the animation name, so the two are
 * chosen together. execute first ends whatever slide is still running on the view, then measures
 * the start from the view, and only then files the new slides.
 */
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"

#include "display/tween/RepeatTween.h"
#include "foundation/Cc.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

using core::controllers::motion::MotionMove;

namespace {
// A cell is 64 units wide, so the centre of column 2 lies at 2 * 64 + 32 = 160.
foundation::geom::Point centreOf(const GameCell& cell) {
  return {static_cast<float>(cell.posX() * 64 + 32), static_cast<float>(cell.posY() * 64 + 32)};
}
}  // namespace

const std::map<std::string, float>& MotionMoveActionView::DURATIONS() {
  static const std::map<std::string, float> table{
      {MotionMove::TYPE_START, 0.5f}, {MotionMove::TYPE_LINE, 0.37f}, {MotionMove::TYPE_END, 0.47f}};
  return table;
}

void MotionMoveActionView::keepNames() {
  // The static's initialiser does the work on the first call; later calls find it made and do
  // nothing.
  static const bool made = [] {
    (void)DURATIONS();
    // As MotionMove and getMoveAnimation name them.
    for (const Direction* direction :
         {Direction::EMPTY, Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT, Direction::TOP_LEFT,
          Direction::TOP_RIGHT, Direction::BOTTOM_LEFT, Direction::BOTTOM_RIGHT})
      for (const char* mark : {"", MotionMove::TYPE_START, MotionMove::TYPE_LINE, MotionMove::TYPE_END, "_blocker"})
        foundation::memory::internedText(std::string(direction->name()) + mark);
    foundation::memory::internedText("_blocker");
    foundation::memory::internedText("motion_stone_collect");
    return true;
  }();
  (void)made;
}

MotionMoveActionView::MotionMoveActionView(std::shared_ptr<MotionMove> move,
                                           std::shared_ptr<stonesComponents::MotionSwap> swap,
                                           std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone)
    : _motionMove(std::move(move)), _motionSwap(std::move(swap)), _motionStone(std::move(motionStone)),
      _nextStone(std::move(nextStone)) {}
MotionMoveActionView::~MotionMoveActionView() = default;

float MotionMoveActionView::getDuration() const {
  // Without a swap this binds a temporary empty string. The const reference keeps it alive to the
  // end of the function, and the empty mark then gives NO_LINE.
  const std::string& mark = _motionSwap ? _motionSwap->typeLine : std::string();
  if (mark.empty()) return NO_LINE;
  auto found = DURATIONS().find(mark);
  return found == DURATIONS().end() ? 0.0f : found->second;
}

std::string MotionMoveActionView::getMoveAnimation() const {
  const Direction* direction = _motionSwap ? MotionMove::getDirection(*_motionSwap, false) : nullptr;
  if (!direction) {
    const GameCell* c1 = _motionSwap ? _motionSwap->getNextCell() : nullptr;
    const GameCell* c2 = _motionSwap ? _motionSwap->getCurrentCell() : nullptr;
    // A missing cell is logged with -1 for both coordinates.
    Cc::error("Motion Move Dirrection error, SAVE Replay c1.posX:", c1 ? c1->posX() : -1, " c1.posY:",
              c1 ? c1->posY() : -1, " c2.posX:", c2 ? c2->posX() : -1, " c2.posY:", c2 ? c2->posY() : -1);
    direction = Direction::TOP;
  }
  std::string id(direction->name());
  if (_motionSwap) id += _motionSwap->typeLine;
  return id;
}

void MotionMoveActionView::execute() {
  if (!_motionStone || !_motionSwap || !_motionMove) return;
  graphics::StoneWrapper* view = stoneViewOf(factory, _motionStone.get());
  if (view) {
    // The previous step may still be on its way: it ends where it was going.
    for (const auto& tween : tween::RepeatTween::getTweensOf(view, true)) tween->setProgress(1);
    view->currentAnimator(nullptr);
  }
  const std::string animation = getMoveAnimation();
  // Read after the running tweens were set to their end, so a slide caught half-way counts as
  // arrived. Without a view the layer's point for the stone is used, and without a layer the
  // centre of the stone's cell.
  const foundation::geom::Point from =
      view ? foundation::geom::Point(view->x(), view->y())
           : (factory && factory->stonesLayer ? factory->stonesLayer->getPoint(*_motionStone)
                                              : foundation::geom::Point(static_cast<float>(_motionStone->posX() * 64 + 32),
                                                                        static_cast<float>(_motionStone->posY() * 64 + 32)));
  GameCell* next = _motionSwap->getNextCell();
  // With no next cell both ends are the same point: the stone stays in place, but the step keeps
  // its full duration.
  const foundation::geom::Point to = next ? centreOf(*next) : from;
  const float duration = getDuration();
  _motionMove->addPlayAnimationAction(_motionStone, animation, false, 0);
  // The motion move's own timeline serves when the action has no factory, so the slides are still
  // filed.
  GameTimeline* timeline = factory ? factory->timeline : _motionMove->gameTimeline;
  if (!timeline) return;
  // The neighbour gets the two points in reverse. An empty or destroyed stone has nothing to slide
  // and is left out, which does not hold up the motion stone.
  if (_nextStone && _nextStone->stoneType() != StoneType::EMPTY && !_nextStone->isDestroyed())
    timeline->addAction(foundation::memory::makeRecycled<MoveStoneSwapActionView>(_nextStone, to, from, duration), 0);
  // Filed with the same time of 0 and the same duration as the neighbour's slide, so the two
  // stones cross and arrive together.
  timeline->addAction(foundation::memory::makeRecycled<MoveStoneSwapActionView>(_motionStone, from, to, duration), 0);
}

bool MotionMoveActionView::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
