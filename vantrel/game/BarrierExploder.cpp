#include "vantrel/game/BarrierExploder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game {

INJECT_CLASS(BarrierExploder, "com.tramlo.vantrel.game.BarrierExploder", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_columnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.column.ColumnController"},)"
    R"({"name":"_exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"}]})")
    .ctor<>()
    .field("_field", &BarrierExploder::_field)
    .field("_columnController", &BarrierExploder::_columnController)
    .field("_exploder", &BarrierExploder::_exploder);

namespace {

// The walk's stack in explodedByParentExplosion: a board's set-up gives it
// room for a big cascade's tree, so a move's walk finds it.
struct Visit {
  const Explosion* node;
  bool checkDelayed;
};
constexpr std::size_t PENDING_ROOM = 512;
std::vector<Visit>& pendingVisits() {
  thread_local std::vector<Visit> pending;
  return pending;
}

bool inGroup(const BarrierExploder::TypeGroup& group, const StoneType* type) {
  return std::find(group.begin(), group.end(), type) != group.end();
}

// The stone at a place inside the table unless the place is empty or holds a
// plain stone without blockers.
inline const GameStonePtr* barrierAt(const FieldTable::Cells& cells, int x, int y) {
  const GameCell* cell = cells.getItemFast(x, y).get();
  if (!cell || cell->isNull) return nullptr;
  const GameStonePtr& near = cell->getStone();
  if (!near || (near->getBlockersLevel() == 0 && near->stoneType()->regular)) return nullptr;
  return &near;
}

}  // namespace

BarrierExploder::TypeGroup BarrierExploder::initGroupA() {
  return {StoneType::PLATE, StoneType::MILK, StoneType::CHEST, StoneType::HORN, StoneType::INKWELL, StoneType::GHOST};
}
BarrierExploder::TypeGroup BarrierExploder::initGroupB() { return {StoneType::WATER, StoneType::FISH}; }
BarrierExploder::TypeGroup BarrierExploder::initGroupC() { return {StoneType::SWIRL}; }
BarrierExploder::TypeGroup BarrierExploder::initGroupD() { return {StoneType::FLOWER}; }

const BarrierExploder::TypeGroup BarrierExploder::GROUP_A = BarrierExploder::initGroupA();
const BarrierExploder::TypeGroup BarrierExploder::GROUP_B = BarrierExploder::initGroupB();
const BarrierExploder::TypeGroup BarrierExploder::GROUP_C = BarrierExploder::initGroupC();
const BarrierExploder::TypeGroup BarrierExploder::GROUP_D = BarrierExploder::initGroupD();
const std::vector<const Direction*> BarrierExploder::DIRECTIONS = {Direction::TOP, Direction::BOTTOM, Direction::LEFT,
                                                                   Direction::RIGHT};

BarrierExploder::BarrierExploder() {
  if (std::vector<Visit>& pending = pendingVisits(); pending.capacity() < PENDING_ROOM) pending.reserve(PENDING_ROOM);
}
BarrierExploder::~BarrierExploder() = default;

namespace {
// The stone a hit looks around from: the bonus it made, else its own; none
// for a hit that takes no barrier.
inline GameStone* hitSource(const Explosion& node) {
  const BarrierExploder::StonePtr& bonus = node.createdBonus();
  GameStone* source = bonus ? bonus.get() : node.stone().get();
  if (source == nullptr || node.isSuper() || !source->stoneType()->canMatch || !source->notBlocked()) return nullptr;
  return source;
}

// The active area clipped to the table: a place inside is a cell of it.
struct Clip {
  int x0, y0, x1, y1;
};
inline Clip clipped(const selector::Area& area, const FieldTable::Cells& cells) {
  return {std::max(area.posX(), 0), std::max(area.posY(), 0), std::min(area.boundsX(), cells.width()),
          std::min(area.boundsY(), cells.height())};
}
}  // namespace

void BarrierExploder::update(const ExplosionPtr& explosion) {
  if (explosion->barrierExploderFlag == 0) return;
  if (nothingToHit(*explosion)) {
#ifdef M3_BARRIER_CHECK
    checkNothingHit(explosion);
#endif
    return;
  }
  selectBarriers(explosion, DIRECTIONS);
}

// Mostly every side of a hit holds a plain stone or an empty place with
// nothing on it, and then no group breaks: the four places are read before
// anything the look sets up. With columns on the board the column rule may
// take any other stone on a column's cell (an empty one becomes the
// column's), and only there: a side on such a cell takes the full look.
bool BarrierExploder::nothingToHit(const Explosion& node) const {
  bool columns = false;
  if (const core::controllers::column::ColumnController* controller = _columnController.get()) {
    // An override may answer otherwise anywhere.
    if (typeid(*controller) != typeid(core::controllers::column::ColumnController)) return false;
    columns = controller->hasColumns();
  }
  const GameStone* at = node.stone().get();
  const FieldTable::Cells* cells = _field->table()->cells();
  if (!at || !cells) return false;
  const auto width = static_cast<unsigned>(cells->width());
  const auto height = static_cast<unsigned>(cells->height());
  const auto x = static_cast<unsigned>(at->posX());
  const auto y = static_cast<unsigned>(at->posY());
  // A place off the table may still touch it: the full look.
  if (x >= width || y >= height) return false;
  const GameCellPtr* place = &cells->getItemFast(static_cast<int>(x), static_cast<int>(y));
  // What barrierAt passes over, and an empty place that no group rule
  // takes: no layer on it and no trigger.
  auto mayHit = [this, columns](const GameCellPtr& slot) {
    const GameCell* cell = slot.get();
    const GameStone* near = cell && !cell->isNull ? cell->getStone().get() : nullptr;
    if (!near) return false;
    const StoneType* type = near->stoneType();
    if (type->regular) return near->getBlockersLevel() != 0;
    // The column rule looks at the cell of the stone's own place.
    if (columns)
      if (const GameCell* own = _field->getCell(near->posX(), near->posY()); own && own->columnData) return true;
    return type != StoneType::EMPTY || near->amberLevel > 0 || near->isSand() || near->isInkElement() ||
           near->platformTrigger != nullptr;
  };
  const std::ptrdiff_t stride = width;
  return !((y > 0 && mayHit(place[-stride])) || (y + 1 < height && mayHit(place[stride])) ||
           (x > 0 && mayHit(place[-1])) || (x + 1 < width && mayHit(place[1])));
}

#ifdef M3_BARRIER_CHECK
// The look left out: each side the full look would test must take no hit.
void BarrierExploder::checkNothingHit(const ExplosionPtr& explosion) {
  Explosion& node = *explosion;
  GameStone* source = hitSource(node);
  if (source == nullptr) return;
  FieldTable& table = *_field->table();
  const selector::Area* area = table.activeArea().get();
  if (!area) return;
  const FieldTable::Cells& cells = *table.cells();
  const auto [x0, y0, x1, y1] = clipped(*area, cells);
  Explosion* top = &node;
  while (Explosion* parent = top->parentExplosion.get()) top = parent;
  for (const Direction* direction : DIRECTIONS) {
    const int nx = node.stone()->posX() + direction->x();
    const int ny = node.stone()->posY() + direction->y();
    if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1) continue;
    const StonePtr* near = barrierAt(cells, nx, ny);
    if (!near) continue;
    const ExplosionEffect* effect = node.parentEffect();
    if (mayTakeHit(*source, **near, effect, node.barrierExploderFlag, node) ||
        addRules(*source, **near, effect, explodedByParentExplosion(*top, near->get()), node.barrierExploderFlag,
                 node, *top)) {
      std::fprintf(stderr, "barrier hit: a hit left out takes a barrier with it\n");
      std::abort();
    }
  }
}
#endif

void BarrierExploder::selectBarriers(const ExplosionPtr& explosion, const std::vector<const Direction*>& directions) {
  Explosion& node = *explosion;
  GameStone* source = hitSource(node);
  if (source == nullptr) return;
  // Mostly every neighbour is a plain stone: the board is read directly and
  // the parent's effect only looked up for a barrier.
  FieldTable& table = *_field->table();
  const selector::Area* area = table.activeArea().get();
  const int mask = node.barrierExploderFlag;
  // The node's own place; posX throws for a node without a stone.
  const GameStone* at = node.stone().get();
  const int x = at ? at->posX() : node.posX();
  const int y = at ? at->posY() : node.posY();
  if (!area) return;
  const FieldTable::Cells& cells = *table.cells();
  const auto [x0, y0, x1, y1] = clipped(*area, cells);
  const ExplosionEffect* effect = nullptr;
  // Every hit looks at its four sides in this order: the places are tested
  // with the offsets known, and only a side holding a barrier goes further.
  if (&directions == &DIRECTIONS) {
#ifdef M3_BARRIER_CHECK
    static const bool sides = [] {
      const int offsets[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
      for (int k = 0; k < 4; ++k)
        if (DIRECTIONS.size() != 4 || DIRECTIONS[k]->x() != offsets[k][0] || DIRECTIONS[k]->y() != offsets[k][1])
          return false;
      return true;
    }();
    if (!sides) {
      std::fprintf(stderr, "barrier hit: the sides' order differs from the offsets tested\n");
      std::abort();
    }
#endif
    const bool column = x >= x0 && x < x1;
    const bool row = y >= y0 && y < y1;
    if (column && y - 1 >= y0 && y - 1 < y1)
      if (const StonePtr* near = barrierAt(cells, x, y - 1)) hitNeighbour(explosion, *source, *near, mask, effect);
    if (column && y + 1 >= y0 && y + 1 < y1)
      if (const StonePtr* near = barrierAt(cells, x, y + 1)) hitNeighbour(explosion, *source, *near, mask, effect);
    if (row && x - 1 >= x0 && x - 1 < x1)
      if (const StonePtr* near = barrierAt(cells, x - 1, y)) hitNeighbour(explosion, *source, *near, mask, effect);
    if (row && x + 1 >= x0 && x + 1 < x1)
      if (const StonePtr* near = barrierAt(cells, x + 1, y)) hitNeighbour(explosion, *source, *near, mask, effect);
    return;
  }
  for (const Direction* direction : directions) {
    const int nx = x + direction->x();
    const int ny = y + direction->y();
    if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1) continue;
    if (const StonePtr* near = barrierAt(cells, nx, ny)) hitNeighbour(explosion, *source, *near, mask, effect);
  }
}

void BarrierExploder::hitNeighbour(const ExplosionPtr& explosion, GameStone& source, const StonePtr& near, int mask,
                                   const ExplosionEffect*& effect) {
  Explosion& node = *explosion;
  if (!effect) effect = explosion->parentEffect();
  // Most such neighbours (empty places, blockers of other groups) take no
  // hit whatever the tree holds: the tree is walked only for the others.
  if (!mayTakeHit(source, *near, effect, mask, node)) {
#ifdef M3_BARRIER_CHECK
    Explosion* top = &node;
    while (Explosion* parent = top->parentExplosion.get()) top = parent;
    if (addRules(source, *near, effect, explodedByParentExplosion(*top, near.get()), mask, node, *top)) {
      std::fprintf(stderr, "barrier hit: a neighbour taken as out of reach takes a hit\n");
      std::abort();
    }
#endif
    return;
  }
  // A copy: removing the stone may put another in its cell.
  StonePtr nearStone = near;
  // The running explode action holds its node's ancestors: the root is
  // read without taking a reference.
  Explosion* root = &node;
  while (Explosion* parent = root->parentExplosion.get()) root = parent;
  const bool explodedByParent = explodedByParentExplosion(*root, nearStone.get());
  if (addRules(source, *nearStone, effect, explodedByParent, mask, node, *root) && _field->removeStone(nearStone))
    addExplosion(explosion, nearStone, &node == root);
}

// The rules below with their tree-dependent part left open: false only
// where addRules answers false both when the tree explodes the neighbour and
// when it does not. With columns on the board the group A rules may mark a
// neighbour on a column's cell (availableExplode): it takes the full rules.
bool BarrierExploder::mayTakeHit(const GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                                 int barriersFlag, const Explosion& explosion) const {
  const StoneType* type = nearStone.stoneType();
  if ((barriersFlag & 1) != 0) {
    // The controller's own availableExplode answers no, and writes nothing,
    // off a column's cell; an override may answer otherwise.
    if (const core::controllers::column::ColumnController* columns = _columnController.get()) {
      if (typeid(*columns) != typeid(core::controllers::column::ColumnController)) return true;
      if (columns->hasColumns())
        if (const GameCell* cell = _field->getCell(nearStone.posX(), nearStone.posY()); cell && cell->columnData)
          return true;
    }
    const bool inA = inGroup(GROUP_A, type) && !(type == StoneType::GHOST && nearStone.getLevel() > 1);
    if (effect->aGroup && (inA || checkTrigerActive(nearStone, stone.stoneType()))) return true;
  }
  if ((barriersFlag & 2) != 0 && effect != ExplosionEffect::SUPER_SUPER &&
      (inGroup(GROUP_B, type) || nearStone.isAmber() || nearStone.isSand() ||
       (nearStone.isInkElement() && type != StoneType::LOCK)))
    return true;
  if ((barriersFlag & 4) != 0 && effect->cGroup && groupC(type)) return true;
  if ((barriersFlag & 8) != 0 && inGroup(GROUP_D, type) && explosion.effect() != ExplosionEffect::CLIMB_FLY &&
      !stone.duplicate)
    return true;
  return false;
}

BarrierExploder::ExplosionPtr BarrierExploder::getParentExplosion(const ExplosionPtr& explosion) {
  ExplosionPtr root = explosion;
  while (ExplosionPtr parent = root->parentExplosion.lock()) root = std::move(parent);
  return root;
}

bool BarrierExploder::addRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                               bool explodedByParent, int barriersFlag, Explosion& explosion,
                               Explosion& parentExplosion) {
  return groupARules(stone, nearStone, effect, explodedByParent, barriersFlag, explosion, parentExplosion) ||
         groupBRules(stone, nearStone, effect, explodedByParent, barriersFlag, explosion, parentExplosion) ||
         groupCRules(stone, nearStone, effect, explodedByParent, barriersFlag, explosion, parentExplosion) ||
         groupDRules(stone, nearStone, effect, explodedByParent, barriersFlag, explosion, parentExplosion);
}

bool BarrierExploder::groupARules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                                  bool explodedByParent, int barriersFlag, Explosion& explosion,
                                  Explosion& parentExplosion) {
  if ((barriersFlag & 1) == 0 || explodedByParent) return false;
  if (!groupA(nearStone.stoneType(), nearStone, explosion, parentExplosion) &&
      !checkTrigerActive(nearStone, stone.stoneType()))
    return false;
  return effect->aGroup;
}

bool BarrierExploder::groupBRules(GameStone&, GameStone& nearStone, const ExplosionEffect* effect,
                                  bool explodedByParent, int barriersFlag, Explosion&, Explosion&) {
  return (barriersFlag & 2) != 0 && !explodedByParent && groupB(nearStone.stoneType(), nearStone) &&
         effect != ExplosionEffect::SUPER_SUPER;
}

bool BarrierExploder::groupCRules(GameStone&, GameStone& nearStone, const ExplosionEffect* effect,
                                  bool explodedByParent, int barriersFlag, Explosion&, Explosion&) {
  return (barriersFlag & 4) != 0 && !explodedByParent && groupC(nearStone.stoneType()) && effect->cGroup;
}

bool BarrierExploder::groupDRules(GameStone& stone, GameStone& nearStone, const ExplosionEffect* effect,
                                  bool explodedByParent, int barriersFlag, Explosion& explosion, Explosion&) {
  if ((barriersFlag & 8) == 0 || !inGroup(GROUP_D, nearStone.stoneType())) return false;
  if (!nearStone.notBlocked() && !(effect == ExplosionEffect::NONE && !explodedByParent)) return false;
  if (explosion.effect() == ExplosionEffect::CLIMB_FLY) return false;
  return !stone.duplicate;
}

bool BarrierExploder::groupA(const StoneType* stoneType, GameStone& nearStone, Explosion& explosion,
                             Explosion& parentExplosion) {
  if (inGroup(GROUP_A, stoneType) && !(stoneType == StoneType::GHOST && nearStone.getLevel() > 1)) return true;
  return availableColumnBarrier(nearStone, explosion, parentExplosion);
}

bool BarrierExploder::groupB(const StoneType* stoneType, GameStone& nearStone) {
  return inGroup(GROUP_B, stoneType) || nearStone.isAmber() || nearStone.isSand() ||
         (nearStone.isInkElement() && stoneType != StoneType::LOCK);
}

bool BarrierExploder::groupC(const StoneType* stoneType) const { return inGroup(GROUP_C, stoneType); }

bool BarrierExploder::checkTrigerActive(GameStone& triger, const StoneType* stoneType) const {
  if (!triger.platformTrigger || !triger.platformTrigger->activeType) return false;
  const StoneType* active = triger.platformTrigger->activeType->stoneType;
  return (active == StoneType::RANDOM && stoneType->regular) || active == stoneType || triger.getBlockersLevel() > 0;
}

bool BarrierExploder::availableColumnBarrier(GameStone& nearStone, Explosion& explosion, Explosion& parentExplosion) {
  if (parentExplosion.effect() == ExplosionEffect::EXCALIBUR) return false;
  if (explosion.parentEffect() == ExplosionEffect::SWIPE) return false;
  if (!_columnController) return false;
  return _columnController->availableExplode(_field->getCell(nearStone.posX(), nearStone.posY()), nearStone);
}

bool BarrierExploder::explodedByParentExplosion(const Explosion& explosion, const GameStone* barrier,
                                                std::optional<bool> checkDalayed) {
  // Any node of the barrier's stone answers, so the order of the walk is
  // free: a stack instead of a call per node.
  std::vector<Visit>& pending = pendingVisits();
  pending.clear();
  pending.push_back({&explosion, checkDalayed.value_or(true)});
  while (!pending.empty()) {
    const Visit visit = pending.back();
    pending.pop_back();
    const Explosion& node = *visit.node;
    if (node.stone().get() == barrier) return true;
    // Those going off together are owned elsewhere and live through the walk.
    if (visit.checkDelayed && node.delayedExplosion && node.delayedTogether) {
      for (const auto& weak : *node.delayedTogether)
        if (ExplosionPtr together = weak.lock()) pending.push_back({together.get(), false});
    }
    for (const auto& child : node.explosions()) pending.push_back({child.get(), true});
  }
  return false;
}

void BarrierExploder::addExplosion(const ExplosionPtr& explosion, const StonePtr& stone, bool isParent) {
  const ExplosionEffect* effect =
      stone->stoneType() == StoneType::MILK ? ExplosionEffect::MILK : ExplosionEffect::BARRIER;
  ExplosionPtr barrier = _exploder->createExplosion(stone, effect);
  barrier->parentExplosion = explosion;
  _exploder->addActionToTimeline(_exploder->createExplodeAction(barrier),
                                 isParent ? NEAR_BARRIER_DELAY : NEAR_BARRIER_CHILD_DELAY);
  explosion->pushExplosion(std::move(barrier));
}

}  // namespace vantrel::game
