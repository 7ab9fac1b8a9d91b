/*
 * Slides the views of moved swap blocks to their new cells. The constructor fills a spare list
 * with the blocks, and execute gives each block an animator and a tween, all on one timeline. When
 * that timeline completes, completeTimeLine finishes the animators and has the layer and the
 * visibility controller catch up, provided the board still lives. The destructor returns both
 * lists to the spares.
 */
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"

#include <algorithm>

#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"
#include "vantrel/graphics/wrapperAnimators/SwapblockAnimator.h"

namespace vantrel::game::timeline::actions::view {

namespace {
// Empty without a field wrapper; _onBoard tells that case from a board that has died.
std::weak_ptr<foundation::Object> boardOf(ActionsFactory* factory) {
  if (!factory || !factory->fieldWrapper) return {};
  return factory->fieldWrapper->sharedFromThis<foundation::Object>();
}
// The moved cells' list, kept for its room.
thread_local std::vector<game::GameCell*> scratchCells;
}  // namespace

namespace {
// Only sets the animators' spare lists apart by type, so it needs no definition.
struct AnimatorsTag;
using MovedSpares = foundation::memory::SpareVectors<SwapblockMoveViewAction::List::value_type, SwapblockMoveViewAction>;
using AnimatorSpares = foundation::memory::SpareVectors<std::shared_ptr<SwapblockMoveViewAction::Animator>, AnimatorsTag>;
}  // namespace

SwapblockMoveViewAction::SwapblockMoveViewAction(const List& moved)
    : _moved(MovedSpares::take()), _animators(AnimatorSpares::take()) {
  _moved.assign(moved.begin(), moved.end());
}
SwapblockMoveViewAction::~SwapblockMoveViewAction() {
  MovedSpares::give(_moved);
  AnimatorSpares::give(_animators);
}

namespace {
// The swap blocks of a board, and the moves that hold a list at once.
constexpr std::size_t BLOCKS_ROOM = 16;
constexpr std::size_t LISTS_AT_ONCE = 4;
}  // namespace

void SwapblockMoveViewAction::keepRoom() {
  keptRoom::keepLists<MovedSpares>(LISTS_AT_ONCE, BLOCKS_ROOM);
  keptRoom::keepLists<AnimatorSpares>(LISTS_AT_ONCE, BLOCKS_ROOM);
  // The list is thread_local, so this readies it just for the calling thread.
  if (scratchCells.capacity() < BLOCKS_ROOM) scratchCells.reserve(BLOCKS_ROOM);
  // The tween engine's table of the block animators' properties, resolved
  // for their class once a process.
  static const bool resolved = [] {
    // The probe has no block or layers; it is there only so that the table can be looked up for
    // its class.
    Animator probe(nullptr, nullptr, nullptr);
    return tween::PropertyTable::find(&probe, "progress") != nullptr;
  }();
  (void)resolved;
}

// Null blocks are passed over and an empty list gives 0. Blocks taking 0.2 and 0.5 give 0.5.
float SwapblockMoveViewAction::getDuration() const {
  double longest = 0;
  for (const auto& block : _moved)
    if (block) longest = std::max(longest, Animator::getTotalTime(*block));
  return static_cast<float>(longest);
}

void SwapblockMoveViewAction::execute() {
  graphics::layers::SwapblockLayer* layer = factory ? factory->swapblockLayer : nullptr;
  if (!layer || _moved.empty()) return;
  // The completion callback holds this pointer, which keeps the action and its animators alive
  // until the timeline is done with it.
  auto self = sharedFromThis<SwapblockMoveViewAction>();
  auto timeline = tween::TweenTimeline::create();
  // Kept weakly: the timeline's callback owns the action, so a strong member would close an
  // ownership cycle.
  _timeLine = timeline;
  _board = boardOf(factory);
  _onBoard = factory->fieldWrapper != nullptr;
  graphics::layers::SwapblockLayer::MovedCells& cells = scratchCells;
  cells.clear();
  for (const auto& block : _moved) {
    if (!block) continue;
    if (graphics::layers::SwapblockView* view = layer->getSwapblockView(block.get()))
      if (view->cell) cells.push_back(view->cell);
    auto animator = foundation::memory::makeRecycled<Animator>(block, layer, factory->cellsLayer);
    _animators.push_back(animator);
    auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
    vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
    // Inserted at 0, so the blocks start together whatever their own times are.
    timeline->insert(tween::Tween::to(animator, static_cast<float>(animator->getTime()), vars), 0);
  }
  // One call covers all the blocks, made before the timeline plays.
  layer->hideMovedCorners(cells);
  // Drops the cell pointers but keeps the capacity for the next move on this thread.
  cells.clear();
  timeline->eventCallback("onComplete", foundation::Callback<void()>::lambda([self] { self->completeTimeLine(); }));
  timeline->play();
}

// With the board gone, the animators are dropped without their onComplete. An action that started
// without a field wrapper still counts as live.
void SwapblockMoveViewAction::completeTimeLine() {
  const bool live = !boardGone();
  for (const auto& animator : _animators)
    if (live) animator->onComplete();
  _animators.clear();
  if (!factory || !live) return;
  if (factory->swapblockLayer) factory->swapblockLayer->updateCells();
  if (factory->visibilityController) factory->visibilityController->globalValidate();
}

}  // namespace vantrel::game::timeline::actions::view
