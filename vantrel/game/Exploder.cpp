#include "vantrel/game/Exploder.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/events/ExploderEvent.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/CraftController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/graphics/FlyToPanelData.h"

namespace vantrel::game {

INJECT_CLASS(Exploder, "com.tramlo.vantrel.game.Exploder", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
    R"({"name":"_bonusCollector","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusCollector"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_craftController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CraftController"},)"
    R"({"name":"_colorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CellColorController"},)"
    R"({"name":"_sandController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SandController"},)"
    R"({"name":"_asctionsFactory","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_field", &Exploder::_field)
    .field("_levelCounter", &Exploder::_levelCounter)
    .field("_scoreController", &Exploder::_scoreController)
    .field("_bonusCollector", &Exploder::_bonusCollector)
    .field("_lCController", &Exploder::_lCController)
    .field("_craftController", &Exploder::_craftController)
    .field("_colorController", &Exploder::_colorController)
    .field("_sandController", &Exploder::_sandController)
    .field("_asctionsFactory", &Exploder::_asctionsFactory)
    .field("_timeline", &Exploder::_timeline);

namespace {

// A kept scratch list of a delayed bomb's ancestors: delayed bombs are hit
// often in a cascade, deep in its trees.
constexpr std::size_t ANCESTORS_ROOM = 64;
std::vector<ExplosionPtr>& keptAncestors() {
  thread_local std::vector<ExplosionPtr> ancestors;
  return ancestors;
}

// The object is a stone: no checked cast needed.
GameStonePtr shared(GameStone* stone) {
  return stone ? std::static_pointer_cast<GameStone>(stone->shared_from_this()) : nullptr;
}

const std::string& noType() {
  static const std::string empty;
  return empty;
}

// Every board's exploder asks for the same few names, whose own texts may
// be made anew with the level: the text last given for a slot is taken
// again when it reads the same, else the process's copy is looked up.
const std::string* lastKindNames[40];
const std::string* lastEffectNames[32];

[[gnu::noinline, gnu::cold]] const std::string* nameOf(const std::string*& last, std::string_view name) {
  if (last == nullptr || *last != name) last = &foundation::memory::internedText(name);
  return last;
}

// The slot's text, filled on first use: every id has one name.
const std::string& nameIn(const std::string*& slot, const std::string*& last, std::string_view name) {
  if (slot == nullptr) [[unlikely]]
    slot = nameOf(last, name);
  return *slot;
}

// The slot of an id in a table of `size`: ids are mostly below it.
inline std::size_t slotOf(int id, std::size_t size) {
  const auto at = static_cast<std::size_t>(id);
  return at < size ? at : at % size;
}

// Wraps like the counter's own adds.
void bump(LevelCounter::Data::Entry& entry, std::int32_t delta) {
  entry.second =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.second) + static_cast<std::uint32_t>(delta));
}

}  // namespace

// A board's set-up: its biggest cascades then find their nodes and lists,
// and a pair's node the one copy of its subtype (made once a process).
Exploder::Exploder() {
  Explosion::keepRoom();
  timeline::actions::ExplodeAction::keepRoom();
  if (std::vector<ExplosionPtr>& ancestors = keptAncestors(); ancestors.capacity() < ANCESTORS_ROOM)
    ancestors.reserve(ANCESTORS_ROOM);
  static const bool interned = [] {
    for (std::string_view name : Combination::PAIR_NAMES) foundation::memory::internedText(name);
    return true;
  }();
  (void)interned;
}
Exploder::~Exploder() = default;

void Exploder::updateExplosion(Explosion& explosion, const Combination& combination) {
  // Only new nodes come here, with no spawn stone yet.
  if (GameStonePtr spawn = combination.getSpawnStone(explosion.stone().get())) explosion.spawnStone(std::move(spawn));
#ifdef M3_FRESH_EXPLOSION_CHECK
  if (explosion.spawnStone() != combination.getSpawnStone(explosion.stone().get())) {
    std::fprintf(stderr, "a combination's node holds another spawn stone than the combination gives\n");
    std::abort();
  }
#endif
  if (combination.soundToPlay()) explosion.soundToPlay(combination.soundToPlay());
  explosion.userMarch(combination.userMarch());
  explosion.fromBooster = combination.fromBooster();
  explosion.barrierExploderFlag = combination.barrierExploderFlag;
}

Exploder::ExplosionList Exploder::createExplosions(const CombinationList& combinations) {
  ExplosionList roots = RootLists::take();
  roots.reserve(combinations.size());
  for (const auto& combination : combinations) {
    Explosion& root = *roots.emplace_back(explodeCombination(*combination));
    if (_bonusCollector) _bonusCollector->updateExplosion(root, *combination, *_field, this);
    if (_craftController) _craftController->updateExplosion(root, *combination);
    if (_colorController) _colorController->updateExplosion(root);
  }
  return roots;
}

Exploder::ExplosionPtr Exploder::explodeCombination(Combination& combination) {
  GameStone* central = combination.stone();
  auto root = foundation::memory::makeRecycled<Explosion>(shared(central), combination.effect());
  if (!central->isDestroyed()) {
    updateExplosion(*root, combination);
    root->addDelaySec(combination.explosionDelay);
    root->isSuper(combination.isSuper());
    // A new node holds no merge stone, data, other stone nor subtype: only
    // what a combination has is copied.
    if (GameStone* merge = combination.mergeStone()) root->mergeStone(shared(merge));
    if (!combination.data.isNone()) root->data(combination.data);
    if (combination.otherStone) root->otherStone = shared(combination.otherStone);
    root->startEffect = combination.startEffect;
    root->cellColor = combination.cellColor;
    root->direction = combination.direction();
  }
  if (const Combination::StoneList* stones = combination.stones()) {
    for (GameStone* stone : *stones) {
      if (stone == central || stone->isDestroyed()) continue;
      auto child = foundation::memory::makeRecycled<Explosion>(shared(stone), combination.getEffectStone(stone));
      updateExplosion(*child, combination);
      child->parentExplosion = root;
      child->startEffect = combination.getStartEffectStone(stone);
      root->pushExplosion(std::move(child));
    }
  }
  if (combination.subType()) root->subType(combination.subType());
#ifdef M3_FRESH_EXPLOSION_CHECK
  // The long way copies every field: the root must hold what it would have.
  if (!central->isDestroyed() &&
      (root->mergeStone() != shared(combination.mergeStone()) || !(root->data() == combination.data) ||
       root->otherStone != shared(combination.otherStone))) {
    std::fprintf(stderr, "a combination's root holds another merge stone, data or other stone than copied\n");
    std::abort();
  }
  if (root->subType() != combination.subType()) {
    std::fprintf(stderr, "a combination's root holds another subtype than copied\n");
    std::abort();
  }
#endif
  return root;
}

void Exploder::explodeCombinations(const CombinationList& combinations) {
  ExplosionList roots = createExplosions(combinations);
  createExplodeActionsRecurcive(roots, 0);
  // The board's explosions are shown: the heroes beside it take it as the
  // player being active. Built only for a listener, and it changes nothing
  // of the game.
  // The type's text, made once: asked on every filing.
  static const std::string viewType(events::ExploderEvent::EXPLOSION_VIEW);
  foundation::events::IEventDispatcher* ed = _asctionsFactory ? _asctionsFactory->ed : nullptr;
  if (ed && ed->hasEventListener(viewType)) {
    events::ExploderEvent shown(events::ExploderEvent::EXPLOSION_VIEW, std::make_shared<ExplosionList>(roots),
                                std::make_shared<CombinationList>(combinations));
    ed->dispatchEvent(shown);
  }
  RootLists::give(roots);
}

float Exploder::createExplodeActionsRecurcive(const ExplosionList& explosions, float parentDelay) {
  // The last action is joined only within one filing of trees.
  struct Depth {
    Exploder& exploder;
    ~Depth() {
      if (--exploder._filingDepth == 0) exploder._joinTo.clear();
    }
  } depth{*this};
  ++_filingDepth;
  float latest = parentDelay;
  timeline::ActionsFactory* factory = _asctionsFactory.get();
  for (const ExplosionPtr& explosion : explosions) {
    // As initialising the node's action would: the children's delays are
    // final before they are read below.
    timeline::actions::ExplodeAction::prepareChildren(factory, *explosion);
    const float start = parentDelay + explosion->delay();
    latest = std::max(latest, start);
    const float offset = timeline::actions::ExplodeAction::offsetOf(factory, *explosion);
    // Most nodes are leaves: their subtree ends where their own start does.
    const float below = start + offset;
    const ExplosionList& children = explosion->explosions();
    const float subtree = children.empty() ? below : createExplodeActionsRecurcive(children, below);
    latest = std::max(latest, subtree);
    fileExplosion(explosion, start, offset);
    const bool lockFall = explosion->effect()->lockFall || (explosion->startEffect && explosion->startEffect->lockFall);
    if (lockFall) {
      addActionToTimeline(foundation::memory::makeRecycled<timeline::actions::FallStonesSetLockAction>(true), 0);
      addActionToTimeline(foundation::memory::makeRecycled<timeline::actions::FallStonesSetLockAction>(false), subtree);
    }
  }
  return latest;
}

void Exploder::fileExplosion(const ExplosionPtr& explosion, float start, float offset) {
  timeline::actions::ExplodeAction::file(*_asctionsFactory, *_timeline, explosion, start, offset, _joinTo);
}

Exploder::ExplosionPtr Exploder::createExplosion(GameStonePtr stone, const ExplosionEffect* effect) {
  return foundation::memory::makeRecycled<Explosion>(std::move(stone), effect);
}

std::shared_ptr<timeline::actions::ExplodeAction> Exploder::createExplodeAction(ExplosionPtr explosion) {
  return foundation::memory::makeRecycled<timeline::actions::ExplodeAction>(std::move(explosion));
}

void Exploder::addActionToTimeline(std::shared_ptr<timeline::IGameTimelineAction> action, float delay) {
  _timeline->addAction(std::move(action), delay);
}

void Exploder::explodeStone(const ExplosionPtr& explosion, bool calcRegular) {
  Explosion& node = *explosion;
  GameStone& stone = *node.stone();
  // Only plates, horns, locks and inkwells have a sound of their state.
  if (const StoneType* kind = stone.stoneType();
      kind == StoneType::PLATE || kind == StoneType::HORN || kind == StoneType::LOCK || kind == StoneType::INKWELL)
    node.generateSoundFromStoneState();
  if (stone.getTotalLevel() >= 1) node.showView(true);

  // The level recorded is the layer's level before the hit; most stones
  // carry no layer.
  const bool layered = (stone.amberLevel | stone.inkElementLevel | stone.netLevel | stone.sandLevel) != 0 ||
                       stone.stoneType() == StoneType::EMPTY_NET;
  if (layered) {
    if (stone.amberLevel > 0) {
      node.amberExploded(true);
      node.addPrepareEffect(PrepareEffect::AMBER, stone.amberLevel);
    } else if (stone.inkElementLevel > 0) {
      node.inkElementExploded(true);
      node.addPrepareEffect(PrepareEffect::INK_ELEMENT, stone.inkElementLevel);
    } else if (stone.netLevel > 0) {
      node.netExploded(true);
      node.addPrepareEffect(PrepareEffect::NET, stone.netLevel);
    } else if (stone.stoneType() == StoneType::EMPTY_NET) {
      node.netExploded(stone.getLevel() == 1);
      node.addPrepareEffect(PrepareEffect::NET, stone.getLevel());
    } else if (stone.sandLevel > 0) {
      node.sandExploded(true);
      node.addPrepareEffect(PrepareEffect::SAND, stone.sandLevel);
    }
  }

  // The score sees the stone before the hit.
  _scoreController->addScoreForStone(explosion, &stone, calcRegular);
  if (const auto* effects = node.prepareEffects()) stone.pushListPrepareEffects(*effects);

  const int blockersBefore = stone.getBlockersLevel();
  const int inkElementBefore = stone.inkElementLevel;
  stone.applyExplode();
  // A broken ink element starts the cell's soaking count again.
  if (stone.inkElementLevel < inkElementBefore && _field)
    if (GameCell* cell = _field->getCell(stone.posX(), stone.posY())) {
      cell->inkCounter = 0;
      CompactBoard::valuesWritten(*cell);
    }
  if (!stone.isDestroyed()) {
    if (stone.isDelayedExplosion()) {
      stone.parentExplosion = node.parentExplosion;
      stone.explodeTime = _timeline->getTime();
      // The bomb goes off at the cascade end, long after this hit's action.
      std::vector<ExplosionPtr>& ancestors = keptAncestors();
      ancestors.clear();
      node.collectAncestors(ancestors);
      for (ExplosionPtr& ancestor : ancestors) _timeline->keepUntilCycleEnd(std::move(ancestor));
      ancestors.clear();
    }
    if (!stone.lastStepMove && (stone.canMatch() || (blockersBefore > 0 && stone.getBlockersLevel() == 0))) {
      stone.lastStepMove = true;
      if (const GameCell* at = stone.standingIn()) CompactBoard::valuesWritten(*at);
    }
  }
  addStoneCouts(node);
  // Only a broken layer or a ghost's last level counts here.
  if (node.netExploded() || node.amberExploded() || node.sandExploded() || node.inkElementExploded() ||
      stone.stoneType() == StoneType::GHOST)
    barrierUpdateCounter(node);
}

bool Exploder::keptNoGoal(const KeptGoal& kept, int* fixed) const {
#ifdef M3_GOAL_NAME_CHECK
  // The test build asks the long way, which checks the kept answer.
  (void)kept;
  (void)fixed;
  return false;
#else
  if (!_lCController || kept.goal || kept.serial != _lCController->serial() || (_field && !_field->player)) return false;
  if (fixed == nullptr) return _lCController->playerGoalsFixed();
  if (*fixed < 0) *fixed = _lCController->playerGoalsFixed() ? 1 : 0;
  return *fixed == 1;
#endif
}

// In a boss fight every destroyed stone asks for its kind: mostly the
// fight's goals are those the kept answer "none" came from. The controller
// then answers from them (its own goals are not fixed), so addFlyEffectFor
// would return without a write.
inline bool Exploder::keptNoBossGoal(const KeptGoal& kept, const std::string& type) {
  if (kept.bossGoals == 0 || kept.bossGoal || kept.bossGoals != _bossGoalsSeen || !_lCController) return false;
  const auto* goals = _lCController->bossGoalsAnswering();
  if (goals == nullptr || !bossGoalsSame(*goals)) return false;
#ifdef M3_GOAL_NAME_CHECK
  if (_lCController->getRequirmentByType(type, _field ? _field->player : true)) {
    std::fprintf(stderr, "the boss goal kept as none for \"%s\" is a goal\n", type.c_str());
    std::abort();
  }
#else
  (void)type;
#endif
  return true;
}

// Inline: three adds per destroyed stone, nearly always at the kept place.
inline void Exploder::addCount(KeptCount& kept, std::string_view key, std::int32_t delta) {
  LevelCounter& counter = *_levelCounter;
  if (!counter.enabled()) return;
  LevelCounter::Data& data = *counter.data();
  // A map with the same numbering holds the same keys at the same places;
  // a map emptied by a move may keep it, hence the size.
  if (kept.keys != data.keys() || kept.index >= data.size()) {
    addCountFound(kept, key, delta);
    return;
  }
  LevelCounter::Data::Entry& entry = data.begin()[static_cast<std::ptrdiff_t>(kept.index)];
#ifdef M3_COUNT_KEYS_CHECK
  if (entry.first != key) {
    std::fprintf(stderr, "the counter kept for \"%.*s\" holds \"%s\"\n", static_cast<int>(key.size()), key.data(),
                 entry.first.c_str());
    std::abort();
  }
#endif
  bump(entry, delta);
}

void Exploder::addCountFound(KeptCount& kept, std::string_view key, std::int32_t delta) {
  LevelCounter::Data& data = *_levelCounter->data();
  if (kept.index >= data.size() || data.begin()[static_cast<std::ptrdiff_t>(kept.index)].first != key) {
    auto found = data.find(key);
    if (found == data.end()) {
      _levelCounter->addCounterValue(key, delta);
      return;
    }
    kept.index = static_cast<std::size_t>(found - data.begin());
  }
  kept.keys = data.keys();
  bump(data.begin()[static_cast<std::ptrdiff_t>(kept.index)], delta);
}

// The common destroyed stone: its counted effect (if any) and its kind ask
// for no goal, it carries no mark and its kind has its own count. Then its
// three counts are the only writes, and while the counter's map keeps the
// numbering the kept places were found under they are bumped in one go,
// the counter and its map asked once. False, with nothing done, otherwise.
inline bool Exploder::addPlainCounts(GameStone& stone, const StoneType* type, int& fixed) {
  if (stone.mark || !_lCController || (_field && !_field->player)) return false;
  const StoneEffect* counted = stone.counterEffect;
  const std::size_t slot = counted ? slotOf(counted->id(), _effectCounts.size()) : 0;
  const std::size_t kind = slotOf(type->id(), _kindCounts.size());
  // Water, milk, supers and swipes count another way: told once per kind.
  if (_plainKindOf[kind] != type) {
    _plainKindOf[kind] = type;
    _plainKinds[kind] = !(type == StoneType::WATER || type == StoneType::MILK || type == StoneType::SUPER ||
                          type == StoneType::SWIPE);
  }
  if (!_plainKinds[kind]) return false;
  const std::uint64_t serial = _lCController->serial();
  const KeptGoal& kindGoal = _kindGoals[kind];
  if (kindGoal.goal || kindGoal.serial != serial) return false;
  if (counted && (_effectGoals[slot].goal || _effectGoals[slot].serial != serial)) return false;
  LevelCounter& counter = *_levelCounter;
  if (!counter.enabled()) return false;
  LevelCounter::Data& data = *counter.data();
  const std::uint64_t keys = data.keys();
  const std::size_t size = data.size();
  const KeptCount& kindCount = _kindCounts[kind];
  if (kindCount.keys != keys || kindCount.index >= size || _stoneCount.keys != keys || _stoneCount.index >= size)
    return false;
  if (counted && (_effectCounts[slot].keys != keys || _effectCounts[slot].index >= size)) return false;
  // Last: it is the one look that is not a field read.
  if (fixed < 0) fixed = _lCController->playerGoalsFixed() ? 1 : 0;
  if (fixed != 1) return false;
#ifdef M3_PLAIN_COUNTS_CHECK
  // The goals asked the long way, and the kept places named by key.
  auto check = [&](const KeptCount& kept, std::string_view key, bool goal) {
    if (goal && _lCController->getRequirmentByType(std::string(key), true)) {
      std::fprintf(stderr, "plain counts: \"%.*s\" has a goal\n", static_cast<int>(key.size()), key.data());
      std::abort();
    }
    if (data.begin()[static_cast<std::ptrdiff_t>(kept.index)].first != key) {
      std::fprintf(stderr, "plain counts: the place kept for \"%.*s\" holds \"%s\"\n", static_cast<int>(key.size()),
                   key.data(), data.begin()[static_cast<std::ptrdiff_t>(kept.index)].first.c_str());
      std::abort();
    }
  };
  if (counted) check(_effectCounts[slot], nameIn(_effectNames[slot], lastEffectNames[slot], counted->name()), true);
  check(kindCount, nameIn(_kindNames[kind], lastKindNames[kind], type->name()), true);
  check(_stoneCount, LevelCounter::STONE_COUNT, false);
#endif
  if (counted) {
    bump(data.begin()[static_cast<std::ptrdiff_t>(_effectCounts[slot].index)], 1);
    stone.clearCounterEffect();
  }
  bump(data.begin()[static_cast<std::ptrdiff_t>(kindCount.index)], 1);
  bump(data.begin()[static_cast<std::ptrdiff_t>(_stoneCount.index)], -1);
  return true;
}

void Exploder::addStoneCouts(Explosion& explosion) {
  GameStone& stone = *explosion.stone();
  if (stone.isDestroyed() && !stone.duplicate) {
    const StoneType* type = stone.stoneType();
    // Whether the goals are fixed, asked once: counting changes no goal.
    int fixed = -1;
    if (!addPlainCounts(stone, type, fixed)) {
      if (const StoneEffect* counted = stone.counterEffect) {
        static_assert(StoneEffect::COUNT < std::tuple_size_v<decltype(_effectCounts)>);
        static_assert(std::size(lastEffectNames) == std::tuple_size_v<decltype(_effectNames)> &&
                      std::size(lastKindNames) == std::tuple_size_v<decltype(_kindNames)>);
        const std::size_t slot = static_cast<std::size_t>(counted->id()) % _effectCounts.size();
        const std::string& name = nameIn(_effectNames[slot], lastEffectNames[slot], counted->name());
        if (!keptNoGoal(_effectGoals[slot], &fixed) && !keptNoBossGoal(_effectGoals[slot], name))
          addFlyEffectFor(explosion, nullptr, name, &_effectGoals[slot]);
        addCount(_effectCounts[slot], name, 1);
        stone.clearCounterEffect();
      }
      const std::size_t kind = static_cast<std::size_t>(type->id()) % _kindCounts.size();
      const std::string& typeName = nameIn(_kindNames[kind], lastKindNames[kind], type->name());
      if (type == StoneType::WATER) {
        addFlyEffectFor(explosion, nullptr, typeName, &_kindGoals[kind]);
        _levelCounter->addCounterValue(controllers::WaterController::WATER_DESTROY, 1);
        _levelCounter->decrementCounterValue(typeName, 1);
      } else {
        if (type != StoneType::MILK && type != StoneType::SUPER && type != StoneType::SWIPE &&
            !keptNoGoal(_kindGoals[kind], &fixed) && !keptNoBossGoal(_kindGoals[kind], typeName))
          addFlyEffectFor(explosion, nullptr, typeName, &_kindGoals[kind]);
        static_assert(StoneType::COUNT < std::tuple_size_v<decltype(_kindCounts)>);
        addCount(_kindCounts[kind], typeName, 1);
      }
      if (stone.mark) {
        static const std::string mark(LevelCounter::MARK);
        addFlyEffectFor(explosion, nullptr, mark, &_markGoal);
        _levelCounter->addCounterValue(LevelCounter::MARK, 1);
      }
      addCount(_stoneCount, LevelCounter::STONE_COUNT, -1);
    }
  }
  if (const auto& subType = explosion.subType()) {
    addFlyEffectFor(explosion, nullptr, *subType);
    _levelCounter->addCounterValue(*subType, 1);
  }
}

void Exploder::barrierUpdateCounter(Explosion& explosion) {
  GameStone& stone = *explosion.stone();
  if (explosion.netExploded() && !stone.isNet()) {
    addFlyEffect(explosion, nullptr, std::string("destroyNet"));
    _levelCounter->addCounterValue("destroyNet", 1);
  }
  if (explosion.amberExploded() && !stone.isAmber()) {
    addFlyEffect(explosion, nullptr, std::string("destroyAmber"));
    _levelCounter->addCounterValue("destroyAmber", 1);
  }
  if (explosion.sandExploded() && !stone.isSand()) {
    addFlyEffect(explosion, nullptr, std::string("destroySand"));
    _levelCounter->addCounterValue(controllers::SandController::SAND_DESTROY, 1);
    if (_sandController) _sandController->updateSandCount(false);
  }
  if (explosion.inkElementExploded() && !stone.isInkElement()) {
    addFlyEffect(explosion, nullptr, std::string(LevelCounter::INK_ELEMENT));
    _levelCounter->addCounterValue(controllers::InkController::INK_ELEMENT_DESTROY, 1);
  }
  if (stone.stoneType() == StoneType::GHOST && stone.getLevel() < 1)
    _levelCounter->addCounterValue("ghosts_level_count", 1);
}

void Exploder::addFlyEffect(Explosion& explosion, const StoneType* flowerType,
                            const std::optional<std::string>& requirementType) {
  addFlyEffectFor(explosion, flowerType, requirementType ? *requirementType : noType());
}

void Exploder::addFlyEffectFor(Explosion& explosion, const StoneType* flowerType, const std::string& type,
                               KeptGoal* kept) {
  if (!_lCController) return;
  const bool player = _field ? _field->player : true;
  std::shared_ptr<requirements::LevelRequirement> goal;
  if (kept && player && _lCController->playerGoalsFixed()) {
    if (kept->serial != _lCController->serial()) {
      kept->goal = _lCController->getRequirmentByType(type, true);
      kept->serial = _lCController->serial();
    }
#ifdef M3_GOAL_NAME_CHECK
    if (kept->goal != _lCController->getRequirmentByType(type, true)) {
      std::fprintf(stderr, "the goal kept for \"%s\" differs from the controller's answer\n", type.c_str());
      std::abort();
    }
#endif
    if (!kept->goal) return;
    goal = kept->goal;
  } else if (const auto* bossGoals = kept ? _lCController->bossGoalsAnswering() : nullptr) {
    // A boss fight answers from its active goals, whose list changes with
    // the fight: the answer holds while the list holds the same goals.
    const std::uint64_t seen = bossGoalsNow(*bossGoals);
    if (kept->bossGoals != seen) {
      kept->bossGoal = _lCController->getRequirmentByType(type, player);
      kept->bossGoals = seen;
    }
#ifdef M3_GOAL_NAME_CHECK
    if (kept->bossGoal != _lCController->getRequirmentByType(type, player)) {
      std::fprintf(stderr, "the boss goal kept for \"%s\" differs from the controller's answer\n", type.c_str());
      std::abort();
    }
#endif
    if (!kept->bossGoal) return;
    goal = kept->bossGoal;
  } else {
    goal = _lCController->getRequirmentByType(type, player);
    if (!goal) return;
  }
  if (flowerType == nullptr && _lCController->isRequirementComplete(*goal)) return;
  auto item =
      foundation::memory::makeRecycled<graphics::FlyToPanelData>(explosion.stone(), std::move(goal), flowerType, type);
  explosion.addFlyEffect(item);
  explosion.stone()->addFlyEffect(item);
}

inline bool Exploder::bossGoalsSame(const std::vector<std::shared_ptr<requirements::LevelRequirement>>& goals) const {
  // A list too long to hold has a count no list has.
  if (_bossGoalsSeen == 0 || goals.size() != _bossGoalCount) return false;
  for (std::size_t i = 0; i < goals.size(); ++i)
    if (goals[i] != _bossGoals[i]) return false;
  return true;
}

std::uint64_t Exploder::bossGoalsNow(const std::vector<std::shared_ptr<requirements::LevelRequirement>>& goals) {
  if (bossGoalsSame(goals)) return _bossGoalsSeen;
  ++_bossGoalsSeen;
  const bool fits = goals.size() <= _bossGoals.size();
  for (std::size_t i = 0; i < _bossGoals.size(); ++i)
    _bossGoals[i] = fits && i < goals.size() ? goals[i] : nullptr;
  // A list too long to hold is never taken as seen again.
  _bossGoalCount = fits ? goals.size() : SIZE_MAX;
  return _bossGoalsSeen;
}

void Exploder::addDelays(Explosion& explosion, StoneDelays* delays) {
  StoneDelays own;
  StoneDelays& map = delays ? *delays : own;
  const GameStone* stone = explosion.stone().get();
  auto found = map.find(stone);
  if (found == map.end() || stone->isIndestructible()) {
    map[stone] = DELAY_SECOND_DAMAGE;
  } else {
    explosion.addDelaySec(found->second);
    found->second += DELAY_SECOND_DAMAGE;
  }
  for (const auto& child : explosion.explosions()) addDelays(*child, &map);
}

}  // namespace vantrel::game
