/*
 * Moves the views of whole platforms along their routes. execute puts the board in its moving
 * state, has the layers copy their tables, then for each platform exchanges the items that stay
 * behind and makes one animator per cell, all driven by a single timeline from time 0. When that
 * timeline ends, completeTimeLine finishes the animators and restores the board, unless the board
 * has gone by then. Routes, layers and cells pass through scratch lists of the thread, for which
 * keepRoom can reserve room beforehand, so nothing in them may be relied on after another call.
 */
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

#include <algorithm>
#include <array>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/motion/MotionView.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "display/display/DisplayObjectContainer.h"

namespace vantrel::game::timeline::actions::view {

namespace {
#ifdef M3_PLATFORM_VIEW_CHECK
// The board view's visible state: every display object's place, turn,
// scale, alpha and visibility in tree order, then the poster table.
using ViewState = std::vector<double>;
// The number of children goes in before the children themselves, so a change in the tree's shape
// shows up as a difference too.
void collect(const lumen::display::DisplayObject& object, ViewState& out) {
  out.insert(out.end(), {object.x(), object.y(), object.rotation(), object.scaleX(), object.scaleY(), object.alpha(),
                         object.visible() ? 1.0 : 0.0});
  if (const auto* container = dynamic_cast<const lumen::display::DisplayObjectContainer*>(&object)) {
    out.push_back(container->numChildren());
    for (int i = 0; i < container->numChildren(); ++i)
      if (const lumen::display::DisplayObject* child = container->getChildAt(i)) collect(*child, out);
  }
}
ViewState viewState(graphics::FieldWrapper& board, ActionsFactory* factory) {
  ViewState out;
  // The board's tree, and the trees of the layers that hang elsewhere.
  auto topOf = [](lumen::display::DisplayObject* object) {
    while (object->parent()) object = object->parent();
    return object;
  };
  lumen::display::DisplayObject* top = topOf(&board);
  collect(*top, out);
  auto more = [&](lumen::display::DisplayObject* layer) {
    if (layer && topOf(layer) != top) collect(*layer, out);
  };
  for (graphics::layers::BaseCellLayer* layer : board.cellLayers())
    more(dynamic_cast<lumen::display::DisplayObject*>(layer));
  for (lumen::display::DisplayObject* layer : board.layerToMove()) more(layer);
  more(board._postersLayer);
  // Posters are compared by address: a cell counts as unchanged only while it holds the same
  // poster object.
  if (factory && factory->fieldTable && board._postersLayer)
    for (int y = 0; y < factory->fieldTable->height(); ++y)
      for (int x = 0; x < factory->fieldTable->width(); ++x)
        out.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(board._postersLayer->posterAt(x, y))));
  return out;
}
#endif

// An empty weak pointer stands for no factory or no board.
std::weak_ptr<foundation::Object> boardOf(ActionsFactory* factory) {
  if (!factory || !factory->fieldWrapper) return {};
  return factory->fieldWrapper->sharedFromThis<foundation::Object>();
}
}  // namespace

PlatformsMoveViewAction::PlatformsMoveViewAction(List moved) : _moved(std::move(moved)) {}

namespace {
// Scratch for the routes and layer lists read while the views are made.
thread_local PlatformsMoveViewAction::Route scratchRoute;
// fillMovedLayers clears this before filling it, so the layers of the last move may stay here
// until the next.
thread_local std::vector<graphics::layers::BaseCellLayer*> scratchLayers;
thread_local std::vector<game::GameCell*> scratchCells;
// Animator lists let go by earlier actions, kept for their room. The shared
// store knows when the thread's spares are gone: a move's tween may outlive
// them at exit.
struct AnimatorListsTag;
using SpareAnimatorLists =
    foundation::memory::SpareVectors<std::shared_ptr<graphics::wrapperAnimators::CellAnimator>, AnimatorListsTag>;
}  // namespace

namespace {
// This serves three ends: the room of each spare list, the number of animator blocks kept, and the
// least room execute reserves. It is no limit, as a move with more cells simply makes the list
// grow.
constexpr std::size_t ANIMATORS_ROOM = 64;
// A 9x9 board's cells, its cell layers, a route's steps, and the views
// alive at once.
constexpr std::size_t CELLS_ROOM = 81;
constexpr std::size_t LAYERS_ROOM = 32;
constexpr std::size_t ROUTE_ROOM = 16;
constexpr std::size_t MOVED_ROOM = 8;
constexpr std::size_t SPARE_LISTS = 4;
}  // namespace

// The scratch lists belong to the calling thread, so this has to run on the thread that will play
// the moves. Lists that already have the room are left as they are.
void PlatformsMoveViewAction::keepRoom() {
  if (scratchRoute.capacity() < ROUTE_ROOM) scratchRoute.reserve(ROUTE_ROOM);
  if (scratchLayers.capacity() < LAYERS_ROOM) scratchLayers.reserve(LAYERS_ROOM);
  if (scratchCells.capacity() < CELLS_ROOM) scratchCells.reserve(CELLS_ROOM);
  keptRoom::keepLists<SpareAnimatorLists>(SPARE_LISTS, ANIMATORS_ROOM);
  keptRoom::keepLists<SpareLists>(SPARE_LISTS, MOVED_ROOM);
  // The animators' blocks, one a moving cell.
  keptRoom::keepBlocks<graphics::wrapperAnimators::CellAnimator>(ANIMATORS_ROOM, nullptr, Route(), 0.f, nullptr, nullptr,
                                                                 std::vector<graphics::layers::BaseCellLayer*>(), nullptr);
  // The tween engine's table of the animators' properties, resolved for
  // their class once a process.
  static const bool resolved = [] {
    // The probe has no cell and an empty route; it is there only so that the table can look up
    // "progress", the property that moveTween animates.
    graphics::wrapperAnimators::CellAnimator probe(nullptr, Route(), 0.f, nullptr, nullptr, {}, nullptr);
    return tween::PropertyTable::find(&probe, "progress") != nullptr;
  }();
  (void)resolved;
}

// Both lists are handed to the spare stores rather than freed, and a later action's execute takes
// its animator list from there.
PlatformsMoveViewAction::~PlatformsMoveViewAction() {
  SpareAnimatorLists::give(_animators);
  SpareLists::give(_moved);
}

PlatformsMoveViewAction::Route PlatformsMoveViewAction::getMoveList(std::size_t index, const Platform& platform) {
  Route route;
  fillMoveList(route, index, platform);
  return route;
}

// The index is a cell's place in the platform's union, and the same index picks its position out
// of each step. For index 1 and two steps the route is previous[1], then the first step's [1],
// then the second's [1]: three points. A list too short for the index adds no point, so a route
// may be shorter or even empty.
void PlatformsMoveViewAction::fillMoveList(Route& route, std::size_t index, const Platform& platform) {
  route.clear();
  const auto& previous = platform.previousPositions();
  if (index < previous.size()) route.push_back(previous[index]);
  for (const auto& step : platform.moveCandidates())
    if (index < step.size()) route.push_back(step[index]);
}

// The longest route decides. With a getTempDistance of 4 and a speedTime of 250 the result is 2 *
// 250 / 1000 = 0.5 s. moveTween works out its tweens by the same formula from the animator's
// distance, so the two must be changed together, or the action's length no longer fits what is on
// screen.
float PlatformsMoveViewAction::calcDuration(const Platform& platform) {
  if (!platform.data()) return 0;
  double longest = 0;
  for (std::size_t i = 0; i < platform.union_().size(); ++i) {
    fillMoveList(scratchRoute, i, platform);
    longest = std::max(longest, std::sqrt(graphics::wrapperAnimators::CellAnimator::getTempDistance(scratchRoute)));
  }
  scratchRoute.clear();
  return static_cast<float>(longest * platform.data()->speedTime / 1000);
}

// The platforms move at the same time, so the longest counts and not the sum: 0.5 s and 0.8 s give
// 0.8 s. With no platforms the result is 0.
float PlatformsMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& platform : _moved)
    if (platform) longest = std::max(longest, calcDuration(*platform));
  return longest;
}

std::vector<graphics::layers::BaseCellLayer*> PlatformsMoveViewAction::movedLayers(
    const stonesComponents::PlatformData& data) const {
  std::vector<graphics::layers::BaseCellLayer*> out;
  fillMovedLayers(data, out);
  return out;
}

// Collects the layers that travel with a platform: the board's cell layers less those whose flag
// in the data is off, which stay where they are.
void PlatformsMoveViewAction::fillMovedLayers(const stonesComponents::PlatformData& data,
                                              std::vector<graphics::layers::BaseCellLayer*>& out) const {
  out.clear();
  if (!factory || !factory->fieldWrapper) return;
  // Compared as cell layers: each kind is one by its first base.
  std::array<const graphics::layers::BaseCellLayer*, 7> stay{};
  // Seven slots are the most the tests below can fill: two for drops, two for teleports, and one
  // each for rune exits, columns and climb ends. One more layer that can stay needs a larger
  // array.
  std::size_t n = 0;
  if (!data.moveDrop) {
    stay[n++] = factory->specialDropLayer;
    stay[n++] = factory->dropArrowLayer;
  }
  if (!data.moveTeleport && factory->teleportsLayer) {
    stay[n++] = factory->teleportsLayer->bottomLayer();
    stay[n++] = factory->teleportsLayer->topLayer();
  }
  if (!data.moveRuneOut) stay[n++] = factory->runeEscapeLayer;
  if (!data.moveColumn) stay[n++] = factory->columnLayer;
  if (!data.moveClimbEnd) stay[n++] = factory->climbOutLayer;
  const auto stayEnd = stay.begin() + static_cast<std::ptrdiff_t>(n);
  for (graphics::layers::BaseCellLayer* layer : factory->fieldWrapper->cellLayers())
    if (std::find(stay.begin(), stayEnd, layer) == stayEnd) out.push_back(layer);
}

// For items that stay on their spot while the cells move: each moved cell is paired with the cell
// now at its previous place, and the layers whose flag is off exchange what the two show. Cells
// and previous positions are matched by index, and the loop ends with the shorter list.
void PlatformsMoveViewAction::updateUnionView(const Platform& platform) {
  if (!factory || !factory->fieldTable || !platform.data()) return;
  const stonesComponents::PlatformData& data = *platform.data();
  const auto& cells = platform.union_();
  const auto& previous = platform.previousPositions();
  for (std::size_t i = 0; i < cells.size() && i < previous.size(); ++i) {
    GameCell* moving = cells[i];
    GameCell* resident = factory->fieldTable->getCell(previous[i]->x, previous[i]->y);
    // A cell still found at its previous place has not moved, so there is nothing to exchange.
    if (!moving || !resident || moving == resident) continue;
    if (!data.moveDrop) {
      if (factory->specialDropLayer) factory->specialDropLayer->swap(moving, resident);
      if (factory->dropArrowLayer) factory->dropArrowLayer->swap(moving, resident);
    }
    // This layer is updated by place instead: the spot that was left gets the exit flag and
    // direction of the cell that left it.
    if (!data.moveRuneOut && factory->runeEscapeLayer)
      factory->runeEscapeLayer->updateCellView(previous[i]->x, previous[i]->y, moving->isRuneEscape,
                                               moving->getDirection());
    if (!data.moveTeleport && factory->teleportsLayer) factory->teleportsLayer->swap(moving, resident);
    if (!data.moveClimbEnd && factory->climbOutLayer) factory->climbOutLayer->swap(moving, resident);
    // The test is the other way round here: columns are updated when they travel with the platform
    // and left alone when they stay.
    if (data.moveColumn && factory->columnLayer) factory->columnLayer->updateCells(moving, resident);
  }
}

// Redraws the rune exits at the places the platform left, and only when those exits stay behind.
// It comes after updateUnionView, which sets what these places show.
void PlatformsMoveViewAction::updateCellView(const Platform& platform) {
  if (!factory || !factory->fieldTable || !factory->runeEscapeLayer || !platform.data() ||
      platform.data()->moveRuneOut)
    return;
  for (const auto& position : platform.previousPositions())
    if (position)
      if (GameCell* cell = factory->fieldTable->getCell(position->x, position->y))
        factory->runeEscapeLayer->updateCellGraphics(cell);
}


void PlatformsMoveViewAction::moveTween(const Platform& platform) {
  // The action holds its timeline weakly, so this does nothing before execute has made one or
  // after it has gone.
  auto timeline = std::static_pointer_cast<tween::TweenTimeline>(_timeLine.lock());
  if (!timeline || !platform.data()) return;
  std::vector<graphics::layers::BaseCellLayer*>& layers = scratchLayers;
  fillMovedLayers(*platform.data(), layers);
  const double speed = platform.data()->speedTime / 1000.0;
  const auto& union_ = platform.union_();
  for (std::size_t i = 0; i < union_.size(); ++i) {
    // A missing cell is skipped but still uses up its index, which keeps the later cells matched
    // with their routes.
    if (!union_[i]) continue;
    fillMoveList(scratchRoute, i, platform);
    auto animator = foundation::memory::makeRecycled<graphics::wrapperAnimators::CellAnimator>(
        union_[i], scratchRoute, platform.inTheta, factory->cellsLayer, factory->stonesLayer, layers,
        factory->visibilityController);
    scratchRoute.clear();
    animator->holdStoneView();
    // Kept for completeTimeLine, which has to call onComplete on each animator.
    _animators.push_back(animator);
    auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
    vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
    timeline->insert(tween::Tween::to(animator, static_cast<float>(std::sqrt(animator->getDistance()) * speed), vars),
                     0);
  }
}

void PlatformsMoveViewAction::execute() {
  if (!factory || _moved.empty()) return;
  // The completion callback captures this pointer, which keeps the action and its animators alive
  // until the timeline is done with it. The action in turn holds the timeline only weakly, so the
  // two do not keep each other alive.
  auto self = sharedFromThis<PlatformsMoveViewAction>();
  _animators.clear();
  // Only a list without room of its own is exchanged for a spare one; an action run again uses the
  // list it has.
  if (_animators.capacity() == 0) {
    _animators = SpareAnimatorLists::take();
    // One animator per moving cell: room for a few big platforms at once.
    if (_animators.capacity() < ANIMATORS_ROOM) _animators.reserve(ANIMATORS_ROOM);
  }
  auto timeline = tween::TweenTimeline::create();
  _timeLine = timeline;
  _board = boardOf(factory);
  graphics::FieldWrapper* board = factory->fieldWrapper;
  _onBoard = board != nullptr;
  if (board) {
    // Read before hideGlow below, so that the end brings the glow back only if it was showing.
    _glowed = board->glowShowed();
    // The moving state: the frame's inside drawn at the back, the mask off
    // and the back shown, and no glow outlining a board in motion.
    if (board->_fieldBorder) board->_fieldBorder->drawAllInnerAtBack(true, false);
    board->toogleVisibilityOfHelpersLayers(false);
    board->updateClipArea(true);
    board->hideGlow();
  }
  // The layers whose items may stay behind keep a copy of their tables.
  if (factory->specialDropLayer) factory->specialDropLayer->duplicateCells();
  // All the copies are taken before the loop over the platforms, because updateUnionView starts
  // changing these layers there.
  if (factory->dropArrowLayer) factory->dropArrowLayer->duplicateCells();
  if (factory->climbOutLayer) factory->climbOutLayer->duplicateCells();
  if (factory->teleportsLayer) factory->teleportsLayer->duplicateCells();
  if (factory->columnLayer) factory->columnLayer->duplicateCells();
  if (factory->swapblockLayer) {
    graphics::layers::SwapblockLayer::MovedCells& cells = scratchCells;
    // The cells of all the platforms are gathered first, so the layer gets them in a single call.
    cells.clear();
    for (const auto& platform : _moved)
      if (platform)
        for (GameCell* cell : platform->union_()) cells.push_back(cell);
    factory->swapblockLayer->hideMovedCorners(cells);
    cells.clear();
  }
  // Each platform is finished before the next begins, so a later one works on layers that the
  // earlier ones have already changed. Within a platform, the items that stay are exchanged before
  // its animators are made.
  for (const auto& platform : _moved) {
    if (!platform || !platform->data()) continue;
    updateUnionView(*platform);
    moveTween(*platform);
    updateCellView(*platform);
  }
  // The tables are updated once, after the last platform, rather than once for each.
  if (factory->specialDropLayer) factory->specialDropLayer->updateTable();
  if (factory->teleportsLayer) factory->teleportsLayer->updateTable();
  if (factory->climbOutLayer) factory->climbOutLayer->updateTable();
  if (factory->dropArrowLayer) factory->dropArrowLayer->updateTable();
  timeline->eventCallback("onComplete", foundation::Callback<void()>::lambda([self] { self->completeTimeLine(); }));
  timeline->play();
  if (board) board->syncBlockersTables();
}

// Runs when the timeline completes and undoes the moving state that execute set: the border, the
// helper layers and the glow.
void PlatformsMoveViewAction::completeTimeLine() {
  // With the board gone the animators are dropped without their onComplete, and nothing on the
  // factory is touched.
  const bool live = !boardGone();
  for (const auto& animator : _animators)
    if (live) animator->onComplete();
  // Done in either case; the list keeps its room until the destructor gives it to the spare store.
  _animators.clear();
  if (!factory || !live) return;
  if (factory->swapblockLayer) factory->swapblockLayer->updateCells();
  if (factory->specialDropLayer) factory->specialDropLayer->updateTable();
  graphics::FieldWrapper* board = factory->fieldWrapper;
  graphics::FieldItemsVisibilityController* visibility = factory->visibilityController;
  // Taken before the helpers are shown again, since a validation run by that raises the count, and
  // the difference is how it is noticed below.
  const long visited = visibility ? visibility->visitedCells() : 0;
  if (board) {
    board->udateFieldView();
    if (board->_fieldBorder) board->_fieldBorder->drawAllInnerAtBack(false, false);
    board->toogleVisibilityOfHelpersLayers(true);
  }
  // The global pass is skipped only if all the conditions hold. A count that goes from 500 to 581,
  // with the whole board covered and no cameras, skips it; a count still at 500 runs it.
  if (visibility) {
    // Showing the helpers again validates the camera's section; on a board
    // without cameras nothing runs after it, so when that section was the
    // whole board the global pass would only repeat it.
    const bool repeat = board && visibility->visitedCells() != visited && visibility->lastCoveredBoard() &&
                        !board->withCameras();
#ifdef M3_PLATFORM_VIEW_CHECK
    // With the check built in, the pass that would be skipped is run after all, and the program
    // aborts if any value of the visible state differs.
    if (repeat) {
      const ViewState shown = viewState(*board, factory);
      visibility->globalValidate();
      const ViewState validated = viewState(*board, factory);
      if (shown != validated) {
        std::fprintf(stderr, "platform move view: skipping the global validation changes the view (%zu values)\n",
                     shown.size());
        std::abort();
      }
    }
#endif
    if (!repeat) visibility->globalValidate();
  }
  // Comes last, once the field view, the border and the helpers are back in their resting state.
  if (_glowed && board) board->showGlow();
}

}  // namespace vantrel::game::timeline::actions::view
