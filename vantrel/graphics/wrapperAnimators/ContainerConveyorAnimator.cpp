/*
 * Plays one belt's move on screen. initialise makes an animator for the belt cells that have a
 * stone and a path, progress hands the tween's value to those still busy, and complete puts the
 * views back, then releases the paths and redraws the cells. _animators owns the cell animators,
 * _busy points into it, and _stonesToUpdate keeps the moved stones alive until their paths are
 * released. The layer and field pointers must be set before initialise, and getTime gives 0 until
 * initialise has measured a path.
 */
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"

#include <utility>
#ifdef M3_BARE_BELT_CHECK
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#endif

#include "display/tween/PropertyTable.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::wrapperAnimators {

#ifdef M3_BARE_BELT_CHECK
namespace {
// The animators the bare cells were left without, made the long way and
// played beside the move: each must carry nothing, and be as long as its path.
using BareList = std::vector<std::shared_ptr<ConveyorAnimator>>;
std::map<const ContainerConveyorAnimator*, BareList>& bareChecked() {
  // Never destroyed: an animator may outlive the statics at exit.
  static auto* kept = new std::map<const ContainerConveyorAnimator*, BareList>;
  return *kept;
}

// The lengths are compared bit by bit, so even a rounding difference between the two ways of
// measuring stops the program.
void checkBare(const ConveyorAnimator& animator, double distance) {
  const double built = animator.getDistance();
  if (!animator.views().empty() || animator.wrapper() || std::memcmp(&built, &distance, sizeof built) != 0) {
    std::fprintf(stderr, "M3_BARE_BELT_CHECK: a bare belt cell's animator carries %zu views (wrapper %d), length %.17g, not %.17g\n",
                 animator.views().size(), animator.wrapper() != nullptr ? 1 : 0, built, distance);
    std::abort();
  }
}
}  // namespace
#endif

namespace {
// A belt's lists go round among belts only: each keeps the room of a whole
// belt, which shorter lists of other uses would not have.
struct BeltTag;
using SpareAnimators = foundation::memory::SpareVectors<std::shared_ptr<ConveyorAnimator>, BeltTag>;
using SpareBusy = foundation::memory::SpareVectors<ConveyorAnimator*, BeltTag>;
using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<game::GameStone>, BeltTag>;
// One list per thread: the drop layer reads it only during initialise.
thread_local std::vector<std::pair<game::GameCell*, game::GameCell*>> drops;
// A 9x9 board's cells, and the belts that move at once.
constexpr std::size_t BOARD_CELLS = 81;
constexpr std::size_t BELTS_AT_ONCE = 8;
}  // namespace

// The drops list is kept per thread, so its room is reserved only for the thread that calls this.
void ContainerConveyorAnimator::keepRoom() {
  game::keptRoom::keepLists<SpareAnimators>(BELTS_AT_ONCE, BOARD_CELLS);
  game::keptRoom::keepLists<SpareBusy>(BELTS_AT_ONCE, BOARD_CELLS);
  game::keptRoom::keepLists<SpareStones>(BELTS_AT_ONCE, BOARD_CELLS);
  if (drops.capacity() < BOARD_CELLS) drops.reserve(BOARD_CELLS);
  // Its layer name is made at the first call.
  (void)ConveyorAnimator::passageLayerOf(nullptr);
}

// The map of locked views is shared by this belt's cell animators. Passing the same map to several
// belts lets one belt see which views another has already cloned; without one, the belt makes its
// own.
ContainerConveyorAnimator::ContainerConveyorAnimator(std::shared_ptr<Conveyor> conveyor,
                                                     std::shared_ptr<ConveyorAnimator::LockedViews> clonedViews)
    : _clonedViews(clonedViews ? std::move(clonedViews)
                               : foundation::memory::makeRecycled<ConveyorAnimator::LockedViews>()),
      _conveyor(std::move(conveyor)),
      _animators(SpareAnimators::take()),
      _busy(SpareBusy::take()),
      _stonesToUpdate(SpareStones::take()) {}

ContainerConveyorAnimator::~ContainerConveyorAnimator() {
#ifdef M3_BARE_BELT_CHECK
  // A later animator may be made at the same address and would otherwise find this one's entry.
  bareChecked().erase(this);
#endif
  SpareAnimators::give(_animators);
  SpareBusy::give(_busy);
  SpareStones::give(_stonesToUpdate);
}

double ContainerConveyorAnimator::getTotalTime(const Conveyor& conveyor) {
  const auto& cells = conveyor.union_();
  // Only the first cell of the belt is asked, and without a stone there the move takes no time. A
  // path of 64 units gives 64 * 0.007 = 0.448 seconds.
  if (cells.empty() || !cells.front() || !cells.front()->getStone()) return 0;
  return ConveyorAnimator::getTempDistance(cells.front()->getStone()->conveurMove) * TIME;
}

double ContainerConveyorAnimator::getTime() const { return _measured ? _distance * TIME : 0; }


void ContainerConveyorAnimator::initialise() {
  if (!_conveyor || !field) return;
  // Gives the reference below something to bind to when there is no field wrapper.
  const std::vector<layers::BaseCellLayer*> none;
  const std::vector<layers::BaseCellLayer*>& layers = fieldWrapper ? fieldWrapper->conveyorLayers() : none;
  drops.clear();
  // Room for every cell of the belt at once, not a block per doubling.
  const std::size_t cells = _conveyor->union_().size();
  if (drops.capacity() < cells) drops.reserve(cells);
  if (_animators.capacity() < cells) _animators.reserve(cells);
  if (_busy.capacity() < cells) _busy.reserve(cells);
  if (_stonesToUpdate.capacity() < cells) _stonesToUpdate.reserve(cells);
  // Looked up once for the whole belt and handed to each cell's animator.
  lumen::display::DisplayObjectContainer* passage = ConveyorAnimator::passageLayerOf(stoneLayer);
  for (game::GameCell* cell : _conveyor->union_()) {
    if (!cell || !cell->getStone()) continue;
    const std::shared_ptr<game::GameStone> stone = cell->getStone();
    if (stone->conveurMove.empty() || !stone->conveurMove.front()) continue;
    const game::PathItem& first = *stone->conveurMove.front();
    // The model has already moved: the path's first item names the old cell, the stone's own
    // position the new one.
    game::GameCell* oldCell = field->getCell(first.posX, first.posY);
    game::GameCell* newCell = field->getCell(stone->posX(), stone->posY());
    // The view that starts on the old cell ends on the new one.
    if (cellsLayer && newCell)
      if (gfx::Cell* view = cellsLayer->getCell(first.posX, first.posY)) cellsLayer->setCellColor(view, newCell);
    // A cell is left bare only when three things hold: the flag is set, there are no conveyor
    // layers, and the stone has no wrapper. Any view to carry needs an animator.
    if (leaveBare && layers.empty() && !(stoneLayer && stoneLayer->getStoneWrapper(stone.get()))) {
      if (!_measured) {
        // With no animator to ask, the path is measured directly. Whichever kind of cell comes
        // first sets the tween's length, and later cells don't change it.
        _distance = Segments::distanceOf(stone->conveurMove, true);
        _measured = true;
      }
#ifdef M3_BARE_BELT_CHECK
      auto made = foundation::memory::makeRecycled<ConveyorAnimator>(
          _conveyor.get(), stone.get(), newCell, stoneLayer, cellsLayer, specialDropLayer, layers, _clonedViews, passage);
      checkBare(*made, Segments::distanceOf(stone->conveurMove, true));
      bareChecked()[this].push_back(made);
#endif
      // A bare stone still has a path to release and a cell to redraw in complete, and its drop
      // still changes cells.
      _stonesToUpdate.push_back(stone);
      if (oldCell && newCell) drops.emplace_back(oldCell, newCell);
      continue;
    }
    // Made before the wrapper is claimed below, because this constructor clears the wrapper's
    // current animator.
    auto animator = foundation::memory::makeRecycled<ConveyorAnimator>(
        _conveyor.get(), stone.get(), newCell, stoneLayer, cellsLayer, specialDropLayer, layers, _clonedViews, passage);
    if (!_measured) {
      _distance = animator->getDistance();
      _measured = true;
    }
    // The belt moves the stone view now: nothing else puts it on its cell
    // meanwhile.
    if (StoneWrapper* wrapper = animator->wrapper())
      wrapper->currentAnimator(sharedFromThis<ContainerConveyorAnimator>());
    _animators.push_back(animator);
    // Idle animators stay in _animators, so complete still reaches them; they are only spared the
    // work at each frame.
    if (!animator->idle()) _busy.push_back(animator.get());
    _stonesToUpdate.push_back(stone);
    if (oldCell && newCell) drops.emplace_back(oldCell, newCell);
  }
  // Done after the loop, because the cell animators find their views by the old positions. The
  // pairs are passed together, so the layer gets the whole belt's exchange at once.
  if (specialDropLayer && _conveyor->data() && _conveyor->data()->moveDrop) specialDropLayer->swapCells(drops);
  drops.clear();
}

void ContainerConveyorAnimator::progress(double value) {
  _progress = value;
  processAnimations();
}

void ContainerConveyorAnimator::processAnimations() {
  // An idle animator stays idle (it records its views once): at every frame
  // only the ones carrying something are asked, and one found idle is let go.
  std::size_t kept = 0;
  for (ConveyorAnimator* animator : _busy) {
    if (animator->idle()) continue;
    animator->updateProgress(_progress);
    // Packs the list in place: kept never runs ahead of the animator being read. With B idle, A,
    // B, C becomes A, C in the same order.
    _busy[kept++] = animator;
  }
  _busy.resize(kept);
#ifdef M3_BARE_BELT_CHECK
  const auto found = bareChecked().find(this);
  if (found != bareChecked().end())
    for (const auto& animator : found->second) {
      animator->updateProgress(_progress);
      checkBare(*animator, animator->getDistance());
    }
#endif
}

void ContainerConveyorAnimator::complete() {
  // A second call could release paths that the stones have been given for a later move.
  if (_completed) return;
  _completed = true;
  // This comes before the paths are released: an open passage points at one of their items, and
  // onComplete closes it.
  for (const auto& animator : _animators) {
    animator->onComplete();
    if (StoneWrapper* wrapper = animator->wrapper()) wrapper->releaseAnimator(this);
  }
#ifdef M3_BARE_BELT_CHECK
  const auto found = bareChecked().find(this);
  if (found != bareChecked().end())
    for (const auto& animator : found->second) {
      animator->onComplete();
      checkBare(*animator, animator->getDistance());
    }
#endif
  // The old cell is known only from the path's first item, so mirrors are carried over before the
  // next loop clears the paths.
  if (cellsLayer && field)
    for (const auto& stone : _stonesToUpdate) {
      if (stone->conveurMove.empty() || !stone->conveurMove.front()) continue;
      const game::PathItem& first = *stone->conveurMove.front();
      game::GameCell* now = field->getCell(stone->posX(), stone->posY());
      if (!now || !now->isMirror()) continue;
      gfx::Cell* to = cellsLayer->getCell(stone->posX(), stone->posY());
      gfx::Cell* from = cellsLayer->getCell(first.posX, first.posY);
      if (to && from) to->copyMirror(from->getMirror());
    }
  for (const auto& stone : _stonesToUpdate) {
    game::PathItemPool::releasePathItems(stone->conveurMove);
    // The released items are the pool's again, so the stone must not keep pointing at them.
    stone->conveurMove.clear();
    if (fieldWrapper && field)
      if (game::GameCell* cell = field->getCell(stone->posX(), stone->posY())) fieldWrapper->updateCell(cell);
  }
}

// The tween sets progress by this name, and each set moves the whole belt through
// processAnimations.
TWEEN_PROPERTIES(ContainerConveyorAnimator)
    .prop("progress", [](ContainerConveyorAnimator& a) { return static_cast<float>(a.progress()); },
          [](ContainerConveyorAnimator& a, float v) { a.progress(v); });

}  // namespace vantrel::graphics::wrapperAnimators
