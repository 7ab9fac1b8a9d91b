/*
 * Slides the views on moved belts by giving each belt an animator and tweening its progress inside
 * one timeline. The end of a tween completes its own animator; the end of the timeline drops the
 * animators and refreshes the board view. The callbacks hold the action strongly but the board
 * only weakly, so they check that the board still exists before they touch it.
 */
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"

#include <algorithm>

#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"

namespace vantrel::game::timeline::actions::view {

namespace {
// Weak, so that a running move does not keep the board alive.
std::weak_ptr<foundation::Object> boardOf(ActionsFactory* factory) {
  if (!factory || !factory->fieldWrapper) return {};
  return factory->fieldWrapper->sharedFromThis<foundation::Object>();
}
}  // namespace

// Made at every belt move: its lists come from spares and go back there.
ConveyorMoveViewAction::ConveyorMoveViewAction(const List& moved)
    : _moved(foundation::memory::SpareVectors<List::value_type>::take()),
      _clonedViews(foundation::memory::makeRecycled<graphics::wrapperAnimators::ConveyorAnimator::LockedViews>()),
      _containers(foundation::memory::SpareVectors<std::shared_ptr<Animator>>::take()) {
  // Copies the pointers into the borrowed list, which lets its spare capacity be used instead of a
  // new allocation.
  _moved.assign(moved.begin(), moved.end());
}

ConveyorMoveViewAction::~ConveyorMoveViewAction() {
  foundation::memory::SpareVectors<std::shared_ptr<Animator>>::give(_containers);
  foundation::memory::SpareVectors<List::value_type>::give(_moved);
}

namespace {
// The belts of a board, and the moves that hold a list at once.
constexpr std::size_t BELTS_ROOM = 8;
constexpr std::size_t LISTS_AT_ONCE = 4;
}  // namespace

void ConveyorMoveViewAction::keepRoom() {
  keptRoom::keepLists<foundation::memory::SpareVectors<List::value_type>>(LISTS_AT_ONCE, BELTS_ROOM);
  keptRoom::keepLists<foundation::memory::SpareVectors<std::shared_ptr<Animator>>>(LISTS_AT_ONCE, BELTS_ROOM);
  Animator::keepRoom();
  // The tween engine's table of the belt animators' properties, resolved
  // for their class once a process.
  static const bool resolved = [] {
    Animator probe(nullptr, nullptr);
    return tween::PropertyTable::find(&probe, "progress") != nullptr;
  }();
  (void)resolved;
}

float ConveyorMoveViewAction::getDuration() const {
  // Belts of 0.3 and 0.5 give 0.5; an empty list, or one of null entries, gives 0.
  double longest = 0;
  for (const auto& conveyor : _moved)
    if (conveyor) longest = std::max(longest, Animator::getTotalTime(*conveyor));
  return static_cast<float>(longest);
}

void ConveyorMoveViewAction::execute() {
  if (!factory || _moved.empty()) return;
  auto self = sharedFromThis<ConveyorMoveViewAction>();
  auto timeline = tween::TweenTimeline::create();
  // Held weakly because the timeline's callbacks own this action; a strong pointer here would
  // close a cycle.
  _timeLine = timeline;
  _board = boardOf(factory);
  // Tells a board that was never there from one that has been destroyed, since the weak pointer is
  // expired in both cases.
  _onBoard = factory->fieldWrapper != nullptr;
  for (const auto& conveyor : _moved) {
    if (!conveyor) continue;
    if (factory->conveyorLayer) factory->conveyorLayer->play(conveyor->union_(), conveyor->steps);
    // The animators of one move all share the same _clonedViews object.
    auto animator = foundation::memory::makeRecycled<Animator>(conveyor, _clonedViews);
    animator->fieldWrapper = factory->fieldWrapper;
    animator->specialDropLayer = factory->specialDropLayer;
    animator->stoneLayer = factory->stonesLayer;
    animator->cellsLayer = factory->cellsLayer;
    animator->field = factory->field;
    animator->leaveBare = true;
    // Takes no arguments, so the board, its layers and the field are assigned first.
    animator->initialise();
    _containers.push_back(animator);
    auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
    vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
    vars->onComplete(foundation::Callback<void()>::lambda(
        [self, animator] { self->completeContainerAnimator(animator); }));
    // Every tween is inserted at 0, so the belts start together and a shorter one completes while
    // a longer one still runs.
    timeline->insert(tween::Tween::to(animator, static_cast<float>(animator->getTime()), vars), 0);
  }
  timeline->eventCallback("onComplete", foundation::Callback<void()>::lambda([self] { self->completeTimeLine(); }));
  timeline->play();
  if (factory->fieldWrapper) factory->fieldWrapper->syncBlockersTables();
}

void ConveyorMoveViewAction::completeContainerAnimator(const std::shared_ptr<Animator>& animator) {
  // The animator was handed the board's view and layers, so it is not completed once the board has
  // gone.
  if (animator && !boardGone()) animator->complete();
}

void ConveyorMoveViewAction::completeTimeLine() {
  // The animators are released even when the board has gone; only the refresh below needs it.
  _containers.clear();
  _timeLine.reset();
  // Has to come before the factory's board pointer is used, as that pointer alone cannot show that
  // the board was destroyed.
  if (boardGone()) return;
  if (factory && factory->fieldWrapper) factory->fieldWrapper->udateFieldView();
}

}  // namespace vantrel::game::timeline::actions::view
