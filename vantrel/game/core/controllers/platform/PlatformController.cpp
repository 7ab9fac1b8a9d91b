/*
 * Moves groups of board cells when a game cycle ends, from planning their steps to putting the
 * cells' data in order afterwards. setupSource builds the platforms from the board's cell records,
 * and explosions and the cycle start can arm a run through the activation checkers.
 * internalExecuteCycleEndMechanic then works in a fixed order: plan step lists, drop steps that
 * collide, snapshot the places involved, move the cells, and write back the data that belongs to a
 * place and not to the cell. The phases share state in each platform's list of planned steps and
 * in the controller's kept lists, so none can be run alone or out of turn.
 */
#include "vantrel/game/core/controllers/platform/PlatformController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "foundation/memory/SpareVectors.h"
#include "foundation/Cc.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/core/controllers/CellRecordSetup.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/activation/ActivityActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/PeriodicalActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/PlatformTypeActivation.h"
#include "vantrel/game/core/controllers/platform/activation/TrigerActivationChecker.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/PLATFORM_CELLS.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/PlatformsMoveAction.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/misc/sort/PlatformsSorter.h"

namespace vantrel::game::core::controllers::platform {

using activation::PlatformTypeActivation;
using activation::TypeMove;
using selector::SelectType;

namespace {

constexpr double PI = 3.14159265358979323846;

std::string at(int x, int y) { return positionText(x, y); }

// A cell without climb data counts as having neither type, so callers need no null test of their
// own.
bool hasClimb(const GameCell& cell, int type) { return cell.climb && cell.climb->type == type; }

// Halves go up towards positive infinity: 0.5 gives 1, -0.5 gives 0 and -1.5 gives -1, where
// std::round would give -1 and -2 for the last two.
int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

// Being listed here is what makes a move type a turn: buildPlatform and getMoveCandidates both
// test for the key. The value is the sign of the angle.
const std::map<int, int>& PlatformController::ROTATIONS() {
  static const std::map<int, int> rotations{{TypeMove::CLOCKWISE, 1}, {TypeMove::ANTICLOCKWISE, -1}};
  return rotations;
}

// The move's kept lists go on to the next board's controller with their room.
namespace {
// The tags are declared and never defined, as they only tell types apart. SpareCells and
// SpareBoardCells both hold shared cell pointers and would be one and the same type without them,
// mixing board-sized lists with short ones.
struct KeptTag;
using SpareCells = foundation::memory::SpareVectors<std::shared_ptr<GameCell>, KeptTag>;
using SpareIndexes = foundation::memory::SpareVectors<std::size_t, KeptTag>;
using SparePairs = foundation::memory::SpareVectors<std::pair<int, int>, KeptTag>;
using SparePlatforms = foundation::memory::SpareVectors<PlatformController::PlatformPtr, KeptTag>;
using SpareCellPointers = foundation::memory::SpareVectors<GameCell*, KeptTag>;
// One place per board cell: longer than the moving cells' lists.
struct BoardTag;
using SpareBoardCells = foundation::memory::SpareVectors<std::shared_ptr<GameCell>, BoardTag>;
}  // namespace

// Each kept list starts as a spare one, and the destructor gives it back to the same store, so a
// list added here needs its matching give there. One checker is made for each of the three
// activation kinds that invalidReason lets through.
PlatformController::PlatformController()
    : _stepCells(SpareCellPointers::take()),
      _nextCells(SpareCellPointers::take()),
      _moved(SparePlatforms::take()),
      _clones(SpareBoardCells::take()),
      _cloned(SpareIndexes::take()),
      _held(SpareCells::take()),
      _taken(SparePairs::take()),
      _compared(SparePlatforms::take()) {
  _checkers[PlatformTypeActivation::PERIODICAL] = std::make_shared<activation::PeriodicalActivationChecker>();
  _checkers[PlatformTypeActivation::TRIGER] = std::make_shared<activation::TrigerActivationChecker>();
  _checkers[PlatformTypeActivation::ACTIVITY] = std::make_shared<activation::ActivityActivationChecker>();
}

PlatformController::~PlatformController() {
  SpareCellPointers::give(_stepCells);
  SpareCellPointers::give(_nextCells);
  SparePlatforms::give(_moved);
  SparePlatforms::give(_compared);
  SpareBoardCells::give(_clones);
  SpareIndexes::give(_cloned);
  SpareCells::give(_held);
  SparePairs::give(_taken);
}

// The checkers are made with make_shared in the constructor and not by the injector, so their own
// dependencies have to be filled in here. Without an injector they stay as they were made.
void PlatformController::initialise() {
  if (!_injector) return;
  for (auto& [kind, checker] : _checkers) _injector->injectInto(checker);
}

void PlatformController::destroy() {
  // The trigger checker listens on the level's dispatcher, which outlives us.
  if (auto* trigger = dynamic_cast<activation::TrigerActivationChecker*>(getChecker(PlatformTypeActivation::TRIGER)))
    trigger->destroy();
}

// Gives null for a kind without a checker. Some callers use the result untested: they rely on
// invalidReason refusing such kinds before a platform is built.
activation::BasePlatformActivationChecker* PlatformController::getChecker(int kind) const {
  auto found = _checkers.find(kind);
  return found == _checkers.end() ? nullptr : found->second.get();
}

// Counts the turns of a back-and-forth walk. For length 4, indexes 0 to 3 give 0, 4 to 6 give 1
// and 7 to 9 give 2, since each later leg adds length - 1 new positions. The test for a length
// below 2 also keeps the division from being by zero.
int PlatformController::getRow(int index, int length) {
  if (index < length || length < 2) return 0;
  return (index - length) / (length - 1) + 1;
}

// Turns an ever-growing step index into a path position according to the move type. Null means
// there is no such position: the path is empty, the index is negative, or a one-way walk has
// passed its end. getMoveCandidates takes that null as the end of the plan.
PlatformController::PositionPtr PlatformController::getNextPosition(const Platform& platform, int index) {
  const PositionList& path = platform.path();
  const int length = static_cast<int>(path.size());
  if (length == 0 || index < 0) return nullptr;
  const int type = platform.data()->typeMove;
  switch (type) {
    case TypeMove::FORWARD_BACKWARD: {
      if (index < length) return path[static_cast<std::size_t>(index)];
      const int a = length - 1;
      // A walk of one position has nowhere to turn; such paths are refused at set-up.
      if (a == 0) return path[0];
      // r is the number of the leg after the first and t the place on it, from 1 to a. With four
      // positions, a is 3: index 4 gives r 0 and t 1, so path[2]; index 6 gives path[0]; index 7
      // gives r 1 and t 1, so path[1]. The end positions are thus not repeated at a turn.
      const int r = (index - length) / a;
      const int t = index - (r + 1) * a;
      return path[static_cast<std::size_t>(r % 2 == 0 ? a - t : t)];
    }
    case TypeMove::ROUND:
      return path[static_cast<std::size_t>(index % length)];
    case TypeMove::CLOCKWISE:
    // A turning platform keeps its pivot, so its position is the same for every index;
    // getMoveCandidates plans turns without looking at positions.
    case TypeMove::ANTICLOCKWISE:
      return path[0];
    default:
      return index < length ? path[static_cast<std::size_t>(index)] : nullptr;
  }
}

// Returns the reason a record can't become a platform, or an empty string if it can. buildPlatform
// uses union positions without testing for null or for the board's edge, so those tests must stay
// here.
std::string PlatformController::invalidReason(GameCell& cell, const stonesComponents::PlatformData& data) const {
  const int kind = data.typeActivation;
  if (kind < PlatformTypeActivation::PERIODICAL || kind > PlatformTypeActivation::ACTIVITY)
    return "activation kind " + std::to_string(kind) + " is not 1, 2 or 3";
  if (data.typeMove == TypeMove::FORWARD_BACKWARD && data.path.empty())
    return "it goes back and forth on a path of one position";
  // The set starts with the platform's own cell, so a union that lists that cell again is refused
  // as a duplicate too.
  std::set<std::pair<int, int>> seen{{cell.posX(), cell.posY()}};
  for (const auto& position : data.union_) {
    if (!position) return "a union position is missing";
    if (!_fieldTable->getCell(position->x, position->y))
      return "union position " + at(position->x, position->y) + " is off the board";
    if (!seen.emplace(position->x, position->y).second)
      return "union position " + at(position->x, position->y) + " is listed twice";
  }
  for (const auto& position : data.path)
    if (!position) return "a path position is missing";
  // A cell may belong to one platform only: fundPlatform returns the first owner it finds, and
  // moveCells would move a shared cell twice. The comparison is with the platforms already in
  // _platforms, so between two records claiming one place, the one built earlier keeps it.
  for (const auto& [x, y] : seen)
    for (const auto& other : _platforms)
      for (GameCell* taken : other->union_())
        if (taken->posX() == x && taken->posY() == y)
          return "position " + at(x, y) + " belongs to platform " + std::to_string(other->data()->id);
  return {};
}

// Starts over from the board: the old platforms go first, and the flags stay false if the field or
// its table is missing. The rest sizes the lists a run uses, which changes no result but spares
// allocations during play.
void PlatformController::setupSource() {
  _platforms.clear();
  _hitsCount = false;
  _canExecute = false;
  if (!_field || !_fieldTable) return;
  selector::cells::PLATFORM_CELLS condition;
  setUpCellRecords(
      *_fieldTable, condition, &GameCell::platformData, CHANNEL, "platform",
      [this](GameCell& cell, const stonesComponents::PlatformData& data) { return invalidReason(cell, data); },
      [this](GameCell* cell, const std::shared_ptr<stonesComponents::PlatformData>& data) {
        buildPlatform(cell, data);
      });
  vantrel::misc::sort::PlatformsSorter<Platform> sorter;
  // The order matters beyond this point. blockCoincidingTargets lets the earlier platform keep a
  // contested landing place, while fillComparedPlatforms walks the list from its end.
  vantrel::misc::ArrayUtils::sortArray(_platforms, sorter);
  _canExecute = !_platforms.empty();
  // The lists a run fills, given their room with the board.
  std::size_t cells = 0;
  // Step lists hold one platform's cells at a time, so they need the widest union and not the sum.
  // Platforms of 3 and 5 cells give widest 5 and cells 8.
  std::size_t widest = 0;
  for (const auto& platform : _platforms) {
    cells += platform->union_().size();
    widest = std::max(widest, platform->union_().size());
  }
  _moved.reserve(_platforms.size());
  _compared.reserve(_platforms.size());
  _held.reserve(cells);
  _stepCells.reserve(widest);
  _nextCells.reserve(widest);
  // Where the moving cells stand and where they land.
  _taken.reserve(cells * 2);
  _cloned.reserve(cells * 2);
  // A platform holds its earlier positions and its planned steps, each in a
  // spare list as wide as the widest union.
  if (!_platforms.empty()) Platform::keepSpareLists(4 * _platforms.size() + 2, widest);
  // A run clones every place it reads back and leaves a hole where a cell
  // went, each cell recording where it stood: blocks for them wait from now.
  if (cells > 0) {
    // The holes stay on the board while the platforms move on: a board's
    // places more.
    const auto board = static_cast<std::size_t>(_fieldTable->width() * _fieldTable->height());
    // With 8 moving cells on a board of 9 by 9 this asks for 8 * 3 + 81 = 105 cell blocks.
    keptRoom::keepBlocks<GameCell>(cells * 3 + board, 0, 0);
    keptRoom::keepBlocks<data::Position>(cells, 0, 0);
    // The clone table over the board, and the moved platforms' list the
    // timeline's action takes.
    _clones.reserve(board);
    keptRoom::giveListsRoom<timeline::actions::view::PlatformsMoveViewAction::SpareLists>(
        4, std::max<std::size_t>(_platforms.size(), 8));
  }
}

void PlatformController::buildPlatform(GameCell* cell, const std::shared_ptr<stonesComponents::PlatformData>& data) {
  auto platform = std::make_shared<Platform>(cell, data);
  for (const auto& position : data->union_) {
    GameCell* member = _fieldTable->getCell(position->x, position->y);
    // A union place may have been a hole in the layout. Clearing isNull makes it a real cell,
    // which ordinary cells and other platforms' turns then find occupied.
    member->platformUnion = true;
    member->isNull = false;
    platform->addUnion(member);
  }
  auto rotation = ROTATIONS().find(data->typeMove);
  // Other move types keep an angle of 0, which moveCells takes as nothing to turn. At speed 1 the
  // angle is about 1.5708, a quarter turn, negative for the anticlockwise type.
  if (rotation != ROTATIONS().end())
    platform->inTheta = static_cast<float>(PI * 0.5 * data->speed * rotation->second);
  _platforms.push_back(platform);
  if (auto* checker = getChecker(data->typeActivation)) checker->addPlatforms(platform.get());
  if (data->typeActivation == PlatformTypeActivation::ACTIVITY || data->typeActivation == PlatformTypeActivation::TRIGER)
    _hitsCount = true;
}

// Lets an explosion arm the cycle end. Only the activity checker is handed the explosion; the
// trigger checker is merely asked, as it hears of its events by itself.
void PlatformController::update(Explosion& explosion) {
  if (!takesHits()) return;
  // Every explosion comes here. Without a platform that goes on hits or
  // triggers the checkers below hold nothing: they count no hit and none is
  // ever activated, so nothing arms.
#ifndef M3_PLATFORM_CHECK
  if (!_hitsCount) return;
#endif
  auto* activity = getChecker(PlatformTypeActivation::ACTIVITY);
  auto* trigger = getChecker(PlatformTypeActivation::TRIGER);
  activity->updateExplosion(&explosion);
#ifdef M3_PLATFORM_CHECK
  // The check build takes the long way on such boards too and stops if it
  // would have armed.
  if (!_hitsCount && (activity->isAnyActivated() || trigger->isAnyActivated())) {
    std::fputs("PlatformController: an explosion activated a board without hit or trigger platforms\n", stderr);
    std::abort();
  }
#endif
  // _executeCycleEnd works as a latch: once set, later explosions add no second deactivation of
  // the field until executeCycleStartMechanic clears it.
  if (!_executeCycleEnd && (activity->isAnyActivated() || trigger->isAnyActivated())) {
    _executeCycleEnd = true;
    if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>(PLATFORM), 0);
  }
}

// Clears the latch and arms the cycle end again if a periodical platform is due. Platforms wholly
// outside the active area are reported to their checker as moved and can't arm it.
void PlatformController::executeCycleStartMechanic() {
  _executeCycleEnd = false;
  for (const auto& platform : _platforms) {
    platform->reset();
    if (outActiveArea(*platform)) {
      getChecker(platform->data()->typeActivation)->moved(platform.get());
    } else if (platform->data()->typeActivation == PlatformTypeActivation::PERIODICAL && availableMove(*platform)) {
      _executeCycleEnd = true;
      if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>(PLATFORM), 0);
      // One platform that is due is enough to arm the run. Those after it are not reset or
      // reported here, but the cycle end goes through the whole list again.
      break;
    }
  }
}

// Tells the checker that all periodical platforms have moved, whether or not they are in view.
// Platforms of the other kinds are left alone.
void PlatformController::cameraWasChanged() {
  if (!_canExecute) return;
  auto* periodical = getChecker(PlatformTypeActivation::PERIODICAL);
  for (const auto& platform : _platforms)
    if (platform->data()->typeActivation == PlatformTypeActivation::PERIODICAL) periodical->moved(platform.get());
}

// True only if no cell of the platform would be on the board and in the active field at its path
// position; one such cell is enough to keep it in play. With the platform's own cell at (2,3) and
// the position at (3,3), all cells are tested one column further on. Without a position they are
// tested where they stand. A platform that ignores the area is never outside it.
bool PlatformController::outActiveArea(Platform& platform) const {
  if (platform.data()->ignoreArea) return false;
  int dx = 0;
  int dy = 0;
  if (PositionPtr next = getNextPosition(platform, platform.currentIndex())) {
    dx = next->x - platform.cell()->posX();
    dy = next->y - platform.cell()->posY();
  }
  for (GameCell* cell : platform.union_()) {
    const int x = cell->posX() + dx;
    const int y = cell->posY() + dy;
    if (_fieldTable->getCell(x, y) && _field->checkStoneInActiveField(x, y, SelectType::ACTIVE_FIELD)) return false;
  }
  return true;
}

bool PlatformController::availableMove(Platform& platform) {
  auto* checker = getChecker(platform.data()->typeActivation);
  return checker && checker->check(&platform);
}

int PlatformController::stepsMove(Platform& platform) {
  auto* checker = getChecker(platform.data()->typeActivation);
  return checker ? checker->steps(&platform) : 0;
}

// The run itself. It returns NONE if no platform moved in the end, even when steps had been
// planned, and BREAK otherwise. _lastEndNamed tells whether the touched places are fully known:
// true when nothing moved or when nameMovedPlaces reported them all, false when mirroring may have
// written elsewhere.
std::string PlatformController::internalExecuteCycleEndMechanic() {
  // Until the run is through, it may have written anywhere.
  _lastEndNamed = false;
  _moved.clear();
  bool planned = false;
  for (const auto& platform : _platforms) {
    platform->reset();
    if (outActiveArea(*platform)) {
      getChecker(platform->data()->typeActivation)->moved(platform.get());
      continue;
    }
    if (!availableMove(*platform)) continue;
    const int n = platform->data()->speed * stepsMove(*platform);
    const int index = platform->currentIndex();
    // Nothing moves while planning, so each list holds the landing places as seen from the unmoved
    // board and not from the step before. The first step that can't be made ends the plan, and the
    // steps before it stay.
    for (int i = 0; i < n; ++i) {
      auto candidates = getMoveCandidates(*platform, getNextPosition(*platform, index + i),
                                          getNextPosition(*platform, index + i + 1));
      if (!candidates) break;
      platform->addMoveCandidates(std::move(*candidates));
      planned = true;
    }
  }
  // This pass can drop a platform's whole plan, which leaves it standing. The next one needs that
  // outcome, since standing cells block others.
  compareMoveCandiadates();
  blockCoincidingTargets();
  // The board has not changed since the run began: the snapshot taken now is
  // the one of the run's start.
  if (planned) updateClones();
  // The stones' new places are mirrored as they move.
  const bool mirrored = _mirrorController && _mirrorController->canExecute();
  moveCells();
  if (_moved.empty()) {
    _lastEndNamed = true;
    return NONE;
  }
  // All platforms must have landed by now, because the owner of a place is looked up by the cells'
  // present positions. The controllers below are set up again after this, when the cells carry
  // their final data.
  updateCellsByClones();
  if (_motionController) _motionController->reset();
  if (_mirrorController) _mirrorController->setupSource();
  if (_climbController) _climbController->setupSource();
  // The motion stones' reset and the climbers' map write no place.
  _lastEndNamed = !mirrored && nameMovedPlaces();
  if (_stoneFallController) {
    _stoneFallController->buildTeleportsDirections();
    _stoneFallController->findSpawnPoint();
  }
  if (_gameTimeline) {
    // The action gets a list of its own, since _moved stays with the controller and is cleared at
    // the next run. Both share the platforms themselves.
    timeline::actions::PlatformsMoveAction::List moved = timeline::actions::view::PlatformsMoveViewAction::SpareLists::take();
    moved.assign(_moved.begin(), _moved.end());
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::PlatformsMoveAction>(std::move(moved)), 0);
  }
  return BREAK;
}

// Gives the landing place of each union cell, in union order, or nothing if the step can't be made
// as a whole. One blocked cell refuses the step for all. Two equal path positions also end the
// plan.
std::optional<PlatformController::PositionList> PlatformController::getMoveCandidates(Platform& platform,
                                                                                     const PositionPtr& current,
                                                                                     const PositionPtr& next) {
  if (ROTATIONS().count(platform.data()->typeMove)) return getRoteteCadidates(platform);
  if (!current || !next || (current->x == next->x && current->y == next->y)) return std::nullopt;
  // The current position cancels out, so the offset is the next position minus the place of the
  // platform's cell. With the cell at (2,3) and next at (4,3) it is (2,0), even if that is the
  // second planned step.
  const int dx = current->x - platform.cell()->posX() + next->x - current->x;
  const int dy = current->y - platform.cell()->posY() + next->y - current->y;
  PositionList targets = platform.spareList();
  targets.reserve(platform.union_().size());
  for (GameCell* cell : platform.union_()) {
    const int x = cell->posX() + dx;
    const int y = cell->posY() + dy;
    if (!availabeleNextCell(_fieldTable->getCell(x, y), platform.data()->ignoreArea)) {
      platform.keepList(std::move(targets));
      return std::nullopt;
    }
    targets.push_back(foundation::memory::makeRecycled<data::Position>(x, y));
  }
  return targets;
}

// Turns each cell about the platform's own cell. With the pivot at (4,4), an angle of 1.5708 takes
// (5,4) to (4,5). Targets must be holes or cells of the same union, so unlike a straight move a
// turn can't enter another platform's cells, and the active area is not asked about.
std::optional<PlatformController::PositionList> PlatformController::getRoteteCadidates(Platform& platform) {
  const double c = std::cos(platform.inTheta);
  const double s = std::sin(platform.inTheta);
  const int px = platform.cell()->posX();
  const int py = platform.cell()->posY();
  const auto& union_ = platform.union_();
  PositionList targets = platform.spareList();
  targets.reserve(union_.size());
  for (std::size_t k = 0; k < union_.size(); ++k) {
    // Each step turns the cells from where the step before left them.
    int x = union_[k]->posX();
    int y = union_[k]->posY();
    if (!platform.moveCandidates().empty()) {
      // Place k in every step list belongs to union cell k. Code that fills these lists must keep
      // that order, as moveCells pairs targets with cells by index.
      x = platform.moveCandidates().back()[k]->x;
      y = platform.moveCandidates().back()[k]->y;
    }
    const int dx = x - px;
    const int dy = y - py;
    // Rounding is needed because the sine and cosine of a quarter turn are not exactly 0 and 1: a
    // result just under 1 would be cut to 0 and put the cell on the wrong place.
    const int tx = px + roundHalfUp(c * dx - s * dy);
    const int ty = py + roundHalfUp(s * dx + c * dy);
    GameCell* there = _fieldTable->getCell(tx, ty);
    const bool own = there && std::find(union_.begin(), union_.end(), there) != union_.end();
    if (!there || (!there->isNull && !own)) {
      Cc::logch(CHANNEL, "[WARN] platform " + std::to_string(platform.data()->id) + " does not turn: " + at(tx, ty) +
                             (there ? " holds a cell of the board" : " is off the board"));
      platform.keepList(std::move(targets));
      return std::nullopt;
    }
    targets.push_back(foundation::memory::makeRecycled<data::Position>(tx, ty));
  }
  return targets;
}

// Holes and cells of any platform are allowed, ordinary cells are not. A platform's cell passes
// because it may move away in the same run; whether it really does is settled by
// compareMoveCandiadates and blockCoincidingTargets.
bool PlatformController::availabeleNextCell(GameCell* cell, bool ignoreArea) const {
  if (!cell) return false;
  if (!cell->isNull && !cell->platformOrUnion()) return false;
  return ignoreArea || _field->checkStoneInActiveField(cell->posX(), cell->posY(), SelectType::ACTIVE_FIELD);
}

// Reports each place a platform left and each place it now stands on. False means the list of
// touched places would be incomplete or there is no one to tell, and the caller must then assume
// any place may have changed.
bool PlatformController::nameMovedPlaces() const {
  // Mirrors copy the moved stones elsewhere.
  if (!_stoneFallController || (_mirrorController && _mirrorController->canExecute())) return false;
  // A moved cell and its stone went to the union's place, a hole or another
  // platform's cell took the one it left; the cells' data was set at both.
  for (const auto& platform : _moved) {
    for (const auto& position : platform->previousPositions())
      _stoneFallController->placeTouched(position->x, position->y);
    for (GameCell* cell : platform->union_()) _stoneFallController->placeTouched(cell->posX(), cell->posY());
  }
  return true;
}

PlatformController::PlatformList PlatformController::getComparedPlatforms() const {
  PlatformList compared;
  fillComparedPlatforms(compared);
  return compared;
}

// Keeps the platforms that have the collision flag and at least one planned step, last in
// _platforms first. The others take no turns in the step simulation, though their cells still
// block there.
void PlatformController::fillComparedPlatforms(PlatformList& compared) const {
  compared.clear();
  for (auto it = _platforms.rbegin(); it != _platforms.rend(); ++it)
    if ((*it)->data()->collision && !(*it)->moveCandidates().empty()) compared.push_back(*it);
}

std::optional<PlatformController::CellList> PlatformController::getCells(Platform& platform,
                                                                        const std::optional<CellList>& fallback) const {
  const int index = platform.movedCount;
  const auto& candidates = platform.moveCandidates();
  if (index < 0 || index >= static_cast<int>(candidates.size())) return fallback;
  CellList cells;
  for (const auto& position : candidates[static_cast<std::size_t>(index)])
    cells.push_back(_fieldTable->getCell(position->x, position->y));
  return cells;
}

bool PlatformController::remakesStepLists() {
#ifdef M3_PLATFORM_CHECK
  return true;
#else
  return false;
#endif
}

// movedCount is the index of the step taken last, and -1 means the start. When there is no such
// step the list is left untouched and false is returned, so the caller has to fill it or not read
// it.
bool PlatformController::cellsInto(const Platform& platform, CellList& into) const {
  const int index = platform.movedCount;
  const auto& candidates = platform.moveCandidates();
  if (index < 0 || index >= static_cast<int>(candidates.size())) return false;
  into.clear();
  for (const auto& position : candidates[static_cast<std::size_t>(index)])
    into.push_back(_fieldTable->getCell(position->x, position->y));
  return true;
}

// Cells the platform already stands on don't count as a collision. Going from {A, B} to {B, C},
// only C is looked up; B is in tempFilled because of this platform itself.
bool PlatformController::newCellsCollide(const CellList& next, const CellList& current) const {
  for (GameCell* cell : next)
    if (std::find(current.begin(), current.end(), cell) == current.end() && tempFilled.count(cell)) return true;
  return false;
}

PlatformController::CellList PlatformController::diffCells(const CellList& next, const CellList& current) const {
  CellList out;
  for (GameCell* cell : next)
    if (std::find(current.begin(), current.end(), cell) == current.end()) out.push_back(cell);
  return out;
}

bool PlatformController::collidePlatforms(const CellList& cells) const {
  for (GameCell* cell : cells)
    if (tempFilled.count(cell)) return true;
  return false;
}

void PlatformController::addCells(const CellList& cells) {
  for (GameCell* cell : cells) tempFilled.insert(cell);
}

void PlatformController::removeCells(const CellList& cells) {
  for (GameCell* cell : cells) tempFilled.erase(cell);
}

// Plays the planned steps through without touching the board. tempFilled holds the occupied cells,
// at first those of all platforms, and the compared platforms take turns of one step each. A
// blocked platform waits and tries again on its next turn, so another can clear the way. Each turn
// takes a step, counts a blocked attempt or removes a platform, which is what ends the loop.
void PlatformController::compareMoveCandiadates() {
  tempFilled.clear();
  PlatformList& compared = _compared;
  fillComparedPlatforms(compared);
  for (const auto& platform : _platforms) {
    platform->movedCount = -1;
    addCells(platform->union_());
  }
  std::size_t i = 0;
  while (!compared.empty()) {
    if (i >= compared.size()) i = 0;
    Platform& p = *compared[i];
    CellList& cells = _stepCells;
    // Before its first step movedCount is -1 and no step list applies, so the platform occupies
    // its union.
    if (!cellsInto(p, cells)) cells.assign(p.union_().begin(), p.union_().end());
    p.movedCount += 1;
    CellList& next = _nextCells;
    const bool hasNext = cellsInto(p, next);
#ifdef M3_PLATFORM_CHECK
    {
      // The step's lists made anew, as the virtual calls make them.
      p.movedCount -= 1;
      const CellList made = *getCells(p, p.union_());
      p.movedCount += 1;
      const std::optional<CellList> madeNext = getCells(p, std::nullopt);
      const bool same = made == cells && madeNext.has_value() == hasNext &&
                        (!hasNext || (*madeNext == next && collidePlatforms(diffCells(*madeNext, made)) ==
                                                               newCellsCollide(next, cells)));
      if (!same) {
        std::fputs("PlatformController: a kept step list differs from the one made anew\n", stderr);
        std::abort();
      }
    }
#endif
    if (!hasNext) {
      // It has reached its last step and leaves the round, while its cells stay in tempFilled as
      // obstacles. i is not raised, as the next platform has slid into this slot.
      compared.erase(compared.begin() + static_cast<long>(i));
    } else if (newCellsCollide(next, cells)) {
      p.collision += 1;
      // Takes back the step counted above, so that the same step is tried on the next turn.
      p.movedCount -= 1;
      if (p.collision > MAX_COLLISIONS) {
        // A trial board's log is muted: its line is not even made. The words
        // go as values, each short enough to need no heap: the line reads the
        // same, as every log joins values with one blank.
        if (!Cc::muted())
          Cc::logch(CHANNEL, "platform", p.data()->id, "gives up after", p.collision, "blocked", "attempts");
        // Giving up frees the cells reached in the simulation and fills the starting ones again,
        // because the platform will not move at all. Others then have to avoid it there.
        removeCells(cells);
        addCells(p.union_());
        p.reset();
        compared.erase(compared.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    } else {
      // The old cells must go before the new ones come. From {A, B} to {B, C}, adding first and
      // removing after would also erase B, which is still occupied.
      removeCells(cells);
      addCells(next);
      ++i;
    }
  }
}

// Makes sure no two platforms end on the same place, including those without the collision flag.
// Only the final landing places are compared, not the steps between. Each change removes at least
// one step, so the passes come to an end.
void PlatformController::blockCoincidingTargets() {
  // Fixed point: a platform that gives up all its steps stays, and its cells
  // then block whoever meant to move onto them.
  bool changed = true;
  while (changed) {
    changed = false;
    // A few cells per platform: a kept list searched in order.
    std::vector<std::pair<int, int>>& taken = _taken;
    taken.clear();
    auto isTaken = [&](int x, int y) { return std::find(taken.begin(), taken.end(), std::pair{x, y}) != taken.end(); };
    auto take = [&](int x, int y) {
      if (!isTaken(x, y)) taken.emplace_back(x, y);
    };
    // Standing platforms are entered first, so they win over any platform that wants to land on
    // them. Among the moving ones the earlier in _platforms wins.
    for (const auto& platform : _platforms)
      if (platform->moveCandidates().empty())
        for (GameCell* cell : platform->union_()) take(cell->posX(), cell->posY());
    for (const auto& platform : _platforms) {
      if (platform->moveCandidates().empty()) continue;
      auto coincides = [&] {
        for (const auto& position : platform->moveCandidates().back())
          if (isTaken(position->x, position->y)) return true;
        return false;
      };
      if (!coincides()) {
        for (const auto& position : platform->moveCandidates().back()) take(position->x, position->y);
        continue;
      }
      // A platform's steps can be read but not shortened from outside, so a copy is cut and the
      // list is built up again after a reset. With three steps, it tries to end at the second,
      // then at the first, then stays. The empty test must come before coincides, which reads the
      // last step.
      auto kept = platform->moveCandidates();
      while (!kept.empty()) {
        kept.pop_back();
        platform->reset();
        for (const auto& step : kept) platform->addMoveCandidates(step);
        if (kept.empty() || !coincides()) break;
      }
      Cc::logch(CHANNEL, "[WARN] platform " + std::to_string(platform->data()->id) +
                             " is blocked: another platform lands or stays where it would land; " +
                             std::to_string(kept.size()) + " steps kept");
      // A shorter move or a standing platform occupies other places than before, so everything is
      // collected afresh.
      changed = true;
      break;
    }
  }
}

// Puts each cell straight at its last planned place, with its stone, and leaves holes where
// nothing else has arrived. Steps between are not applied to the board. It then hands each
// platform its earlier positions, reports it to its checker and lists it in _moved.
void PlatformController::moveCells() {
  // The table owns the cells; storing one over another would free it while
  // a platform still names it, so every moving cell is held here.
  std::vector<std::shared_ptr<GameCell>>& held = _held;
  held.clear();
  for (const auto& platform : _platforms)
    if (!platform->moveCandidates().empty())
      for (GameCell* cell : platform->union_()) held.push_back(_fieldTable->cells()->getItem(cell->posX(), cell->posY()));
  std::size_t next = 0;
  for (const auto& platform : _platforms) {
    if (platform->moveCandidates().empty()) continue;
    const PositionList& targets = platform->moveCandidates().back();
    PositionList previous = platform->spareList();
    const auto& union_ = platform->union_();
    for (std::size_t k = 0; k < union_.size(); ++k) {
      // held was filled by the same two loops under the same condition, so a running index finds
      // the cell that belongs to union place k. A change to one loop must be made in the other.
      const std::shared_ptr<GameCell>& cell = held[next++];
      const int ox = cell->posX();
      const int oy = cell->posY();
      // An arriving cell may already have taken this place. For a union of (1,1) and (2,1) moving
      // one to the right, the first cell lands on (2,1) before the second leaves it; a hole put
      // there afterwards would wipe out the first.
      const bool stillThere = _fieldTable->getCell(ox, oy) == cell.get();
      const int tx = targets[k]->x;
      const int ty = targets[k]->y;
      if (ox != tx || oy != ty) {
        cell->setPosition(tx, ty);
        // A cell without a stone moves with nothing following it.
        if (const auto& stone = cell->getStone()) {
          stone->lastStepMove = true;
          _field->stoneSetPosition(*stone, tx, ty);
        }
        _fieldTable->putCell(tx, ty, cell);
        if (stillThere) {
          auto hole = foundation::memory::makeRecycled<GameCell>(ox, oy);
          hole->isNull = true;
          hole->putStone(GameStone::emptyPlace(ox, oy));
          _fieldTable->putCell(ox, oy, hole);
        }
      }
      // Also recorded for a cell that did not change place, such as the pivot of a turn, so the
      // list stays in step with the union.
      previous.push_back(foundation::memory::makeRecycled<data::Position>(ox, oy));
    }
    if (platform->inTheta != 0) {
      // The angle grows by one step per step taken, as the positions did.
      const double turn = platform->inTheta * static_cast<double>(platform->moveCandidates().size());
      for (GameCell* cell : union_) cell->platformRotation += turn;
    }
    platform->setPreviousPositions(std::move(previous));
    platform->incrementCurrentIndex();
    getChecker(platform->data()->typeActivation)->moved(platform.get());
    _moved.push_back(platform);
  }
  // Done once after all platforms, and also when none of them moved.
  clearCheckers();
  // Let go as the list's end of scope did, its room kept.
  held.clear();
}

void PlatformController::clearCheckers() {
  for (auto& [kind, checker] : _checkers) checker->clear();
}

// Looks at where the cells stand now, so the answer for one place changes with moveCells:
// updateClones learns who owned it before the move, updateCellsByClones who owns it after.
stonesComponents::PlatformData* PlatformController::fundPlatform(int x, int y) const {
  for (const auto& platform : _platforms)
    for (GameCell* cell : platform->union_())
      if (cell->posX() == x && cell->posY() == y) return platform->data().get();
  return nullptr;
}

// Copies what moveCellData reads back, without the stone. The climb data comes along only for a
// start or an end. platformData is set to the platform owning the place, for every cell of its
// union, so the snapshot remembers who stood there.
std::shared_ptr<GameCell> PlatformController::createCloneCell(GameCell& cell) const {
  auto copy = foundation::memory::makeRecycled<GameCell>(cell.posX(), cell.posY());
  copy->isClone = true;
  copy->ghostSpawn = cell.ghostSpawn;
  copy->dropData = cell.dropData;
  copy->columnData = cell.columnData;
  copy->isRuneEscape = cell.isRuneEscape;
  copy->clinchId = cell.clinchId;
  copy->teleportInId = cell.teleportInId;
  copy->teleportOutId = cell.teleportOutId;
  copy->setDirection(cell.getDirection());
  if (hasClimb(cell, stonesComponents::ClimbData::TYPE_START) || hasClimb(cell, stonesComponents::ClimbData::TYPE_END))
    copy->climb = cell.climb;
  if (stonesComponents::PlatformData* owner = fundPlatform(cell.posX(), cell.posY())) {
    for (const auto& platform : _platforms)
      if (platform->data().get() == owner) copy->platformData = platform->data();
  }
  return copy;
}

// The snapshot must be taken after the plans are final, as it reads their last step, and before
// moveCells changes the board.
void PlatformController::updateClones() {
  const int width = _fieldTable->width();
  const int height = _fieldTable->height();
  const auto size = static_cast<std::size_t>(width * height);
  if (_clonesWidth != width || _clones.size() != size) {
    _clonesWidth = width;
    _clones.assign(size, nullptr);
  } else {
    // On a board of the same size only the entries written last time are emptied, which is cheaper
    // than clearing the whole table.
    for (std::size_t index : _cloned) _clones[index] = nullptr;
  }
  _cloned.clear();
  // Only the places a move reads back: where the moving cells stand and
  // where they land.
  auto keep = [&](int x, int y) {
    GameCell* cell = _fieldTable->getCell(x, y);
    if (!cell) return;
    // Row by row: with a width of 9, (4,2) is entry 22. A place that one platform leaves and
    // another enters is cloned once.
    const auto index = static_cast<std::size_t>(x + y * width);
    if (_clones[index]) return;
    _clones[index] = createCloneCell(*cell);
    _cloned.push_back(index);
  };
  for (const auto& platform : _platforms) {
    if (platform->moveCandidates().empty()) continue;
    for (GameCell* cell : platform->union_()) keep(cell->posX(), cell->posY());
    for (const auto& position : platform->moveCandidates().back()) keep(position->x, position->y);
  }
}

// Decides for each kind of data whether it stays with the place or travels with the platform. If
// neither platform has the flag, the cell now at the place takes over what the snapshot had there;
// if one has it, the cell keeps what it brought along. Either platform may be null. The direction
// has no flag and always stays with the place.
void PlatformController::moveCellData(const stonesComponents::PlatformData* data,
                                      const stonesComponents::PlatformData* other, GameCell& from, GameCell& to) const {
  CompactBoard::valuesWritten(to);
  auto carried = [&](bool stonesComponents::PlatformData::*flag) {
    return (data && data->*flag) || (other && other->*flag);
  };
  using stonesComponents::ClimbData;
  using stonesComponents::PlatformData;
  if (!carried(&PlatformData::moveGhostSpawn)) to.ghostSpawn = from.ghostSpawn;
  if (!carried(&PlatformData::moveClimbSpawn)) {
    // Either side having a start is enough. A cell that brought a start to a place without one
    // must lose it, and then takes the snapshot's climb, which may be null.
    if (hasClimb(from, ClimbData::TYPE_START) || hasClimb(to, ClimbData::TYPE_START)) to.climb = from.climb;
  }
  if (!carried(&PlatformData::moveClimbEnd)) {
    if (hasClimb(from, ClimbData::TYPE_END) || hasClimb(to, ClimbData::TYPE_END)) to.climb = from.climb;
  }
  if (!carried(&PlatformData::moveDrop)) to.dropData = from.dropData;
  if (!carried(&PlatformData::moveRuneOut)) to.isRuneEscape = from.isRuneEscape;
  if (!carried(&PlatformData::moveClinch)) to.clinchId = from.clinchId;
  if (!carried(&PlatformData::moveColumn)) to.columnData = from.columnData;
  if (!carried(&PlatformData::moveTeleport)) {
    to.setTeleportIn(from.teleportInId);
    to.setTeleportOut(from.teleportOutId);
  }
  to.setDirection(from.getDirection());
}

void PlatformController::updateCellsByClones() {
  if (_clones.empty()) return;
  auto snapshot = [&](int x, int y) -> GameCell* {
    // x needs its own test against the width: with a width of 9, (9,0) would otherwise read entry
    // 9, which is (0,1).
    if (x < 0 || y < 0 || x >= _clonesWidth) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + y * _clonesWidth);
    return index < _clones.size() ? _clones[index].get() : nullptr;
  };
  // Two rounds for each platform: the cells it brought take the data of the places they landed on,
  // then whatever now stands on the places it left takes the data those had. Both read the
  // snapshot and not the board, so the order of platforms doesn't spoil the source values.
  for (const auto& platform : _moved) {
    const stonesComponents::PlatformData* d = platform->data().get();
    for (GameCell* cell : platform->union_()) {
      GameCell* before = snapshot(cell->posX(), cell->posY());
      if (!before) continue;
      const stonesComponents::PlatformData* other = before->platformData.get();
      // If the place belonged to the same platform before, its flags are already counted through
      // d, and null stands for no second platform.
      moveCellData(d, other == d ? nullptr : other, *before, *cell);
    }
    for (const auto& position : platform->previousPositions()) {
      GameCell* before = snapshot(position->x, position->y);
      GameCell* now = _fieldTable->getCell(position->x, position->y);
      if (!before || !now) continue;
      const stonesComponents::PlatformData* other = fundPlatform(position->x, position->y);
      moveCellData(d, other == d ? nullptr : other, *before, *now);
    }
  }
}

// Each injected field appears twice, in the metadata and in the field calls, and the two names
// have to agree. Those marked optional may be null, which is why the code tests them before use.
INJECT_CLASS(PlatformController, "com.tramlo.vantrel.game.core.controllers.platform.PlatformController",
             "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
             R"({"vars":[)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
             R"({"name":"_mirrorController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
             R"({"name":"_climbController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.ClimbController"},)"
             R"({"name":"_stoneFallController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &PlatformController::_injector)
    .field("_field", &PlatformController::_field)
    .field("_fieldTable", &PlatformController::_fieldTable)
    .field("_motionController", &PlatformController::_motionController)
    .field("_mirrorController", &PlatformController::_mirrorController)
    .field("_climbController", &PlatformController::_climbController)
    .field("_stoneFallController", &PlatformController::_stoneFallController)
    .field("_gameTimeline", &PlatformController::_gameTimeline)
    .method("initialise", &PlatformController::initialise)
    .method("destroy", &PlatformController::destroy);

}  // namespace vantrel::game::core::controllers::platform
