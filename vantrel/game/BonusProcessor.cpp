/*
 * Works out which stones a bonus hits and which combinations a swapped pair of bonuses makes. For
 * a single bonus, explodeProcess sets the explosion's effect, lets explodeBonus fill
 * _explodedStones, and turns each target into a child explosion. The selectors for lines, blocks,
 * colours and squares append to the list they are given, so several can feed one result. Pairs go
 * from findCombinations to the first rule that accepts them, and combinationFactory packs stones
 * into a combination. Combinations carry raw pointers, so stones that no cell owns are held in
 * _standIns until the processor is destroyed.
 */
#include "vantrel/game/BonusProcessor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/bonuses/AllBonusRules.h"
#include "vantrel/game/bonuses/BonusBase.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/directionRules/RULE_ANY.h"
#include "vantrel/game/directionRules/RULE_LINE_SELECTOR.h"
#include "vantrel/game/directionRules/RULE_SKIP_DESTRUCTABLE.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS_NO_BLOCKERS.h"
#include "vantrel/game/selector/BY_STONE_TYPE_NO_BLOCKERS.h"
#include "vantrel/game/selector/DESTRUCTIBLE.h"
#include "vantrel/game/selector/LOCK_AND_GHOSTS2LVL.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/NO_RUNES_NO_ENEMY_COLOOR.h"
#include "vantrel/game/selector/NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR.h"
#include "vantrel/game/selector/PORTAL_IN.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/combinated/SelectorParams.h"
#include "vantrel/game/selector/combinated/SquareSelectors.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/misc/sort/GameStoneByKeysSorter.h"
#include "vantrel/misc/sort/GameStoneDistanceSorter.h"
#include "vantrel/misc/sort/MotionStoneSorter.h"

namespace vantrel::game {

using selector::SelectType;
using vantrel::misc::ArrayUtils;

namespace {
selector::LOCK_AND_GHOSTS2LVL LOCK_AND_GHOSTS2LVL_SELECTOR;
selector::PORTAL_IN PORTAL_IN_SELECTOR;
directionRules::RULE_SKIP_DESTRUCTABLE skipDestructable;
directionRules::RULE_ANY iceCreamCheckRule;
selector::DESTRUCTIBLE destructible;

// No count limit for a ray.
constexpr int UNLIMITED = -1;

bool sameCell(const GameStone* a, const GameStone* b) {
  return a && b && a->posX() == b->posX() && a->posY() == b->posY();
}

// The link to the parent is weak, so an expired parent and a null explosion both give null. The
// returned pointer keeps the parent alive for as long as the caller holds it.
std::shared_ptr<Explosion> parentOf(const Explosion* explosion) {
  return explosion ? explosion->parentExplosion.lock() : nullptr;
}

bool contains(const BonusProcessor::EffectList& list, const StoneEffect* effect) {
  return std::find(list.begin(), list.end(), effect) != list.end();
}

// Whether the stone carries an effect some pair rule starts from.
bool mayPair(const GameStone& stone) {
  // findCombinations returns before asking any rule when neither stone passes this test. A new
  // pair rule that starts from another effect therefore needs that effect added here, or it is not
  // reached.
  const StoneEffect* e = stone.effect();
  return e == StoneEffect::BOMB || e == StoneEffect::SUPER || e == StoneEffect::ICE_CREAM ||
         e == StoneEffect::SQUARE || e == StoneEffect::DIAGONAL || StoneEffect::isLine(e);
}
}  // namespace

// NONE belongs to each of these four lists, so a selection by list also finds plain stones, which
// the callers then turn into the bonus.
const BonusProcessor::EffectList& BonusProcessor::LINES() {
  static const EffectList list{StoneEffect::HORIZONTAL, StoneEffect::VERTICAL, StoneEffect::NONE};
  return list;
}
const BonusProcessor::EffectList& BonusProcessor::BOMB() {
  // BIG_BOMB is listed too: superBombStones selects such a stone and changeStoneEffect makes it a
  // BOMB of the level asked for, while a stone that is already a BOMB keeps its level.
  static const EffectList list{StoneEffect::BOMB, StoneEffect::BIG_BOMB, StoneEffect::NONE};
  return list;
}
const BonusProcessor::EffectList& BonusProcessor::SQUARE() {
  static const EffectList list{StoneEffect::SQUARE, StoneEffect::NONE};
  return list;
}
const BonusProcessor::EffectList& BonusProcessor::DIAGONAL() {
  static const EffectList list{StoneEffect::DIAGONAL, StoneEffect::NONE};
  return list;
}

namespace {
// The exploded stones' and stand-ins' room, handed from a board's processor
// to the next one's.
struct ExplodedTag;
// Both pools hold the same element type; the separate tags make them separate template classes, so
// their spare vectors do not mix.
struct StandInsTag;
using SpareExploded = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, ExplodedTag>;
using SpareStandIns = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, StandInsTag>;

// A board's stand-ins add up over its moves.
constexpr std::size_t STAND_INS_ROOM = 256;
// A square skips its own stones and its parent's other targets: a board's
// stones at most.
constexpr std::size_t SKIP_ROOM = 128;
// The stones of a combination a bonus pair builds: a board's at most.
constexpr std::size_t COMBINATION_ROOM = 256;
// Scratch lists of combinationFactory, kept with their room: the
// combination copies them.
Combination::StoneList& comboHorizontal() {
  thread_local Combination::StoneList list;
  return list;
}
Combination::StoneList& comboVertical() {
  thread_local Combination::StoneList list;
  return list;
}

// The kept skip set while a square's pick runs, or a set of its own when
// the kept one is in use; left empty either way.
class HeldSkip {
 public:
  // _own is declared ahead of _set and so exists when the reference binds to it. Example: the
  // outer pick finds held false, takes the kept set and raises the flag; a nested pick finds it
  // true, uses _own and leaves _held null, so its end does not release the outer one's set.
  HeldSkip(BonusProcessor::StoneSet& kept, bool& held) : _set(held ? _own : kept), _held(held ? nullptr : &held) {
    if (_held) *_held = true;
  }
  ~HeldSkip() {
    // Emptied before the flag drops, so the next holder starts with an empty set.
    _set.clear();
    if (_held) *_held = false;
  }
  // A copy would clear the set and lower the flag a second time, while the first holder may still
  // be using it.
  HeldSkip(const HeldSkip&) = delete;
  HeldSkip& operator=(const HeldSkip&) = delete;
  BonusProcessor::StoneSet& set() { return _set; }

 private:
  BonusProcessor::StoneSet _own;
  BonusProcessor::StoneSet& _set;
  bool* _held;
};

// Set-up room the cascade's bonus picks take, apart from the hot code.
[[gnu::cold, gnu::noinline]] void keepPickRoom() {
  // The lists are thread-local: the first processor made on a thread does the reserving, and later
  // ones find the capacity already there.
  for (Combination::StoneList* list : {&comboHorizontal(), &comboVertical()})
    if (list->capacity() < COMBINATION_ROOM) list->reserve(COMBINATION_ROOM);
  // The mixes' effect lists, made on first use.
  (void)BonusProcessor::LINES();
  (void)BonusProcessor::BOMB();
  (void)BonusProcessor::SQUARE();
  (void)BonusProcessor::DIAGONAL();
}
}  // namespace

// The rules and the square selectors are created here, but their injected members arrive later, in
// postConstruct. Vectors taken from the spares may already have room, hence the capacity tests
// before reserving.
BonusProcessor::BonusProcessor()
    : _explodedStones(SpareExploded::take()),
      _bonusBuilders(bonuses::createBonusRules()),
      _squareSelectors(std::make_shared<selector::combinated::SquareSelectors>()),
      _standIns(SpareStandIns::take()) {
  // A board's set-up: its biggest bonuses then find their lists.
  if (_explodedStones.capacity() < TARGETS_ROOM) _explodedStones.reserve(TARGETS_ROOM);
  if (_standIns.capacity() < STAND_INS_ROOM) _standIns.reserve(STAND_INS_ROOM);
  _skip.reserve(SKIP_ROOM);
  keepRoom();
  keepPickRoom();
}

BonusProcessor::~BonusProcessor() {
  SpareExploded::give(_explodedStones);
  SpareStandIns::give(_standIns);
}

// The helpers were built by the constructor, not by the injector, so they are injected by hand.
// With no injector they keep what their own constructors set.
void BonusProcessor::postConstruct() {
  if (!_injector) return;
  _injector->injectInto(_squareSelectors);
  for (const auto& rule : _bonusBuilders) _injector->injectInto(rule);
}

// ---- the bonus table ------------------------------------------------------

const ExplosionEffect* BonusProcessor::getExplosionEffect(const StoneEffect* e) {
  if (e == StoneEffect::HORIZONTAL) return ExplosionEffect::HORIZONTAL;
  if (e == StoneEffect::VERTICAL) return ExplosionEffect::VERTICAL;
  if (e == StoneEffect::BOMB) return ExplosionEffect::BOMB;
  if (e == StoneEffect::BIG_BOMB) return ExplosionEffect::BIG_BOMB;
  if (e == StoneEffect::DIAGONAL) return ExplosionEffect::DIAGONAL;
  if (e == StoneEffect::SUPER) return ExplosionEffect::SUPER;
  if (e == StoneEffect::SUPER_BOMB) return ExplosionEffect::SUPER_BOMB;
  if (e == StoneEffect::ICE_CREAM) return ExplosionEffect::ICE_CREAM_ROLL;
  // getSquareEffect answers NONE for SQUARE_SQUARE, which is an object and not null, so this test
  // covers the double square as well as the squares that carry a bonus.
  if (e == StoneEffect::SQUARE || getSquareEffect(e)) return ExplosionEffect::SQUARE;
  if (e == StoneEffect::KEY) return ExplosionEffect::KEY;
  if (e == StoneEffect::ENERGY) return ExplosionEffect::ENERGY;
  if (e == StoneEffect::MILK_2 || e == StoneEffect::MILK_3) return ExplosionEffect::MILK;
  // Null means the effect sets off no explosion; isNeedProceed relies on that to stop stones
  // without such a bonus.
  return nullptr;
}

const StartEffect* BonusProcessor::getStartExplosionEffect(const StoneEffect* e) {
  if (e == StoneEffect::SUPER || e == StoneEffect::SUPER_BOMB) return StartEffect::SUPER_CHILD;
  if (e == StoneEffect::SQUARE) return StartEffect::SQUARE_CHILD;
  // Has to come before the getSquareEffect test, which accepts SQUARE_SQUARE too and would give it
  // the start effect of a carrying square.
  if (e == StoneEffect::SQUARE_SQUARE) return StartEffect::SQUARE_SQUARE_CHILD;
  if (getSquareEffect(e)) return StartEffect::SQUARE_BONUS_CHILD;
  if (e == StoneEffect::KEY) return StartEffect::KEY_CHILD;
  if (e == StoneEffect::ENERGY) return StartEffect::ENERGY_CHILD;
  return nullptr;
}

bool BonusProcessor::getExplodeIndestructable(const StoneEffect* e) {
  return e == StoneEffect::KEY || e == StoneEffect::ENERGY;
}

const StoneEffect* BonusProcessor::getSquareEffect(const StoneEffect* e) {
  if (e == StoneEffect::SQUARE_BOMB) return StoneEffect::BOMB;
  if (e == StoneEffect::SQUARE_HORIZONTAL) return StoneEffect::HORIZONTAL;
  if (e == StoneEffect::SQUARE_VERTICAL) return StoneEffect::VERTICAL;
  if (e == StoneEffect::SQUARE_DIAGONAL) return StoneEffect::DIAGONAL;
  // Says that this is a square with nothing to carry. Null is kept for effects that are no such
  // square, and callers tell the two apart by testing the pointer.
  if (e == StoneEffect::SQUARE_SQUARE) return StoneEffect::NONE;
  return nullptr;
}

const ExplosionEffect* BonusProcessor::getParentExplosionEffect(const ExplosionEffect* effect, bool userMarch,
                                                                Explosion* parentExplosion) {
  const bool playerShape = effect == ExplosionEffect::VERTICAL || effect == ExplosionEffect::HORIZONTAL ||
                           effect == ExplosionEffect::BOMB || effect == ExplosionEffect::DIAGONAL ||
                           effect == ExplosionEffect::SQUARE;
  // Example: a HORIZONTAL under a parent with effect BOMB gives BOMB when userMarch is set and
  // HORIZONTAL when it is not. KEY takes the parent's effect in both cases, and a missing parent
  // gives NONE.
  if ((userMarch && playerShape) || effect == ExplosionEffect::KEY)
    return parentExplosion ? parentExplosion->effect() : ExplosionEffect::NONE;
  return effect;
}

bool BonusProcessor::isNeedProceed(Explosion* explosion) const {
  if (!explosion || !explosion->stone()) return false;
  GameStone& stone = *explosion->stone();
  const StoneEffect* e = stone.effect();
  // An explosion marked isSuper goes on only for the SQUARE_ effects. Plain SQUARE is not one of
  // them, since getSquareEffect returns null for it.
  if (explosion->isSuper() && !getSquareEffect(e)) return false;
  // A bonus under a blocker does not go off while the blocker has levels left.
  if (stone.getBlockersLevel() > 0) return false;
  return getExplosionEffect(e) != nullptr;
}

// ---- bonus explosions -----------------------------------------------------

std::shared_ptr<BonusProcessor::ExplosionList> BonusProcessor::explodeProcess(
    const std::shared_ptr<Explosion>& explosion) {
  // Null is returned both for a bonus that may not go off and for one that found no target. In the
  // second case the explosion's effect has already been changed.
  if (!isNeedProceed(explosion.get())) return nullptr;
  const StoneEffect* e = explosion->stone()->effect();
  // Must precede explodeBonus: getSimilarParentCount compares this explosion's effect with its
  // parent's, so a chain of squares is counted correctly only once SQUARE is set here. The ice
  // cream case may replace the effect again with INVISIBLE.
  explosion->effect(getExplosionEffect(e));
  const StartEffect* startEffect = getStartExplosionEffect(e);
  const bool indestructable = getExplodeIndestructable(e);
  explodeBonus(explosion);
  if (_explodedStones.empty()) return nullptr;
  const bool square = e == StoneEffect::SQUARE || e == StoneEffect::SQUARE_SQUARE;
  // A bonus's explosion makes one list per stone it explodes: its block and
  // its storage are both recycled.
  std::shared_ptr<ExplosionList> children = foundation::memory::makeRecycled<SpareExplosionList>();
  children->reserve(_explodedStones.size());
  for (const StonePtr& found : _explodedStones) {
    const StonePtr* at = &found;
    if (found->skipInBonusSelector) {
      _standIns.push_back(GameStone::madeAgain(StoneType::RANDOM, found->posX(), found->posY(), nullptr));
      at = &_standIns.back();
    }
    const StonePtr& target = *at;
    // What addExplosion(target, NONE) makes, with no empty spawn stone, data
    // and subtype passed along.
    std::shared_ptr<Explosion> child = foundation::memory::makeRecycled<Explosion>(target, ExplosionEffect::NONE);
    explosion->pushExplosion(child);
    // Ownership runs from parent to child; the way back is a weak link, so the tree does not keep
    // itself alive.
    child->parentExplosion = explosion;
    child->startEffect = startEffect;
    child->explodeIndestructable = indestructable;
    if (square) {
      // A RANDOM target is no stone of the board, so the mark goes on its cell. In the other case
      // it goes on whatever stone now stands on that place, which need not be the target itself.
      if (target->stoneType() == StoneType::RANDOM) {
        if (GameCell* cell = _field->getCell(target->posX(), target->posY())) {
          cell->destroyFromSquare = true;
          // CompactBoard is told after the field is written directly, as it is after the usedKeys
          // changes below.
          CompactBoard::valuesWritten(*cell);
        }
      } else if (const StonePtr& onCell = _field->getStone(target->posX(), target->posY())) {
        onCell->destroyFromSquare = true;
        // Makes a later superBombStones pass the stone over, because that selection skips stones
        // with lockCombination.
        onCell->lockCombination = true;
        onCell->lockExplode = true;
      }
    }
    children->push_back(std::move(child));
  }
  return children;
}

void BonusProcessor::explodeBonus(const std::shared_ptr<Explosion>& explosion) {
  // The list is a member reused by each bonus, so explodeProcess has to read it before another
  // bonus is worked out.
  _explodedStones.clear();
  const StonePtr& stone = explosion->stone();
  // The temporary from parentOf lives until the end of this statement, which keeps the raw parent
  // pointer valid throughout the call.
  explodeBonusCustomArgs(_explodedStones, stone, stone->effect(), explosion->createdBonus(), explosion.get(),
                         parentOf(explosion.get()).get());
}

void BonusProcessor::explodeBonusCustomArgs(StoneList& result, const StonePtr& stone, const StoneEffect* effect,
                                            const StonePtr& createdBonus, Explosion* explosion,
                                            Explosion* parentExplosion) {
  // The effect comes in apart from the stone, so the effect used may differ from the one the stone
  // carries. An effect that matches no branch adds nothing to the result.
  const int x = stone->posX();
  const int y = stone->posY();
  if (effect == StoneEffect::HORIZONTAL || effect == StoneEffect::VERTICAL || effect == StoneEffect::BOMB ||
      effect == StoneEffect::BIG_BOMB || effect == StoneEffect::DIAGONAL) {
    if (effect == StoneEffect::HORIZONTAL) horizontalLine(x, y, 1, 1, result);
    if (effect == StoneEffect::VERTICAL) verticalLine(x, y, 1, 1, result);
    if (effect == StoneEffect::BOMB) bombArray(x, y, result);
    if (effect == StoneEffect::BIG_BOMB) bigBombArray(x, y, result);
    if (effect == StoneEffect::DIAGONAL) diagonalLine(x, y, 1, result);
    // Looks at the whole result, including entries that were in it before this call.
    skipExplodedBarriers(explosion, result);
  } else if (effect == StoneEffect::SQUARE) {
    // Counts the squares directly above this one. Up to MAX_EXPLODE_SQUARE_CHAIN of them the
    // square may pick other squares; beyond that the call below passes false and the stricter rule
    // is used, which ends the chain.
    const int n = getSimilarParentCount(explosion);
    int count = 1;
    // A square set off by an ice cream roll whose merge stone is itself a SQUARE picks two targets
    // instead of one.
    if (parentExplosion && parentExplosion->effect() == ExplosionEffect::ICE_CREAM_ROLL_BONUS &&
        parentExplosion->mergeStone() && parentExplosion->mergeStone()->effect() == StoneEffect::SQUARE)
      count = 2;
    // Has to outlive squareArray, which gets the address of its set.
    HeldSkip skip(_skip, _skipHeld);
    addSquareSkip(stone, createdBonus, explosion, skip.set());
    const CellColor* color = _cellColor ? _cellColor->distributeColorExplosion(parentExplosion, explosion) : nullptr;
    squareArray(stone, count, &skip.set(), nullptr, nullptr, false, color, nullptr, result,
                n <= MAX_EXPLODE_SQUARE_CHAIN);
  } else if (const StoneEffect* carried = getSquareEffect(effect)) {
    const StonePtr other = explosion ? explosion->otherStone : nullptr;
    // A carrying square takes the type of its carriers from the other stone, so without one it
    // selects nothing.
    if (!other) return;
    // Named in a spare list, as squareSkip names its stones.
    StoneList named = foundation::memory::SpareVectors<StonePtr, StoneSet>::take();
    named.push_back(stone);
    named.push_back(other);
    HeldSkip skip(_skip, _skipHeld);
    addSkipStones(named, skip.set());
    foundation::memory::SpareVectors<StonePtr, StoneSet>::give(named);
    const CellColor* color = _cellColor ? _cellColor->distributeColorExplosion(parentExplosion, explosion) : nullptr;
    // For SQUARE_SQUARE the count is 3 and carried is NONE, so three places are picked and no
    // carriers are made. SQUARE_BOMB picks one place and adds a carrier with BOMB on it.
    squareArray(stone, getCount(effect), &skip.set(), carried, other->getStoneType(), false, color, other, result);
  } else if (effect == StoneEffect::SUPER) {
    explodeBonusSuperStones(stone, 0, parentExplosion, result);
  } else if (effect == StoneEffect::SUPER_BOMB) {
    explodeBonusSuperBombStones(stone, 1, 0, result);
  } else if (effect == StoneEffect::KEY) {
    selectLockAndPortalIn(result);
  } else if (effect == StoneEffect::ENERGY) {
    selectMotion(result);
  } else if (effect == StoneEffect::ICE_CREAM) {
    explodeIceCreamStone(explosion, parentExplosion, result);
  }
}

BonusProcessor::StoneSet BonusProcessor::squareSkip(const StonePtr& stone, const StonePtr& createdBonus,
                                                   Explosion* explosion) {
  StoneSet skip;
  addSquareSkip(stone, createdBonus, explosion, skip);
  return skip;
}

// Collects what a square must not pick: itself, its created bonus, the stone on its place, the
// stones its parent already explodes, and what the column controller adds. Nulls may go in, since
// addSkipStones drops them.
void BonusProcessor::addSquareSkip(const StonePtr& stone, const StonePtr& createdBonus, Explosion* explosion,
                                   StoneSet& skip) {
  // A spare list: every square's explosion makes one.
  using Spares = foundation::memory::SpareVectors<StonePtr, StoneSet>;
  StoneList stones = Spares::take();
  stones.push_back(stone);
  stones.push_back(createdBonus);
  // The set compares pointers, not places, so the stone now on the cell has to be named as well
  // when it is a different object from the one passed in.
  if (stone) stones.push_back(_field->getStone(stone->posX(), stone->posY()));
  if (std::shared_ptr<Explosion> parent = parentOf(explosion)) {
    // These are the targets of the parent's other children, so squares set off together spread
    // over different stones. Carriers made by squareArray are flagged duplicate and stay out.
    for (const auto& child : parent->explosions())
      if (child->stone() && !child->stone()->duplicate) stones.push_back(child->stone());
  }
  if (_columnController) _columnController->findColumn(explosion, stones);
  addSkipStones(stones, skip);
  Spares::give(stones);
}

BonusProcessor::StoneSet BonusProcessor::getSquareSkipStones(const StoneList& stones) {
  StoneSet skip;
  addSkipStones(stones, skip);
  return skip;
}

void BonusProcessor::addSkipStones(const StoneList& stones, StoneSet& skip) {
  for (const StonePtr& s : stones)
    if (s) skip.insert(s.get());
}

int BonusProcessor::getCount(const StoneEffect* effect) { return effect == StoneEffect::SQUARE_SQUARE ? 3 : 1; }

// Stops at the first ancestor with another effect. A square under a square under a square, whose
// own parent is a BOMB, gives 2; a null explosion gives 0.
int BonusProcessor::getSimilarParentCount(Explosion* explosion) {
  if (!explosion) return 0;
  int n = 0;
  for (auto parent = parentOf(explosion); parent && parent->effect() == explosion->effect();
       parent = parentOf(parent.get()))
    ++n;
  return n;
}

void BonusProcessor::explodeBonusSuperStones(const StonePtr& stone, int iteration, Explosion* parentExplosion,
                                             StoneList& result) {
  // A super on the same place as its LOLLIPOP_SUPER parent selects nothing and keeps its type.
  if (parentExplosion && parentExplosion->startEffect == StartEffect::LOLLIPOP_SUPER &&
      sameCell(parentExplosion->stone().get(), stone.get()))
    return;
  // The super takes on the type of a generated stone, and that type decides which stones it hits.
  // The change stays on the stone even when no target is found.
  stone->stoneType(_field->generateShuffleStone(stone->posX(), stone->posY())->getStoneType());
  const std::size_t before = result.size();
  selectByTargetType(stone, result);
  // Retries while nothing was added, from iteration 0 to 6, so at most seven selections are made
  // before the result is left as it was. The retry passes no parent because the parent test has
  // been passed.
  if (result.size() == before && iteration <= 5) {
    stone->stoneType(_field->generateShuffleStone(stone->posX(), stone->posY())->getStoneType());
    explodeBonusSuperStones(stone, iteration + 1, nullptr, result);
  }
}

void BonusProcessor::explodeBonusSuperBombStones(const StonePtr& stone, int level, int iteration, StoneList& result) {
  // A type set earlier is respected; a draw is made here only while the stone is still of type
  // SUPER. A retry therefore works with the type drawn just before it, and the limit is again
  // seven selections.
  if (stone->getStoneType() == StoneType::SUPER)
    stone->stoneType(_field->generateShuffleStone(stone->posX(), stone->posY())->getStoneType());
  const std::size_t before = result.size();
  superBombStones(stone, level, result);
  if (result.size() == before && iteration <= 5) {
    stone->stoneType(_field->generateShuffleStone(stone->posX(), stone->posY())->getStoneType());
    explodeBonusSuperBombStones(stone, level, iteration + 1, result);
  }
}

void BonusProcessor::explodeIceCreamStone(Explosion* explosion, Explosion* parentExplosion, StoneList& result) {
  const StonePtr& stone = explosion->stone();
  if (parentExplosion && parentExplosion->startEffect == StartEffect::LOLLIPOP_ICE_CREAM &&
      sameCell(parentExplosion->stone().get(), stone.get()))
    return;
  // The direction in which the parent roll went, worked out from its stone to its merge stone.
  // Example: from (2,3) to (3,3) the difference is (1,0).
  const Direction* parentDirection = nullptr;
  if (parentExplosion && parentExplosion->effect() == ExplosionEffect::ICE_CREAM_ROLL &&
      parentExplosion->mergeStone() && parentExplosion->stone()) {
    const GameStone& from = *parentExplosion->stone();
    const GameStone& to = *parentExplosion->mergeStone();
    parentDirection = Direction::getDirection(to.posX() - from.posX(), to.posY() - from.posY());
  }
  StonePtr merge = _combinationFinder->findRandomIceCreamMergeStone(stone.get(), parentDirection);
  // When the search with the parent's direction finds nothing, it is repeated without one before
  // giving up.
  if (!merge && parentDirection) merge = _combinationFinder->findRandomIceCreamMergeStone(stone.get(), nullptr);
  if (!merge) {
    // With no stone to roll towards there are no targets. This replaces the roll effect set in
    // explodeProcess, which then returns null.
    explosion->effect(ExplosionEffect::INVISIBLE);
    return;
  }
  // Stored on the explosion so that an ice cream set off by this roll can work out the direction
  // above.
  explosion->mergeStone(merge);
  const Direction* d = Direction::getDirection(merge->posX() - stone->posX(), merge->posY() - stone->posY());
  // The radius of 1 makes the roll three lanes wide.
  if (d) selectIceCreamDirectionTargets(d, stone, merge, 1, nullptr, false, result);
}

void BonusProcessor::selectLockAndPortalIn(StoneList& result) {
  const std::size_t before = result.size();
  select(&LOCK_AND_GHOSTS2LVL_SELECTOR, result);
  // Portals are tried only if the locks and ghosts gave no stone.
  if (result.size() == before) select(&PORTAL_IN_SELECTOR, result);
}

// Adds at most one stone. Each key that goes off books one level of its target through usedKeys,
// so several keys on the way spread over the levels that are left.
void BonusProcessor::select(selector::IStoneSelector* condition, StoneList& result) {
  // Into a spare list, as selectMotion.
  StoneList stones = SpareTargets::take();
  _field->selectStones(condition, SelectType::ACTIVE_FIELD, nullptr, stones);
  vantrel::misc::sort::GameStoneByKeysSorter sorter(_random);
  ArrayUtils::sortArray(stones, sorter);
  for (const StonePtr& s : stones) {
    GameCell* cell = _field->getCell(s->posX(), s->posY());
    const bool portalWantsKey = cell && cell->motionData && s->usedKeys < cell->motionData->keyCount;
    // Example: a stone of total level 2 with one key booked has 1 left and is taken. Once two are
    // booked it is passed over, unless its cell's motion data asks for more keys than that.
    if (s->getTotalLevel() - s->usedKeys > 0 || portalWantsKey) {
      ++s->usedKeys;
      if (const GameCell* at = s->standingIn()) CompactBoard::valuesWritten(*at);
      result.push_back(s);
      break;
    }
  }
  SpareTargets::give(stones);
}

void BonusProcessor::selectMotion(StoneList& result) {
  std::optional<std::unordered_map<const StoneEffect*, bool>> effects;
  // The map is copied into the condition. Without a boss controller, or when it has no current
  // effects, the optional stays unset, which is not the same as an empty map.
  if (_bossAIController)
    if (const auto* current = _bossAIController->currentMotionEffects()) effects = *current;
  selector::MOTION_STONE condition(std::move(effects));
  // Into a spare list: every energy bonus selects the board's motion stones.
  StoneList stones = SpareTargets::take();
  _field->selectStones(&condition, SelectType::ACTIVE_FIELD, nullptr, stones);
  if (!stones.empty()) {
    if (_motionController) _motionController->updateBlokedPriority(stones);
    vantrel::misc::sort::MotionStoneSorter sorter(_random);
    ArrayUtils::sortArray(stones, sorter);
    for (const StonePtr& s : stones) {
      // The same booking as in select, without the exception for portals: a stone whose levels are
      // all booked is left for the next one in the order.
      if (s->getTotalLevel() - s->usedKeys >= 1) {
        ++s->usedKeys;
        if (const GameCell* at = s->standingIn()) CompactBoard::valuesWritten(*at);
        result.push_back(s);
        break;
      }
    }
  }
  SpareTargets::give(stones);
}

// ---- super with super, ice cream ------------------------------------------

BonusProcessor::StoneList BonusProcessor::selectSuperWithSuperTargets() {
  // A spare list: the bonus rules give it back.
  StoneList list = SpareTargets::take();
  _field->selectStones(&destructible, SelectType::ACTIVE_FIELD, nullptr, list);
  addDamage(list);
  return list;
}

// A stone listed several times takes several hits. A FISH of level 7 is added 3 more times, and an
// amberLevel of 6 adds 2; both can apply to one stone.
void BonusProcessor::addDamage(StoneList& stones) {
  // The count is fixed first so that the added copies are not looked at again. Each stone is
  // copied out of the vector because push_back may move its storage.
  const std::size_t count = stones.size();
  for (std::size_t i = 0; i < count; ++i) {
    const StonePtr s = stones[i];
    if (s->getStoneType() == StoneType::FISH && s->getLevel() > 4)
      for (int k = 0; k < s->getLevel() - 4; ++k) stones.push_back(s);
    if (s->amberLevel > 4)
      for (int k = 0; k < s->amberLevel - 4; ++k) stones.push_back(s);
  }
}

BonusProcessor::StoneList BonusProcessor::selectIceCreamWithSuperTargets() {
  // A spare list: the bonus rules give it back.
  StoneList list = SpareTargets::take();
  _field->selectStones(&destructible, SelectType::ACTIVE_FIELD, nullptr, list);
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    const StonePtr s = list[i];
    // Each selected stone gets a second entry. For a barrier with one level left, which the first
    // hit uses up, that entry is an EMPTY stone on the same place; otherwise the stone itself is
    // listed twice.
    if (s->isBarrier() && s->getTotalLevel() == 1) {
      list.push_back(GameStone::madeAgain(StoneType::EMPTY, s->posX(), s->posY(), nullptr));
      // The returned list goes back to the spares, so the new stone needs an owner that lasts
      // longer.
      _standIns.push_back(list.back());
    } else {
      list.push_back(s);
    }
  }
  return list;
}

BonusProcessor::StoneList& BonusProcessor::selectIceCreamDirectionTargets(const Direction* direction,
                                                                          const StonePtr& startStone,
                                                                          const StonePtr& secondStone, int radius,
                                                                          const StoneEffect* changeEffect,
                                                                          bool doubleDamageBlockers,
                                                                          StoneList& result) {
  if (!direction || !startStone) return result;
  const bool across = Direction::isHorizontal(direction);
  // The lanes are shifted across the direction of travel. For a horizontal roll at y 4 with radius
  // 1 they are rows 3, 4 and 5; for a vertical roll the columns shift instead.
  for (int i = -radius; i <= radius; ++i) {
    const int x = startStone->posX() + (across ? 0 : i);
    const int y = startStone->posY() + (across ? i : 0);
    _field->selectStonesByDirection(direction, nullptr, x, y, UNLIMITED, &iceCreamCheckRule, &skipDestructable,
                                    result);
  }
  // Takes the pair out wherever the lanes picked it up, so that the loop near the end can put each
  // back once. The search is done afresh for each stone because erase invalidates iterators.
  for (const StonePtr& pairStone : {startStone, secondStone}) {
    auto at = std::find(result.begin(), result.end(), pairStone);
    if (pairStone && at != result.end()) result.erase(at);
  }
  if (changeEffect) {
    const EffectList* list = nullptr;
    int level = 1;
    if (changeEffect == StoneEffect::BOMB) {
      list = &BOMB();
      level = 2;
    } else if (changeEffect == StoneEffect::SQUARE) {
      list = &SQUARE();
    } else if (StoneEffect::isLine(changeEffect)) {
      list = &LINES();
    } else if (changeEffect == StoneEffect::DIAGONAL) {
      list = &DIAGONAL();
    }
    // An effect that matches none of the cases leaves the list null, and then no stone is changed.
    if (list) {
      for (const StonePtr& s : result) {
        // Stones that are marked or covered by net, amber, sand or ink keep their effect.
        if (s->mark || s->netLevel > 0 || s->amberLevel > 0 || s->sandLevel > 0 || s->inkElementLevel > 0) continue;
        // The list also admits related bonuses: when the effect is HORIZONTAL, both a plain stone
        // and a VERTICAL one become HORIZONTAL, while a BOMB stays what it is.
        if (!StoneType::isRegular(s->stoneType()) || !contains(*list, s->effect())) continue;
        changeStoneEffect(*s, changeEffect, level);
      }
    }
  }
  if (doubleDamageBlockers) {
    const std::size_t count = result.size();
    for (std::size_t i = 0; i < count; ++i) {
      const StonePtr s = result[i];
      // A second entry means a second hit. Two blocker levels are enough, and so is a barrier with
      // more than one level. A CHEST does not qualify as a barrier but still does through its
      // blockers.
      if (s->getBlockersLevel() >= 2 ||
          (s->isBarrier() && s->getStoneType() != StoneType::CHEST && s->getTotalLevel() > 1))
        result.push_back(s);
    }
  }
  for (const StonePtr& front : {startStone, secondStone}) {
    if (!front) continue;
    // An ice cream of the pair with no blocker on it is not a target of its own roll; one under a
    // blocker is.
    if (front->effect() == StoneEffect::ICE_CREAM && front->getBlockersLevel() == 0) continue;
    result.insert(result.begin(), front);
  }
  // Comes after the doubling and the return of the pair, so these entries are placed by their
  // distance from the start stone too.
  vantrel::misc::sort::GameStoneDistanceSorter sorter(startStone->posX(), startStone->posY());
  ArrayUtils::sortArray(result, sorter);
  keepStandIns(result);
  return result;
}

// ---- lines ------------------------------------------------------------------

void BonusProcessor::ray(const Direction* direction, int x, int y, int swirl, StoneList& result) {
  directionRules::RULE_LINE_SELECTOR rule(swirl);
  const std::size_t before = result.size();
  _field->selectStonesByDirection(direction, nullptr, x, y, UNLIMITED, &rule, &skipDestructable, result);
  // EMPTY stones found by the ray are held here because the combination stores plain pointers.
  // Starting at before leaves the entries of earlier rays out of it.
  for (std::size_t i = before; i < result.size(); ++i)
    if (result[i]->stoneType() == StoneType::EMPTY) _standIns.push_back(result[i]);
}

void BonusProcessor::horizontal(StoneList& result, int x, int y, int swirl) {
  ray(Direction::LEFT, x, y, swirl, result);
  ray(Direction::RIGHT, x, y, swirl, result);
}

void BonusProcessor::vertical(StoneList& result, int x, int y, int swirl) {
  ray(Direction::TOP, x, y, swirl, result);
  ray(Direction::BOTTOM, x, y, swirl, result);
}

// Spreads the rows around y. Radius 1 has half 1 and gives y alone; radius 3 has half 2 and gives
// y-1, y and y+1; an even radius of 2 leans one way and gives y and y+1.
void BonusProcessor::horizontalLine(int x, int y, int radius, int swirl, StoneList& result) {
  const int half = (radius + 1) / 2;
  for (int i = 0; i < radius; ++i) horizontal(result, x, y + 1 + i - half, swirl);
}

// The same arithmetic over columns: radius 3 at x 5 covers 4, 5 and 6.
void BonusProcessor::verticalLine(int x, int y, int radius, int swirl, StoneList& result) {
  const int half = (radius + 1) / 2;
  for (int i = 0; i < radius; ++i) vertical(result, x + 1 + i - half, y, swirl);
}

void BonusProcessor::cross(int x, int y, int radius, int swirl, StoneList& result) {
  horizontalLine(x, y, radius, swirl, result);
  verticalLine(x, y, radius, swirl, result);
}

void BonusProcessor::diagonalLine(int x, int y, int swirl, StoneList& result) {
  for (const Direction* d : {Direction::TOP_LEFT, Direction::TOP_RIGHT, Direction::BOTTOM_LEFT, Direction::BOTTOM_RIGHT})
    ray(d, x, y, swirl, result);
}

// The list comes from the spares and passes to the caller, who should hand it back there when
// done, as with the other selections returned by value.
BonusProcessor::StoneList BonusProcessor::lineWithLineArray(const StonePtr& stone, int swirl) {
  StoneList list = SpareTargets::take();
  cross(stone->posX(), stone->posY(), 1, swirl, list);
  return list;
}

BonusProcessor::StoneList& BonusProcessor::lineWithDiagonalArray(const StonePtr& stone, int swirl, StoneList& list) {
  cross(stone->posX(), stone->posY(), 1, swirl, list);
  diagonalLine(stone->posX(), stone->posY(), swirl, list);
  return list;
}

BonusProcessor::StoneList BonusProcessor::lineWithBombArray(const StonePtr& stone) {
  StoneList list = SpareTargets::take();
  // Radius 3 widens each arm of the cross to three rows or columns.
  cross(stone->posX(), stone->posY(), 3, 3, list);
  return list;
}

// ---- blocks -------------------------------------------------------------------

void BonusProcessor::bombArray(int x, int y, StoneList& result) {
  // The upper bounds are exclusive: for x 4 they run from 3 to 6, which is columns 3, 4 and 5. The
  // inner area set next is the bonus's own cell.
  selector::Area area(x - 1, y - 1, x + 2, y + 2);
  area.setInTo(x, y, x + 1, y + 1);
  _field->selectStones(&destructible, SelectType::ACTIVE_FIELD, &area, result);
}

BonusProcessor::StoneList& BonusProcessor::bigBombArray(int x, int y, StoneList& result) {
  // Two cells to each side: for x 4 the bounds are 2 and 7, so columns 2 to 6 and a block of five
  // by five.
  selector::Area area(x - 2, y - 2, x + 3, y + 3);
  area.setInTo(x, y, x + 1, y + 1);
  return _field->selectStones(&destructible, SelectType::ACTIVE_FIELD, &area, result);
}

// ---- colours --------------------------------------------------------------------

BonusProcessor::StoneList& BonusProcessor::selectByTargetType(const StonePtr& target, StoneList& result) {
  // The type is read at this moment, so a super has to be given its new type before the call.
  selector::BY_STONE_TYPE_NO_BLOCKERS condition(target->getStoneType());
  return _field->selectStones(&condition, SelectType::ACTIVE_FIELD, nullptr, result);
}

namespace {
// BY_STONE_TYPE_EFFECTS_NO_BLOCKERS reading the effect list in place: that
// one copies its list, a new one for every super bonus. The check build
// asks it too, stone by stone (M3_TYPE_EFFECTS_CHECK).
class TypeEffectsNoBlockers final : public selector::IStoneSelector {
 public:
  // The target's type is copied when the selector is made and does not follow later changes. A
  // null target leaves a null type.
  TypeEffectsNoBlockers(const GameStone* target, const BonusProcessor::EffectList& effects, bool skipLockCombination)
      : _target(target),
        _effects(effects),
        _skipLockCombination(skipLockCombination),
        _stoneType(target ? target->getStoneType() : nullptr)
#ifdef M3_TYPE_EFFECTS_CHECK
        ,
        _long(target, effects, skipLockCombination)
#endif
  {
  }
  bool check(GameCell* cell, GameStone* stone) override {
    const bool accepted = accepts(stone);
#ifdef M3_TYPE_EFFECTS_CHECK
    if (accepted != _long.check(cell, stone)) {
      std::fprintf(stderr, "a bonus's kind and effect selection differs from the selector's\n");
      std::abort();
    }
#else
    (void)cell;
#endif
    return accepted;
  }
  int getMaximumCountToSelect() override { return 0; }

 private:
  bool accepts(const GameStone* stone) const {
    // The target is left out of its own selection. Types and effects are compared by pointer,
    // which works because each kind is one shared object.
    if (!stone || stone == _target) return false;
    if (_skipLockCombination && stone->lockCombination) return false;
    if (stone->stoneType() != _stoneType || stone->mark) return false;
    if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
    const StoneEffect* effect = stone->effect();
    for (const StoneEffect* e : _effects)
      if (e == effect) return true;
    return false;
  }

  const GameStone* _target;
  // A reference, so the list must outlive the selector. The lists passed in this code are function
  // statics, which do.
  const BonusProcessor::EffectList& _effects;
  bool _skipLockCombination;
  const StoneType* _stoneType;
#ifdef M3_TYPE_EFFECTS_CHECK
  selector::BY_STONE_TYPE_EFFECTS_NO_BLOCKERS _long;
#endif
};
}  // namespace

BonusProcessor::StoneList& BonusProcessor::selectByTypeEffects(const StonePtr& target, const EffectList& effects,
                                                               StoneList& result, bool skipLockCombination) {
  TypeEffectsNoBlockers condition(target.get(), effects, skipLockCombination);
  return _field->selectStones(&condition, SelectType::ACTIVE_FIELD, nullptr, result);
}

BonusProcessor::StoneList& BonusProcessor::superBombStones(const StonePtr& target, int level, StoneList& result) {
  // Marks where this selection starts, so stones the caller had already gathered are not turned
  // into bombs.
  const std::size_t before = result.size();
  // The last argument leaves out stones with lockCombination, such as those a square has just hit.
  selectByTypeEffects(target, BOMB(), result, true);
  for (std::size_t i = before; i < result.size(); ++i) changeStoneEffect(*result[i], StoneEffect::BOMB, level);
  return result;
}

BonusProcessor::StoneList BonusProcessor::superDiagonalStones(const StonePtr& target) {
  // A spare list: the bonus rules give it back.
  StoneList list = SpareTargets::take();
  selectByTypeEffects(target, DIAGONAL(), list);
  for (const StonePtr& s : list) changeStoneEffect(*s, StoneEffect::DIAGONAL);
  return list;
}

BonusProcessor::StoneList BonusProcessor::superLineStones(const StonePtr& target) {
  // A spare list: the bonus rules give it back.
  StoneList list = SpareTargets::take();
  selectByTypeEffects(target, LINES(), list);
  // Lines already on the board keep their direction. A random number is drawn only for the stones
  // that change, so the number of draws depends on the selection.
  for (const StonePtr& s : list)
    if (!StoneEffect::isLine(s->effect())) changeStoneEffect(*s, StoneEffect::getRandomLine(_random->nextDouble()));
  return list;
}

BonusProcessor::StoneList BonusProcessor::superSquareStones(const StonePtr& target) {
  // A spare list: the bonus rules give it back.
  StoneList list = SpareTargets::take();
  selectByTypeEffects(target, SQUARE(), list);
  // Squares found by the list are left alone; the plain stones become squares.
  for (const StonePtr& s : list)
    if (!StoneEffect::isBonus(s->effect())) changeStoneEffect(*s, StoneEffect::SQUARE);
  return list;
}

void BonusProcessor::changeStoneEffect(GameStone& stone, const StoneEffect* effect, int level) {
  // A stone that has the effect already keeps its level, its delay and its counters.
  if (stone.effect() == effect) return;
  // The counters take the stone as an argument, so it has to be released under its old effect
  // before the change and counted again under the new one. Moving the change out from between the
  // two pairs of calls would book it under the wrong effect.
  if (_generator) _generator->increaseAvailableCounters(&stone);
  if (_stoneCounter) _stoneCounter->decreaseStoneCounter(stone);
  stone.effect(effect);
  stone.setLevel(level);
  // A stone of level 2, as the ice cream makes of bombs, keeps its delayed state.
  if (level <= 1) stone.resetDelayed();
  if (_generator) _generator->decreaseAvailableCounters(&stone);
  if (_stoneCounter) _stoneCounter->increaseStoneCounter(stone);
  // The mirror is updated once the effect and level are final, and mirrorSpawn then takes over the
  // resulting mirrored value.
  _field->mirrorUpdateStone(stone, false);
  stone.mirrorSpawn = stone.mirrored;
}

// ---- squares --------------------------------------------------------------------

BonusProcessor::StoneList& BonusProcessor::squareArray(const StonePtr& stone, int count, const StoneSet* skip,
                                                       const StoneEffect* effect, const StoneType* stoneType,
                                                       bool isRocket, const CellColor* cellColor,
                                                       const StonePtr& otherStone, StoneList& result,
                                                       std::optional<bool> allowOtherSquere) {
  const bool player = _field->player;
  // Plain values: both rules live here, the one asked for is used.
  selector::NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR noSquare(player, cellColor);
  selector::NO_RUNES_NO_ENEMY_COLOOR anySquare(player, cellColor);
  // Only an explicit false bars other squares; an unset value counts as permission.
  selector::IStoneSelector* rule = allowOtherSquere.has_value() && !*allowOtherSquere
                                       ? static_cast<selector::IStoneSelector*>(&noSquare)
                                       : &anySquare;
  // The selectors get the address of these params, which live on the stack here, so they go back
  // before this function ends.
  const selector::combinated::SelectorParams params(stone, otherStone, cellColor, isRocket, effect);
  auto selectors = _squareSelectors->getSelectors(&params);
  // Both lists go back to their spares: every square makes them.
  using Views = selector::combinated::SquareSelectors::SpareViews;
  std::vector<selector::ICellStoneSelector*> views = Views::take();
  // The views are plain pointers to selectors that the other list owns. That is why the views are
  // given back first and the selectors after the pick.
  selector::combinated::SquareSelectors::raw(selectors, views);
  _field->prioritySelector(views, rule, count, skip, result);
  Views::give(views);
  selector::combinated::SquareSelectors::giveBack(selectors);
  if (effect && effect != StoneEffect::NONE) {
    // Begins at 0, so entries the caller passed in get carriers too; a carrying square needs an
    // empty result. The count is fixed because carriers are appended to the same vector.
    const std::size_t targets = result.size();
    for (std::size_t i = 0; i < targets; ++i) {
      const StonePtr t = result[i];
      // A kept stone made new: every carried square makes some.
      auto carrier = GameStone::madeAgain(stoneType ? stoneType : StoneType::RANDOM, t->posX(), t->posY(), effect);
      carrier->setLevel(1);
      // The flag keeps the carrier out of addSquareSkip, and duplicateStone leads back to the
      // stone it was made for.
      carrier->duplicate = true;
      carrier->duplicateStone = t;
      result.push_back(std::move(carrier));
    }
    // Puts the carriers ahead of the stones they stand on: targets a, b with carriers A, B go from
    // a, b, A, B to B, A, b, a.
    std::reverse(result.begin(), result.end());
  }
  keepStandIns(result);
  if (!_field->unitTest) squaresToAnalitics(result);
  return result;
}

void BonusProcessor::squaresToAnalitics(const StoneList& stones) {
  // Without a hints manager there is no way to tell goals apart, so nothing is counted.
  if (!_hintsManager) return;
  for (const StonePtr& s : stones)
    if (_hintsManager->isStoneGoal(s.get())) ++analytics::CategoryLevels::squaresCount;
}

// ---- skipping what already explodes ------------------------------------------

namespace {

// The places of the stones of some explosion trees, for boards of up to
// 16 by 16; a place outside that makes it give up (`overflow`).
struct PlaceMarks {
  static constexpr int SIDE = 16;
  // One bit per place: 16 by 16 places make four words of 64 bits.
  std::array<std::uint64_t, SIDE * SIDE / 64> bits{};
  bool overflow = false;

  void markTree(const Explosion& node) {
    if (const GameStone* stone = node.stone().get()) {
      const int x = stone->posX();
      const int y = stone->posY();
      // Gives up for the whole board, since a missing mark would let a stone that already explodes
      // stay in the list.
      if (x < 0 || y < 0 || x >= SIDE || y >= SIDE) {
        overflow = true;
        return;
      }
      // Example: (2,5) gives 37, bit 37 of word 0; (4,1) gives 65, bit 1 of word 1.
      const unsigned at = static_cast<unsigned>(x * SIDE + y);
      bits[at >> 6] |= std::uint64_t{1} << (at & 63u);
    }
    for (const auto& child : node.explosions()) {
      if (overflow) return;
      markTree(*child);
    }
  }
  // Inside the marked area, as every mark is.
  bool marked(const GameStone& stone) const {
    const int x = stone.posX();
    const int y = stone.posY();
    // No mark can exist out here, so the answer is false without touching the array.
    if (x < 0 || y < 0 || x >= SIDE || y >= SIDE) return false;
    const unsigned at = static_cast<unsigned>(x * SIDE + y);
    return (bits[at >> 6] >> (at & 63u)) & 1u;
  }
};

}  // namespace

void BonusProcessor::skipExplodedBarriers(Explosion* explosion, StoneList& result) {
  if (!explosion) return;
  // Skipping changes no explosion tree: they are walked in place.
  std::shared_ptr<Explosion> parent;
  // Picks one source of related trees: the group of a delayed explosion, or else the parent, or
  // else the explosion's own children. The parent's tree includes the siblings and this
  // explosion's own branch. The shared parent pointer is declared outside so that it outlives the
  // walk.
  const auto forRelated = [&](auto&& f) {
    const auto of = [&](Explosion* related) {
      if (related != explosion) f(related);
    };
    if (explosion->delayedExplosion && explosion->delayedTogether) {
      // Members of the group that no longer exist are passed over, and the explosion itself is not
      // compared with its own tree.
      for (const auto& weak : *explosion->delayedTogether)
        if (auto e = weak.lock()) of(e.get());
    } else if ((parent = parentOf(explosion))) {
      of(parent.get());
    } else {
      for (const auto& e : explosion->explosions()) of(e.get());
    }
  };
#ifdef M3_BONUS_SKIP_CHECK
  StoneList expected = result;
  forRelated([&](Explosion* related) { skipChildExplosions(related, expected); });
#endif
  // A stone leaves the list when some stone of the related trees stands on
  // its place, whichever it is: the trees' places are marked in one walk
  // and the list is passed once, where a pass per stone of the trees took
  // the same stones out.
  PlaceMarks marks;
  forRelated([&](Explosion* related) {
    if (!marks.overflow) marks.markTree(*related);
  });
  if (marks.overflow) {
    // Some stone lies outside the marks, so each stone of the trees gets its own pass over the
    // list. This is slower and works for any coordinates.
    forRelated([&](Explosion* related) { skipChildExplosions(related, result); });
  } else {
    std::erase_if(result, [&marks](const StonePtr& s) {
      if (!s || !marks.marked(*s)) return false;
      // A FLOWER without blockers stays a target even when its place is already exploding.
      // skipStones has the same exception, and the two have to stay equal, as the check build
      // compares their results.
      return !(s->getStoneType() == StoneType::FLOWER && s->getBlockersLevel() == 0);
    });
  }
#ifdef M3_BONUS_SKIP_CHECK
  if (result != expected) {
    std::fprintf(stderr, "bonus targets: the one pass over the related trees' places kept other stones\n");
    std::abort();
  }
#endif
}

// Goes through the whole tree and filters the list once per stone, so the cost is the size of the
// tree times the length of the list.
void BonusProcessor::skipChildExplosions(Explosion* explosion, StoneList& result) {
  skipStones(explosion->stone().get(), result);
  for (const auto& child : explosion->explosions()) skipChildExplosions(child.get(), result);
}

void BonusProcessor::skipStones(GameStone* stone, StoneList& result) {
  if (!stone) return;
  // Removes every entry on that place, duplicates included, and not just the same object.
  std::erase_if(result, [stone](const StonePtr& s) {
    if (!sameCell(s.get(), stone)) return false;
    return !(s->getStoneType() == StoneType::FLOWER && s->getBlockersLevel() == 0);
  });
}

// ---- bonus pairs ----------------------------------------------------------------

BonusProcessor::CombinationList* BonusProcessor::findSuperCombinations(const StoneList& stones,
                                                                       CombinationList& result) {
  // Anything but exactly two stones is no pair; null then means that nothing was added to the
  // result.
  if (stones.size() != 2) return nullptr;
  return findCombinations(stones[0], stones[1], result);
}

BonusProcessor::CombinationList* BonusProcessor::findCombinations(const StonePtr& one, const StonePtr& two,
                                                                  CombinationList& result) {
  if (!one || !two) return nullptr;
  // Every rule wants one of the two to carry a bonus: most swaps of plain
  // stones ask none of them.
  if (!mayPair(*one) && !mayPair(*two)) {
#ifdef M3_BONUS_PAIR_CHECK
    for (const auto& rule : _bonusBuilders)
      if (rule->check(one.get(), two.get())) {
        std::fprintf(stderr, "bonus pairs: a rule takes a pair in which neither stone carries a bonus\n");
        std::abort();
      }
#endif
    return nullptr;
  }
  // The first rule that accepts builds the combinations and the rest are not asked, so the order
  // in which createBonusRules lists them decides between rules that overlap.
  for (const auto& rule : _bonusBuilders)
    if (rule->check(one.get(), two.get())) return &rule->createCombinations(one, two, &result);
  return nullptr;
}

// The stones arrive as owning pointers and leave as plain ones, so each list passes through
// keepStandIns before its stones are copied into the scratch lists.
std::shared_ptr<Combination> BonusProcessor::combinationFactory(const StonePtr& stone, const Direction* direction,
                                                                const StoneList* horizontal,
                                                                const StoneList* vertical, bool isSuper,
                                                                int barrierExploderFlag,
                                                                const ExplosionEffect* effect) {
  Combination::StoneList& h = comboHorizontal();
  Combination::StoneList& v = comboVertical();
  // The scratch lists are shared by all calls on this thread and still hold the stones of the last
  // combination.
  h.clear();
  v.clear();
  if (horizontal) {
    keepStandIns(*horizontal);
    for (const StonePtr& s : *horizontal) h.push_back(s.get());
  }
  if (vertical) {
    keepStandIns(*vertical);
    for (const StonePtr& s : *vertical) v.push_back(s.get());
  }
  auto combination = CombinationFinder::keptCombination();
  // A missing list is passed as null and not as an empty list, so the combination can tell the two
  // apart.
  combination->reset(stone.get(), direction, horizontal ? &h : nullptr, vertical ? &v : nullptr, effect, std::nullopt,
                     nullptr, false);
  // Set after reset on a combination that may have been used before; the check build compares the
  // outcome with a new one to catch a value left over from earlier use.
  combination->isSuper(isSuper);
  combination->barrierExploderFlag = barrierExploderFlag;
#ifdef M3_KEPT_COMBINATION_CHECK
  Combination made(stone.get(), direction, horizontal ? &h : nullptr, vertical ? &v : nullptr, effect, std::nullopt,
                   nullptr, false);
  made.isSuper(isSuper);
  made.barrierExploderFlag = barrierExploderFlag;
  if (!combination->sameAs(made)) {
    std::fprintf(stderr, "M3_KEPT_COMBINATION_CHECK: a kept combination differs from a new one: %s\n",
                 combination->debugInfoString().c_str());
    std::abort();
  }
#endif
  return combination;
}

// Holds the stones that would otherwise lose their last owner when the caller's list is emptied or
// given back.
void BonusProcessor::keepStandIns(const StoneList& stones) {
  for (const StonePtr& s : stones) {
    if (!s) continue;
    // Board stones are owned by their cells.
    if (_field && _field->getStone(s->posX(), s->posY()) == s) continue;
    // The search keeps a stone from being held twice when it is listed twice or passes through
    // here again.
    if (std::find(_standIns.begin(), _standIns.end(), s) == _standIns.end()) _standIns.push_back(s);
  }
}

// Each injected member is named twice, in the metadata text and in a field call, and the names
// have to match; a new one needs both. The code tests most of these members for null before use,
// but relies on _field, _combinationFinder and _random being set.
INJECT_CLASS(BonusProcessor, "com.tramlo.vantrel.game.BonusProcessor", nullptr,
    R"({"vars":[)"
    R"({"name":"_combinationFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationFinder"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_hintsManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
    R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
    R"({"name":"_stoneCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
    R"({"name":"_cellColor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CellColorController"},)"
    R"({"name":"_columnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.column.ColumnController"},)"
    R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IInjector"},)"
    R"({"name":"_motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
    R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}],)"
    R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_combinationFinder", &BonusProcessor::_combinationFinder)
    .field("_field", &BonusProcessor::_field)
    .field("_hintsManager", &BonusProcessor::_hintsManager)
    .field("_generator", &BonusProcessor::_generator)
    .field("_stoneCounter", &BonusProcessor::_stoneCounter)
    .field("_cellColor", &BonusProcessor::_cellColor)
    .field("_columnController", &BonusProcessor::_columnController)
    .field("_injector", &BonusProcessor::_injector)
    .field("_motionController", &BonusProcessor::_motionController)
    .field("_bossAIController", &BonusProcessor::_bossAIController)
    .field("_random", &BonusProcessor::_random)
    .method("postConstruct", &BonusProcessor::postConstruct);

}  // namespace vantrel::game
