#include "vantrel/game/GameStone.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <typeinfo>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/RegularStoneInfo.h"
#include "vantrel/game/stones/StoneInfoConstructor.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define M3_STONE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define M3_STONE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define M3_STONE_POISON(p, n) ((void)(p), (void)(n))
#define M3_STONE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace vantrel::game {

GameStone::GameStone(const StoneType* stoneType, int x, int y, const StoneEffect* effect)
    : _posX(x), _posY(y), _stoneType(stoneType), _effect(effect) {
  lastStepMove.bind(this);
  GameStone::updateStoneInfo();
}

namespace {
// The test build stops where the kind or effect a stone keeps, or an answer
// it gives for its rules' class, is not its rules' answer.
inline void checkKeptRules([[maybe_unused]] const GameStone& stone) {
#ifdef M3_STONE_RULES_CHECK
  // Only an idle placeholder whose rules were let go has none (swept at
  // thread end).
  if (!stone.getInfo()) return;
  const stones::StoneInfo& rules = *stone.getInfo();
  const bool regular = stones::baseRules::regular(typeid(rules));
  const bool empty = stones::baseRules::empty(typeid(rules));
  if (stone.stoneType() != rules.relativeStoneType() || stone.effect() != rules.getEffect() ||
      stone.hasRegularRules() != regular || stone.hasEmptyRules() != empty) {
    std::fprintf(stderr, "GameStone: the kept kind, effect or rules' class differs from the rules'\n");
    std::abort();
  }
  if ((regular || empty) && (!rules.availableExplode() || stone.getLevel() != rules.getLevel() ||
                             stone.isDestroyed() != rules.isDestroyed() ||
                             stone.isMovable() != rules.isMovable() ||
                             stone.isIndestructible() != (stone.lockExplode || rules.isIndestructible()))) {
    std::fprintf(stderr, "GameStone: an answer for the rules' class differs from the rules'\n");
    std::abort();
  }
#endif
}

// A stone of every move gets these lists; they are kept for the next one.
struct FlyListTag;
using FlyLists = foundation::memory::SpareVectors<std::shared_ptr<graphics::FlyToPanelData>, FlyListTag>;
struct PrepareListTag;
using PrepareLists = foundation::memory::SpareVectors<std::shared_ptr<PrepareEffectData>, PrepareListTag>;
struct PrepareListsTag;
using PrepareListLists = foundation::memory::SpareVectors<std::vector<std::shared_ptr<PrepareEffectData>>, PrepareListsTag>;
// A prepare list's room, kept or made.
constexpr std::size_t PREPARE_LIST_ROOM = 8;
// A stone's room for groups: a blocker of several layers is hit by many
// blasts of one cascade.
constexpr std::size_t PREPARE_GROUPS_ROOM = 8;
}  // namespace

GameStone::~GameStone() {
  FlyLists::give(flyEffects);
  for (auto& list : listPrepareEffects) PrepareLists::give(list);
  PrepareListLists::give(listPrepareEffects);
  checkKeptRules(*this);
  // Most stones end without a fall path, or a belt's.
  if (movePath.capacity() != 0) PathItemPool::keepList(movePath);
  if (conveurMove.capacity() != 0) PathItemPool::keepBeltList(conveurMove);
}

namespace {
// Placeholders dropped on this thread, waiting to be made new again. Plain
// and constant-initialised, so that reaching it needs no set-up call.
struct IdlePlaces {
  static constexpr int CAPACITY = 256;
  GameStone* stones[CAPACITY];
  int count;
  bool closed;
  bool armed;
};
thread_local IdlePlaces idlePlaces{};
// Stones dropped with their regular rules, for madeAgain; closed with the
// placeholders.
thread_local IdlePlaces idleRegulars{};

template <class T>
void freeList(std::vector<T>& list) noexcept {
  if (list.capacity() != 0) std::vector<T>().swap(list);
}
}  // namespace

// A removal leaves a placeholder and a fall or a spawn drops it, for every
// stone of every move. A dropped one is kept, its rules with it, and made new
// again for the next; what its destructor does outside the stone (lists,
// tallies, landing flags, held objects) is done when it is dropped.
struct GameStone::EmptyPlaces {
  struct Drop {
    void operator()(GameStone* stone) const noexcept {
      if (stone != nullptr) keep(stone);
    }
  };

  // The size of a handed-out stone's count block, as its allocator is asked.
  static inline thread_local std::size_t countBytes = 0;
  template <class T>
  struct SizeProbe : foundation::memory::RecyclingAllocator<T> {
    SizeProbe() noexcept = default;
    template <class U>
    SizeProbe(const SizeProbe<U>&) noexcept {}
    T* allocate(std::size_t n) {
      countBytes = n * sizeof(T);
      return foundation::memory::RecyclingAllocator<T>::allocate(n);
    }
    template <class U>
    struct rebind {
      using other = SizeProbe<U>;
    };
  };

  // An idle stone still points at the count block of its last hand-out (its
  // own weak reference) until it is handed out again, and the new block is
  // taken before the old one goes: count blocks for `count` stones wait in
  // the recycler, made before any move.
  static void keepCounts(std::size_t count) {
    if (countBytes == 0) (void)StonePtr(static_cast<GameStone*>(nullptr), Drop{}, SizeProbe<GameStone>());
    keptRoom::keepIdleBlocks(countBytes, count);
  }
  struct Sweeper {
    ~Sweeper() {
      idlePlaces.closed = true;
      for (IdlePlaces* idle : {&idlePlaces, &idleRegulars}) {
        while (idle->count > 0) {
          GameStone* stone = idle->stones[--idle->count];
          M3_STONE_UNPOISON(stone, sizeof(GameStone));
          destroy(stone);
        }
      }
    }
  };
  static inline thread_local Sweeper sweeper;

  static void destroy(GameStone* stone) noexcept {
    stone->~GameStone();
    foundation::memory::Recycler::give(stone, sizeof(GameStone));
  }

  static void keep(GameStone* stone) noexcept {
    // Kept regular rules wait for madeAgain, the rest for a placeholder.
    const bool regular = stone->_rulesClass == RulesClass::REGULAR && keepsRules(*stone);
    IdlePlaces& idle = regular ? idleRegulars : idlePlaces;
    if (idlePlaces.closed || idle.count == IdlePlaces::CAPACITY) {
      destroy(stone);
      return;
    }
    if (holdsOnlyCommon(*stone))
      clearCommon(*stone);
    else
      clear(*stone);
#ifdef M3_STONE_KEEP_CHECK
    checkCleared(*stone);
#endif
    if (!idlePlaces.armed) {
      idlePlaces.armed = true;
      (void)&sweeper;
    }
    idle.stones[idle.count++] = stone;
    M3_STONE_POISON(stone, sizeof(GameStone));
  }

  // The rules of an empty place or regular ones, bound to this stone and
  // held by it alone: madeAgain sets a kind and effect on regular ones as on
  // new rules.
  static bool keepsRules(const GameStone& s) {
    const stones::StoneInfo* rules = s._info.get();
    if (rules == nullptr || s._info.use_count() != 1 || rules->getStone() != &s) return false;
    if (s._rulesClass == RulesClass::REGULAR) return true;
    return s._rulesClass == RulesClass::EMPTY && rules->getStoneType() == StoneType::EMPTY &&
           rules->realEffect() == StoneEffect::NONE && rules->getEffect() == StoneEffect::NONE;
  }

  // The destructor's work in its order (body, then the members last to
  // first), leaving every member as the constructor sets it.
  static void clear(GameStone& s) noexcept { clearIn<true>(s); }

  // --- the common drop ---
  // A removed stone or a placeholder mostly holds no list, no held object
  // and no substitute: only its rules, its fall path and the explosion that
  // hit it. One test of them all lets clearCommon skip the rest.
  static bool holdsOnlyCommon(const GameStone& s) noexcept {
    const auto bits = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
    return (bits(s.flyEffects.data()) | bits(s.listPrepareEffects.data()) | bits(s.conveurMove.data()) |
            bits(s.flowerColors.get()) | bits(s.removedColorIndexes.get()) | bits(s.platformTrigger.get()) |
            bits(s.chestData.get()) | bits(s.friend_.get()) | bits(s.duplicateStone.get())) == 0;
  }

  // clear for a stone that holdsOnlyCommon: the members it tested are
  // already as new (empty lists without room, null objects), so their
  // giving and freeing are left out; the rest is clear's work in clear's
  // order, so that the pools and the recycler see the same sequence.
  static void clearCommon(GameStone& s) noexcept { clearIn<false>(s); }

  template <bool Rare>
  static void clearIn(GameStone& s) noexcept {
    if constexpr (Rare) {
      FlyLists::give(s.flyEffects);
      for (auto& list : s.listPrepareEffects) PrepareLists::give(list);
      PrepareListLists::give(s.listPrepareEffects);
    }
    checkKeptRules(s);
    if (s.movePath.capacity() != 0) PathItemPool::keepList(s.movePath);
    s._standingIn = nullptr;
    if (!keepsRules(s)) s._info.reset();
    s._generatorPosY = -1;
    s._generatorPosX = -1;
    s._spawn = false;
    s._escapedRune = nullptr;
    s._level = 1;
    s._effect = StoneEffect::NONE;
    s._stoneType = StoneType::EMPTY;
    s.finishFall = false;
    s.processed = false;
    s.spawnIteration = 0;
    s.spawnedCell = nullptr;
    s.explodeTime = 0;
    s.parentExplosion.reset();
    s.isClone = false;
    if constexpr (Rare) {
      freeList(s.flyEffects);
      freeList(s.listPrepareEffects);
      if (s.conveurMove.capacity() != 0) PathItemPool::keepBeltList(s.conveurMove);
      freeList(s.conveurMove);
      s.flowerColors.reset();
      s.removedColorIndexes.reset();
    }
    s.penalti = 0;
    if constexpr (Rare) s.platformTrigger.reset();
    s.afterRemove = false;
    s.inkElementLevel = 0;
    s.sandLevel = 0;
    if constexpr (Rare) s.chestData.reset();
    s.amberLevel = 0;
    s.netLevel = 0;
    if constexpr (Rare) s.friend_.reset();
    s.antiPriority = 0;
    freeList(s.movePath);
    s.lastMove = nullptr;
    if constexpr (Rare) s.duplicateStone.reset();
    s.allowedSwap = true;
    s.lastStepMove = false;
    s.isMoving = false;
    static_cast<StoneMoveFlags&>(s) = StoneMoveFlags{};
    static_cast<StonePlainValues&>(s) = StonePlainValues{};
  }

  // The test build stops where a kept stone is not as clear leaves it:
  // every member the constructor sets, as it sets it.
  static void checkCleared([[maybe_unused]] const GameStone& s) noexcept {
#ifdef M3_STONE_KEEP_CHECK
    const StonePlainValues& p = s;
    const StonePlainValues plain{};
    const StoneMoveFlags& m = s;
    const StoneMoveFlags flags{};
    const bool same =
        p.spawnCellColor == plain.spawnCellColor && p.hornCounter == plain.hornCounter &&
        p.inkwellCounter == plain.inkwellCounter && p.mark == plain.mark &&
        p.destructibleSwipe == plain.destructibleSwipe && p.allowedMove == plain.allowedMove &&
        p.isDetermined == plain.isDetermined && p.mirrored == plain.mirrored &&
        p.skipInBonusSelector == plain.skipInBonusSelector && m.counterEffect == flags.counterEffect &&
        m.usedKeys == flags.usedKeys && m.lockFall == flags.lockFall && m.lockCombination == flags.lockCombination &&
        m.lockExplode == flags.lockExplode && m.duplicate == flags.duplicate &&
        m.destroyFromSquare == flags.destroyFromSquare && m.silentExplode == flags.silentExplode &&
        m.mirrorComplete == flags.mirrorComplete && m.mirrorCopy == flags.mirrorCopy &&
        m.mirrorSpawn == flags.mirrorSpawn && m.destroyBlockers == flags.destroyBlockers && !s.isMoving &&
        !bool(s.lastStepMove) && s.allowedSwap && !s.duplicateStone && s.lastMove == nullptr &&
        s.movePath.capacity() == 0 && s.antiPriority == 0 && !s.friend_ && s.netLevel == 0 && s.amberLevel == 0 &&
        !s.chestData && s.sandLevel == 0 && int(s.inkElementLevel) == 0 && !s.afterRemove && !s.platformTrigger &&
        s.penalti == 0 && !s.removedColorIndexes && !s.flowerColors && s.conveurMove.capacity() == 0 &&
        s.listPrepareEffects.capacity() == 0 && s.flyEffects.capacity() == 0 && !s.isClone &&
        s.parentExplosion.expired() && !s.parentExplosion.owner_before(std::weak_ptr<Explosion>{}) &&
        !std::weak_ptr<Explosion>{}.owner_before(s.parentExplosion) && s.explodeTime == 0 &&
        s.spawnedCell == nullptr && s.spawnIteration == 0 && !s.processed && !s.finishFall &&
        s._stoneType == StoneType::EMPTY && s._effect == StoneEffect::NONE && s._level == 1 &&
        s._escapedRune == nullptr && !s._spawn && s._generatorPosX == -1 && s._generatorPosY == -1 &&
        s._standingIn == nullptr && (!s._info || keepsRules(s));
    if (!same) {
      std::fprintf(stderr, "GameStone: a dropped stone kept idle is not cleared as new\n");
      std::abort();
    }
#endif
  }

  // A new stone in a block of the recycler, for when no idle one is kept.
  static GameStone* madeInBlock(const StoneType* stoneType, int x, int y, const StoneEffect* effect) {
    void* block = foundation::memory::Recycler::take(sizeof(GameStone));
    try {
      return new (block) GameStone(stoneType, x, y, effect);
    } catch (...) {
      foundation::memory::Recycler::give(block, sizeof(GameStone));
      throw;
    }
  }

  // A kept stone of the other list, given new rules as the constructor
  // does. Bonuses are made from regular stones and dropped with other rules,
  // so each list alone would run dry while the other fills.
  static void remade(GameStone& s, const StoneType* stoneType, int x, int y, const StoneEffect* effect) {
    s._posX = x;
    s._posY = y;
    s._stoneType = stoneType;
    s._effect = effect;
    s._info.reset();
    s._rulesClass = RulesClass::OTHER;
    s.updateStoneInfo();
    checkAsNew(s);
  }

  // Handed out with the drop that keeps it idle. Should the count's block
  // fail, the drop keeps the stone.
  static StonePtr handedOut(GameStone* stone) {
    return StonePtr(stone, Drop{}, foundation::memory::RecyclingAllocator<GameStone>());
  }

  static void checkAsNew([[maybe_unused]] const GameStone& s) {
#ifdef M3_EMPTY_PLACE_CHECK
    const GameStone fresh(s._stoneType, s._posX, s._posY, s._effect);
    const stones::StoneInfo& a = *s._info;
    const stones::StoneInfo& b = *fresh._info;
    const auto* ra = dynamic_cast<const stones::RegularStoneInfo*>(&a);
    const auto* rb = dynamic_cast<const stones::RegularStoneInfo*>(&b);
    const StonePlainValues& pa = s;
    const StonePlainValues& pb = fresh;
    const StoneMoveFlags& ma = s;
    const StoneMoveFlags& mb = fresh;
    const bool same =
        typeid(a) == typeid(b) && a.getStone() == &s && a.getStoneType() == b.getStoneType() &&
        (!ra || ra->delayed() == rb->delayed()) &&
        a.realEffect() == b.realEffect() && a.getEffect() == b.getEffect() && s._info.use_count() == 1 &&
        pa.spawnCellColor == pb.spawnCellColor && pa.hornCounter == pb.hornCounter &&
        pa.inkwellCounter == pb.inkwellCounter && pa.mark == pb.mark && pa.destructibleSwipe == pb.destructibleSwipe &&
        pa.allowedMove == pb.allowedMove && pa.isDetermined == pb.isDetermined && pa.mirrored == pb.mirrored &&
        pa.skipInBonusSelector == pb.skipInBonusSelector && ma.counterEffect == mb.counterEffect &&
        ma.usedKeys == mb.usedKeys && ma.lockFall == mb.lockFall && ma.lockCombination == mb.lockCombination &&
        ma.lockExplode == mb.lockExplode && ma.duplicate == mb.duplicate &&
        ma.destroyFromSquare == mb.destroyFromSquare && ma.silentExplode == mb.silentExplode &&
        ma.mirrorComplete == mb.mirrorComplete && ma.mirrorCopy == mb.mirrorCopy &&
        ma.mirrorSpawn == mb.mirrorSpawn && ma.destroyBlockers == mb.destroyBlockers &&
        s.isMoving == fresh.isMoving && bool(s.lastStepMove) == bool(fresh.lastStepMove) &&
        s.lastStepMove.owner() == &s && s.allowedSwap == fresh.allowedSwap && !s.duplicateStone &&
        s.lastMove == fresh.lastMove && s.movePath.capacity() == 0 && s.antiPriority == fresh.antiPriority &&
        !s.friend_ && s.netLevel == fresh.netLevel && s.amberLevel == fresh.amberLevel && !s.chestData &&
        s.sandLevel == fresh.sandLevel && int(s.inkElementLevel) == int(fresh.inkElementLevel) &&
        s.afterRemove == fresh.afterRemove && !s.platformTrigger && s.penalti == fresh.penalti &&
        !s.removedColorIndexes && !s.flowerColors && s.conveurMove.capacity() == 0 &&
        s.listPrepareEffects.capacity() == 0 && s.flyEffects.capacity() == 0 && s.isClone == fresh.isClone &&
        !s.parentExplosion.owner_before(fresh.parentExplosion) &&
        !fresh.parentExplosion.owner_before(s.parentExplosion) && s.explodeTime == fresh.explodeTime &&
        s.spawnedCell == fresh.spawnedCell && s.spawnIteration == fresh.spawnIteration &&
        s.processed == fresh.processed && s.finishFall == fresh.finishFall && s._posX == fresh._posX &&
        s._posY == fresh._posY && s._stoneType == fresh._stoneType && s._effect == fresh._effect &&
        s._level == fresh._level && s._escapedRune == fresh._escapedRune && s._spawn == fresh._spawn &&
        s._generatorPosX == fresh._generatorPosX && s._generatorPosY == fresh._generatorPosY &&
        s._relativeType == fresh._relativeType && s._shownEffect == fresh._shownEffect &&
        s._rulesClass == fresh._rulesClass && s._standingIn == fresh._standingIn && s.weak_from_this().expired();
    if (!same) {
      std::fprintf(stderr, "GameStone: a stone made new again differs from a new one\n");
      std::abort();
    }
#endif
  }
};

namespace {
// The list's last idle stone, or none.
GameStone* takeIdle(IdlePlaces& idle) {
  if (idle.count == 0) return nullptr;
  GameStone* stone = idle.stones[--idle.count];
  M3_STONE_UNPOISON(stone, sizeof(GameStone));
  return stone;
}
}  // namespace

GameStone::StonePtr GameStone::emptyPlace(int x, int y) {
  GameStone* stone = takeIdle(idlePlaces);
  if (stone != nullptr) {
    stone->_posX = x;
    stone->_posY = y;
    // Rules that were changed or shared were let go: made as new.
    if (!stone->_info) stone->updateStoneInfo();
    EmptyPlaces::checkAsNew(*stone);
  } else if ((stone = takeIdle(idleRegulars)) != nullptr) {
    EmptyPlaces::remade(*stone, StoneType::EMPTY, x, y, StoneEffect::NONE);
  } else {
    stone = EmptyPlaces::madeInBlock(StoneType::EMPTY, x, y, StoneEffect::NONE);
  }
  return EmptyPlaces::handedOut(stone);
}

namespace {
// Whether a kind and an effect take regular rules, by their numbers (0 for
// no effect): 0 not asked yet, 1 they do, 2 they do not. The rules' tables
// are fixed; effects made at run time have no slot and are asked each time.
thread_local unsigned char regularRules[StoneType::COUNT + 1][StoneEffect::COUNT + 1];

unsigned char* regularRulesSlot(const StoneType* stoneType, const StoneEffect* effect) {
  if (stoneType == nullptr) return nullptr;
  const int type = stoneType->id();
  const int fx = effect != nullptr ? effect->id() : 0;
  if (type < 0 || type > StoneType::COUNT || fx < 0 || fx > StoneEffect::COUNT) return nullptr;
  return &regularRules[type][fx];
}
}  // namespace

GameStone::StonePtr GameStone::madeAgain(const StoneType* stoneType, int x, int y, const StoneEffect* effect) {
  GameStone* stone = takeIdle(idleRegulars);
  if (stone != nullptr) {
    stone->_posX = x;
    stone->_posY = y;
    stone->_stoneType = stoneType;
    stone->_effect = effect;
    // The kept rules take the kind and effect as new rules would; a kind of
    // other rules gets new ones.
    unsigned char* known = regularRulesSlot(stoneType, effect);
    if (known != nullptr && *known == 1) {
      auto& rules = static_cast<stones::RegularStoneInfo&>(*stone->_info);
      rules.setStoneType(stoneType);
      rules.RegularStoneInfo::setEffect(effect);
      // What updateStoneInfo takes from regular rules.
      stone->_shownEffect = rules.getEffect();
      stone->_rulesClass = RulesClass::REGULAR;
      stone->_relativeType = rules.getStoneType();
    } else {
      const bool regular = stones::StoneInfoConstructor::retypeInPlace(stone, stoneType, effect);
      if (known != nullptr) *known = regular ? 1 : 2;
      if (!regular) stone->_info.reset();
      stone->updateStoneInfo();
    }
    EmptyPlaces::checkAsNew(*stone);
  } else if ((stone = takeIdle(idlePlaces)) != nullptr) {
    EmptyPlaces::remade(*stone, stoneType, x, y, effect);
  } else {
    stone = EmptyPlaces::madeInBlock(stoneType, x, y, effect);
  }
  return EmptyPlaces::handedOut(stone);
}


void GameStone::keepIdle(int count) {
  // Half of each kind: a removal makes a placeholder, a spawn a regular one.
  const int each = std::min(count / 2, IdlePlaces::CAPACITY);
  while (idlePlaces.count < each && !idlePlaces.closed)
    EmptyPlaces::keep(EmptyPlaces::madeInBlock(StoneType::EMPTY, -1, -1, StoneEffect::NONE));
  while (idleRegulars.count < each && !idlePlaces.closed) {
    const int before = idleRegulars.count;
    EmptyPlaces::keep(EmptyPlaces::madeInBlock(StoneType::RED, -1, -1, StoneEffect::NONE));
    if (idleRegulars.count == before) break;
  }
  const auto lists = static_cast<std::size_t>(std::max(0, each));
  keptRoom::topUpLists<FlyLists>(lists, 4);
  keptRoom::topUpLists<PrepareLists>(lists, PREPARE_LIST_ROOM);
  keptRoom::topUpLists<PrepareListLists>(lists, PREPARE_GROUPS_ROOM);
  // The count blocks' size class is shared with other small objects, and a
  // long cascade holds handed-out stones well past the idle ones: twice the
  // stones ran dry on a level played alone.
  EmptyPlaces::keepCounts(4 * static_cast<std::size_t>(std::max(0, count)));
}

void GameStone::clearHitRecords() noexcept {
  flyEffects.clear();
  for (auto& list : listPrepareEffects) PrepareLists::give(list);
  listPrepareEffects.clear();
}

void GameStone::dispose() {}

void GameStone::updateStoneInfo() {
  // Kept rules need no new reference to themselves.
  const stones::StoneInfo* kept = _info.get();
  if (kept == nullptr || kept->getStoneType() != _stoneType || kept->realEffect() != _effect) {
    // A recolour mostly keeps regular rules: no new reference to them either.
    if (_rulesClass != RulesClass::REGULAR || !stones::StoneInfoConstructor::retypeInPlace(this, _stoneType, _effect))
      _info = stones::StoneInfoConstructor::create(this, _stoneType, _effect);
  }
  _shownEffect = _info->getEffect();
  const stones::StoneInfo& info = *_info;
  const std::type_info& rules = typeid(info);
  _rulesClass = stones::baseRules::regular(rules) ? RulesClass::REGULAR
                : stones::baseRules::empty(rules) ? RulesClass::EMPTY
                                                   : RulesClass::OTHER;
  // Neither the regular nor the empty rules make the kind relative.
  _relativeType = _rulesClass != RulesClass::OTHER ? _info->getStoneType() : _info->relativeStoneType();
  if (_standingIn) _standingIn->stoneTypeChanged();
}

bool GameStone::canMatch() const {
  checkKeptRules(*this);
  // An ink element of level 1 still lets the stone match; regular rules
  // match by the kind unless waiting as a delayed explosion.
  const bool rules = _rulesClass == RulesClass::REGULAR ? _relativeType->canMatch && !_info->isDelayedExplosion()
                                                        : _info->canMatch();
  return rules && amberLevel <= 0 && sandLevel <= 0 && inkElementLevel < 2;
}

const StoneType* GameStone::stoneType(const StoneType* value) {
  _stoneType = value;
  updateStoneInfo();
  return value;
}

void GameStone::updateStoneEffect(const StoneEffect* effect) {
  _effect = effect;
  updateStoneInfo();
  _info->updateLevel();
}

const StoneEffect* GameStone::effect(const StoneEffect* value) {
  updateStoneEffect(value);
  return value;
}

void GameStone::applyExplode() {
  checkKeptRules(*this);
  // Only other rules than the regular and the empty ones can refuse a hit.
  if (_rulesClass == RulesClass::OTHER && !_info->availableExplode()) return;
  if (amberLevel >= 1) {
    --amberLevel;
    lastStepMove = true;
  } else if (inkElementLevel >= 1) {
    --inkElementLevel;
    lastStepMove = true;
  } else if (netLevel >= 1) {
    --netLevel;
  } else if (sandLevel >= 1) {
    --sandLevel;
    lastStepMove = true;
  } else if (_level >= 1) {
    --_level;
  } else {
    return;
  }
  if (_standingIn) CompactBoard::valuesWritten(*_standingIn);
}

void GameStone::saveCounterEffect() {
  if (counterEffect != nullptr) return;
  // Captured once, at the last level in total (a bomb already at two).
  const int total = getTotalLevel();
  if ((_effect != StoneEffect::NONE && total == 1) || (_effect == StoneEffect::BOMB && total == 2)) {
    counterEffect = _info->counterEffect();
  }
}

void GameStone::pushListPrepareEffects(const std::vector<std::shared_ptr<PrepareEffectData>>& effects) {
  // With no spare to take, room for a few at once.
  if (listPrepareEffects.capacity() == 0) {
    listPrepareEffects = PrepareListLists::take();
    if (listPrepareEffects.capacity() == 0) listPrepareEffects.reserve(PREPARE_GROUPS_ROOM);
  }
  std::vector<std::shared_ptr<PrepareEffectData>> list = PrepareLists::take();
  if (list.capacity() < effects.size()) list.reserve(std::max<std::size_t>(effects.size(), PREPARE_LIST_ROOM));
  list.assign(effects.begin(), effects.end());
  listPrepareEffects.push_back(std::move(list));
}

void GameStone::keepPrepareGroupsRoom(std::size_t groups) {
  if (listPrepareEffects.capacity() == 0) listPrepareEffects = PrepareListLists::take();
  if (listPrepareEffects.capacity() < groups) listPrepareEffects.reserve(groups);
}

void GameStone::keepPrepareList(std::vector<std::shared_ptr<PrepareEffectData>>& list) noexcept {
  // A short copy would only be outgrown by the next push: freed instead.
  if (list.capacity() < PREPARE_LIST_ROOM) return;
  PrepareLists::give(list);
}

void GameStone::addFlyEffect(std::shared_ptr<graphics::FlyToPanelData> data) {
  if (flyEffects.capacity() == 0) {
    flyEffects = FlyLists::take();
    if (flyEffects.capacity() == 0) flyEffects.reserve(4);
  }
  flyEffects.push_back(std::move(data));
}

void GameStone::setGeneratorPositon(int x, int y) {
  _generatorPosX = x;
  _generatorPosY = y;
}

void GameStone::setPosition(int x, int y) {
  checkKeptRules(*this);
  lastMove = Direction::getDirection(_posX - x, _posY - y);
  _posX = x;
  _posY = y;
  if (_standingIn) _standingIn->stonePositionChanged();
}

bool GameStone::waitForExplosion() const {
  if (!_stoneType->waitForExplosion) return false;
  if (_level == 0) return true;
  return _stoneType == StoneType::FLOWER || _stoneType == StoneType::PLATFORM_LEVER;
}

std::string GameStone::debugInfoString() const {
  std::string text(_info->relativeStoneType()->name());
  text += '|';
  text += _info->getEffect()->name();
  text += '(' + std::to_string(_posX) + ',' + std::to_string(_posY) + ')';
  if (duplicate) text += ",duplicate";
  if (isDestroyed()) text += ",DESTROYED";
  if (isDelayedExplosion()) text += ",DELAYED";
  return text;
}

}  // namespace vantrel::game
