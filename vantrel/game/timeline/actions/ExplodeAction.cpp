#include "vantrel/game/timeline/actions/ExplodeAction.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/controllers/GlassController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MechanicModeController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/CreateBonusAction.h"
#include "vantrel/game/timeline/actions/ExplodeCellAction.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/SquareExplodeFinishAction.h"
#include "vantrel/game/timeline/actions/SquareExplodeStartAction.h"
#include "vantrel/game/timeline/actions/TweenExplodeStartAction.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/game/timeline/actions/view/ShowExplosionScoreAction.h"
#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"
#include "vantrel/game/timeline/actions/view/ShowStoneExploisionAction.h"
#include "vantrel/game/timeline/actions/view/ShowStoneStartEffectAction.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions {

using foundation::memory::makeRecycled;

namespace {
struct AncestorListTag;
using AncestorLists = foundation::memory::SpareVectors<std::shared_ptr<Explosion>, AncestorListTag>;
struct JoinedListTag;
using JoinedLists = foundation::memory::SpareVectors<std::shared_ptr<Explosion>, JoinedListTag>;
struct NodeListTag;
using NodeLists = foundation::memory::SpareVectors<std::uint32_t, NodeListTag>;
struct FrameListTag;
using FrameLists = foundation::memory::SpareVectors<int, FrameListTag>;

// Room as join and holdAncestors take it.
constexpr std::size_t JOINED_ROOM = 16;
constexpr std::size_t HELD_ROOM = 32;
constexpr std::size_t ANCESTOR_ROOM = 16;
// The actions of a big cascade waiting at once, the ones among them that
// others joined and the ones deeper than a parent.
constexpr std::size_t PEAK_ACTIONS = 512;
constexpr std::size_t PEAK_JOINED = 64;
constexpr std::size_t PEAK_DEEP = 256;
constexpr std::size_t JOINED_PEAK_ROOM = 64;
constexpr std::size_t HELD_PEAK_ROOM = 128;
// The hits of a cascade whose flights wait to be shown at once.
constexpr std::size_t PEAK_FLYING = 64;
// The exploder's root lists out at once (one is filed while the next is
// made), with a cascade step's combinations; a bonus's child lists, whose
// blocks share their size with many small objects a cascade holds.
constexpr std::size_t PEAK_ROOT_LISTS = 4;
constexpr std::size_t ROOTS_ROOM = 16;
constexpr std::size_t PEAK_CHILD_BLOCKS = 128;

// A view filed without delay from inside a frame's list joins that list and
// runs before the frame ends (the list is walked to its end), so one that
// would do nothing there can be left out.
bool playsWithinFrame(const GameTimeline& timeline) {
  return timeline.isInTickProcess() && timeline.filesAsItsOwn();
}

// A line, a bomb or an ice cream only picks its targets (each filed
// explosion names its own), a super bonus besides takes a new kind in its own
// place, a square only files its start (which names its own), and a flower's
// marks no bonus (its petals are its own); other bonuses may write on the way.
bool reachesFurther(const StoneEffect* effect) {
  return effect != nullptr && effect != StoneEffect::NONE && effect != StoneEffect::HORIZONTAL &&
         effect != StoneEffect::VERTICAL && effect != StoneEffect::BOMB && effect != StoneEffect::BIG_BOMB &&
         effect != StoneEffect::DIAGONAL && effect != StoneEffect::SQUARE && effect != StoneEffect::SUPER &&
         effect != StoneEffect::ICE_CREAM && effect != StoneEffect::FLOWER_1 && effect != StoneEffect::FLOWER_2 &&
         effect != StoneEffect::FLOWER_3;
}

// On a board with columns a hit also writes at the cells of the hit stone's
// own column (a cell's health: a progress column loses it at its first cell
// still whole), and a side's barrier test may turn an empty stone into the
// column's own kind: the rule reads the cell of that stone's own place and
// writes only there, on a column's cell. The barrier test looks at the four
// straight sides alone. Out of line: most boards have no columns.
[[gnu::noinline]] void nameColumnWrites(const ActionsFactory& factory, const GameStone& stone, NamedPlacesRun& run) {
  const FieldTable* table = factory.fieldTable;
  if (!table) return;
  const int x = stone.posX();
  const int y = stone.posY();
  const int width = table->width();
  const int height = table->height();
  constexpr int SIDES[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& side : SIDES) {
    const int nx = x + side[0];
    const int ny = y + side[1];
    if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
    const GameCell* cell = table->getCell(nx, ny);
    const GameStone* near = cell ? cell->getStone().get() : nullptr;
    if (!near) continue;
    const bool home = near->posX() == nx && near->posY() == ny;
    const GameCell* own = home ? cell : table->getCell(near->posX(), near->posY());
    if (!own || !own->columnData) continue;
    run.touched(nx, ny);
    if (!home) run.touched(near->posX(), near->posY());
  }
  if (const GameCell* cell = table->getCell(x, y); cell && cell->columnData)
    for (const GameCell* columnCell : cell->columnData->cellsArea) run.touched(columnCell->posX(), columnCell->posY());
}

// The hit writes at the stone's place, at the spawned stone's and at the
// neighbours whose barriers it breaks (the explosion filed for each names
// it), and on a board with columns at the places above; the actions it files
// or runs count for themselves. A platform trigger's own hit writes only its
// own data and effects (the platforms move at the cycle's end, which counts
// for itself), and a flower's only its own petals. Most bonuses, mirrors and
// motion roads may reach further: such a run names nothing.
void nameWrites(const ActionsFactory& factory, const Explosion& explosion, const GameStone& stone,
                const StoneEffect* effect, NamedPlacesRun& run) {
  if (reachesFurther(effect) || (factory.mirrorController && factory.mirrorController->canExecute()) ||
      stone.stoneType() == StoneType::MOTION) {
    run.unnamed();
    return;
  }
  if (factory.columnController && factory.columnController->hasColumns()) nameColumnWrites(factory, stone, run);
  if (const GameStonePtr& spawn = explosion.spawnStone()) run.touched(spawn->posX(), spawn->posY());
}
}  // namespace

ExplodeAction::ExplodeAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}

ExplodeAction::~ExplodeAction() {
  // Nearest first, the order they were taken in.
  _parent.reset();
  AncestorLists::give(_farAncestors);
#ifdef M3_EXPLODE_JOIN_CHECK
  FrameLists::give(_frames);
#endif
  if (_joined.capacity() == 0) return;
  // Each joined node as its own action would have gone: after this one's.
  _explosion.reset();
  NodeLists::give(_joined);
  JoinedLists::give(_held);
}

void ExplodeAction::keepRoom() {
  // With the view and the unlock each hit files.
  keptRoom::keepBlocks<ExplodeAction>(PEAK_ACTIONS, nullptr);
  keptRoom::keepBlocks<view::ShowStoneExploisionAction>(PEAK_ACTIONS, nullptr);
  keptRoom::keepBlocks<UnlockFallAction>(PEAK_ACTIONS, nullptr);
  keptRoom::keepBlocks<view::ShowFlyToPanelAction>(PEAK_FLYING, view::ShowFlyToPanelAction::FlyList());
  keptRoom::keepLists<AncestorLists>(PEAK_DEEP, ANCESTOR_ROOM);
  // A whole board's nodes may join one action.
  keptRoom::keepLists<NodeLists>(PEAK_JOINED, JOINED_PEAK_ROOM);
  keptRoom::keepLists<JoinedLists>(PEAK_JOINED, HELD_PEAK_ROOM);
  SquareExplodeFinishAction::keepRoom();
  ExplodeCombinationsAction::keepRoom();
  keptRoom::keepLists<Exploder::RootLists>(PEAK_ROOT_LISTS, ROOTS_ROOM);
  keptRoom::keepBlocks<BonusProcessor::SpareExplosionList>(PEAK_CHILD_BLOCKS);
}

void ExplodeAction::prepareChildren(const ActionsFactory* factory, Explosion& explosion) {
  graphics::EffectsConfiguration* effects = factory ? factory->effectsConfiguration.get() : nullptr;
  if (effects == nullptr) return;
  for (const auto& child : explosion.explosions()) child->addDelaySec(effects->getChildExplodeDelay(explosion, *child));
}

float ExplodeAction::offsetOf(const ActionsFactory* factory, const Explosion& explosion) {
  graphics::EffectsConfiguration* effects = factory ? factory->effectsConfiguration.get() : nullptr;
  if (effects == nullptr) return 0;
  return effects->getStoneStartEffectDurration(explosion);
}

void ExplodeAction::file(ActionsFactory& factory, GameTimeline& timeline, const std::shared_ptr<Explosion>& node,
                         float delay, float offset, Recent& recent) {
#ifdef M3_EXPLODE_JOIN_CHECK
  // The frame the node's own action would be filed under, as the timeline
  // works it out.
  auto frameFor = [&timeline](float total) {
    const int frames = timeline.floor(total * 100.0f);
    int frame = timeline.currentFrame() + frames;
    if (!timeline.isInTickProcess() && frames == 0) ++frame;
    return std::max(frame, timeline.currentFrame());
  };
#endif
  const float total = offset + delay;
  const bool own = timeline.filesAsItsOwn();
  // The first slot is filled first: empty, there is nothing to join yet.
  if (own && recent.actions[0]) {
    if (const IGameTimelineAction* last = timeline.lastFiledFor(total)) {
      for (const std::shared_ptr<ExplodeAction>& action : recent.actions) {
        if (action.get() != last || !action->joinable()) continue;
#ifdef M3_EXPLODE_JOIN_CHECK
        action->filedFor(frameFor(total));
#endif
        timeline.explosionJoined(*node);
        action->join(node);
        return;
      }
    }
  }
  auto action = makeRecycled<ExplodeAction>(node);
  // Its children are prepared: initialised without a second round.
  action->factory = &factory;
  ExplodeAction* filed = action.get();
#ifdef M3_EXPLODE_JOIN_CHECK
  const int frame = frameFor(total);
#endif
  std::shared_ptr<ExplodeAction>* slot = nullptr;
  if (own) {
    slot = &recent.actions[recent.next];
    recent.next = (recent.next + 1) % std::size(recent.actions);
    *slot = action;
  }
  timeline.addAction(std::move(action), delay);
  // Run at once, it is in no list.
  if (!filed->joinable()) {
    if (slot && slot->get() == filed) *slot = nullptr;
    return;
  }
#ifdef M3_EXPLODE_JOIN_CHECK
  filed->filedFor(frame);
#endif
}

// The check build's record: from a spare list, as a warm trial move
// allocates nothing.
void ExplodeAction::filedFor(int frame) {
  if (_frames.capacity() == 0) {
    _frames = FrameLists::take();
    if (_frames.capacity() < 32) _frames.reserve(32);
  }
  _frames.push_back(frame);
}

void ExplodeAction::join(std::shared_ptr<Explosion> explosion) {
  if (_joined.capacity() == 0) {
    _joined = NodeLists::take();
    _held = JoinedLists::take();
    // Room for a large combination's nodes and their parents at once: a
    // spare that grew later would be a new list each time.
    if (_joined.capacity() < JOINED_ROOM) _joined.reserve(JOINED_ROOM);
    if (_held.capacity() < HELD_ROOM) _held.reserve(HELD_ROOM);
  }
  // Held as its own action's added() would: the parent, the ones above it
  // (each reference taken once), then the node.
  if (std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock()) {
    const Explosion::ParentLink* link = &parent->parentExplosion;
    _held.push_back(std::move(parent));
    while (std::shared_ptr<Explosion> next = link->lock()) {
      link = &next->parentExplosion;
      _held.push_back(std::move(next));
    }
  }
  const std::size_t at = _held.size();
  _joined.push_back(static_cast<std::uint32_t>(at));
  _held.push_back(std::move(explosion));
  // By place: what added() files may come back and join more.
  std::swap(_explosion, _held[at]);
  addedNode();
  std::swap(_explosion, _held[at]);
}

void ExplodeAction::holdAncestors() {
  if (_parent) {
    _parent.reset();
    _farAncestors.clear();
  }
  std::shared_ptr<Explosion> parent = _explosion->parentExplosion.lock();
  if (!parent) return;
  const Explosion::ParentLink* link = &parent->parentExplosion;
  _parent = std::move(parent);
  // Each reference taken once, moved into the list.
  while (std::shared_ptr<Explosion> next = link->lock()) {
    link = &next->parentExplosion;
    if (_farAncestors.capacity() == 0) {
      _farAncestors = AncestorLists::take();
      // Room for a deep chain at once: a new list grown step by step would
      // allocate at each step.
      if (_farAncestors.capacity() < ANCESTOR_ROOM) _farAncestors.reserve(ANCESTOR_ROOM);
    }
    _farAncestors.push_back(std::move(next));
  }
}

void ExplodeAction::initComplete() {
  if (_explosion) prepareChildren(factory, *_explosion);
}

// The break times of the blockers hit, the same with and without a view.
void ExplodeAction::setPrepareDelay() {
  Explosion& explosion = *_explosion;
  if (!explosion.prepareEffects()) return;
  if (graphics::EffectsConfiguration* effects = factory->effectsConfiguration.get())
    explosion.prepeareDelay(effects->getPrepareEffectDelay(explosion));
}

float ExplodeAction::offset() const { return _explosion ? offsetOf(factory, *_explosion) : 0; }

void ExplodeAction::added() {
  holdAncestors();
  addedNode();
}

void ExplodeAction::addedNode() {
  Explosion& explosion = *_explosion;
  GameStone& stone = *explosion.stone();
  // Within the run that files it: the filer may have written the place too
  // (a broken barrier's).
  if (AbstractStonePathfinder* finder = factory->fallController) finder->placeTouched(stone.posX(), stone.posY());
  if (stone.isDelayedExplosion()) return;
  GameTimeline& timeline = *factory->timeline;
  if (explosion.createdBonus()) timeline.addAction(makeRecycled<CreateBonusAction>(_explosion), explosion.delay());
  stone.lockFall = true;
  if (GameCell* cell = factory->fieldTable->getCell(stone.posX(), stone.posY())) cell->lockFall = true;
  stone.lockCombination = true;
  const StartEffect* start = explosion.startEffect;
  if (start) timeline.addAction(makeRecycled<view::ShowStoneStartEffectAction>(_explosion), 0);
  // The start boosters keep the fall locked until their own drop ends.
  if (start != StartEffect::SPAWN_START_BOOSTER && start != StartEffect::SQUARE_START_BOOSTER &&
      factory->modeController)
    factory->modeController->releaseFallStoneLock();
}

void ExplodeAction::execute() {
  _started = true;
#ifdef M3_EXPLODE_JOIN_CHECK
  if (!_frames.empty() && _frames.front() != factory->timeline->currentFrame()) {
    std::fprintf(stderr, "an explode action filed for frame %d runs in frame %d\n", _frames.front(),
                 factory->timeline->currentFrame());
    std::abort();
  }
#endif
  executeNode();
  if (_joined.empty()) return;
  GameTimeline& timeline = *factory->timeline;
  const std::uint64_t clears = timeline.scheduleClears();
  for (std::size_t i = 0; i < _joined.size(); ++i) {
    // The list would have stopped short of the next one.
    if (timeline.destroyed() || timeline.scheduleClears() != clears) return;
#ifdef M3_EXPLODE_JOIN_CHECK
    if (i + 1 < _frames.size() && _frames[i + 1] != timeline.currentFrame()) {
      std::fprintf(stderr, "an explosion joined for frame %d runs in frame %d\n", _frames[i + 1],
                   timeline.currentFrame());
      std::abort();
    }
#endif
    // The count its own run would have moved, after this one's and before its own.
    timeline.boardChanged();
    timeline.boardChanged();
    // A started action takes no more nodes: the list stays where it is.
    std::shared_ptr<Explosion>& node = _held[_joined[i]];
    std::swap(_explosion, node);
    executeNode();
    std::swap(_explosion, node);
  }
}

void ExplodeAction::executeNode() {
  Explosion& explosion = *_explosion;
  GameStone* stone = explosion.stone().get();
  NamedPlacesRun run(factory->fallController);
  run.touched(stone->posX(), stone->posY());
  if (GameCell* cell = factory->fieldTable->getCell(stone->posX(), stone->posY())) cell->lockFall = false;
  GameTimeline& timeline = *factory->timeline;
  ++timeline.explodeActionsExecuted;
  const StoneEffect* effect = stone->effect();
  // Before a column may stop it: a column reaches further than its place.
  nameWrites(*factory, explosion, *stone, effect, run);
  if (factory->columnController->hasColumns() && factory->columnController->stopExplosion(explosion)) {
    stone->lockFall = false;
    stone->lockCombination = false;
    return;
  }
  // A square placeholder stands for whatever the board holds there now.
  if (effect == StoneEffect::SQUARE && stone->stoneType() == StoneType::RANDOM) {
    if (const GameStonePtr& current = factory->field->getStone(stone->posX(), stone->posY())) {
      explosion.stone(current);
      stone = current.get();
    }
  }
  if (!explosion.effect()->witoutCell) {
    // It runs at once: one for every stone, so run in place unless filed
    // (a timeline that files for others never runs one at once).
    bool ran = false;
    if (timeline.filesAsItsOwn() && timeline.factory != nullptr) {
#ifdef M3_CELL_IN_PLACE_CHECK
      ExplodeCellAction probe(_explosion);
      const bool expected = timeline.runsNow(probe);
#endif
      ActionsFactory& cellFactory = *timeline.factory;
      ran = timeline.runNowAs(ExplodeCellAction::sample(),
                              [&] { ExplodeCellAction::explodeCell(cellFactory, _explosion); });
#ifdef M3_CELL_IN_PLACE_CHECK
      if (ran != expected) std::abort();
#endif
    }
    if (!ran) timeline.addAction(makeRecycled<ExplodeCellAction>(_explosion), 0);
  }
  if (!explodeStone(*stone, effect)) {
    stone->lockCombination = stone->isDestroyed();
    stone->lockFall = false;
    timeline.addAction(makeRecycled<view::ShowFlyToPanelAction>(explosion.flyEffects()), 0);
  }
  if (!explosion.scores().empty()) {
    // It shows nothing itself: filed into this frame's list it would only
    // run and go within the frame, as this action does.
    if (!playsWithinFrame(timeline)) timeline.addAction(makeRecycled<view::ShowExplosionScoreAction>(_explosion), 0);
    factory->scoreController->sinhroniseScores();
  }
}

bool ExplodeAction::explodeStone(GameStone& stone, const StoneEffect* effect) {
  Explosion& explosion = *_explosion;
  GameTimeline& timeline = *factory->timeline;
  if (const GameStonePtr& spawn = explosion.spawnStone(); spawn && !spawn->duplicate) {
    factory->fieldTable->putStone(spawn->posX(), spawn->posY(), spawn);
    spawn->spawn(false);
    spawn->lastStepMove = true;
  }
  --stone.usedKeys;
  if (const GameCell* at = stone.standingIn()) CompactBoard::valuesWritten(*at);
  if (stone.isIndestructible() && !explosion.explodeIndestructable && !explosion.fromBooster) return false;
  if (stone.isDestroyed() || stone.isDelayedExplosion() || stone.stoneType() == StoneType::EMPTY || stone.lockExplode)
    return false;
  const bool root = explosion.parentExplosion.expired();
  if (stone.mirrorCopy) {
    if (effect == StoneEffect::KEY || effect == StoneEffect::ENERGY)
      timeline.addAction(makeRecycled<TweenExplodeStartAction>(_explosion), 0);
    factory->exploder->explodeStone(_explosion, root);
    setPrepareDelay();
    return false;
  }
  // The controllers of one stone kind return at once for another: they are
  // called for their kind only.
  if (controllers::FlowerController::updates(stone.stoneType()) &&
      !factory->flowerController->availableExplode(explosion))
    return false;
  if (explosion.effect() != ExplosionEffect::CLIMB_FLY) stone.saveCounterEffect();
  if (stone.getTotalLevel() == 1) factory->stoneCounter->decreaseStoneCounter(stone);

  // A netted (or otherwise covered) bonus only loses its cover; a plain
  // stone has no bonus to start.
  if (stone.notBlocked() && effect != StoneEffect::NONE && effect != nullptr) {
    if (effect == StoneEffect::SQUARE || BonusProcessor::getSquareEffect(effect)) {
      timeline.addAction(makeRecycled<SquareExplodeStartAction>(_explosion), 0);
    } else if (effect == StoneEffect::KEY || effect == StoneEffect::ENERGY) {
      timeline.addAction(makeRecycled<TweenExplodeStartAction>(_explosion), 0);
    } else {
      if (auto children = factory->bonusProcessor->explodeProcess(_explosion)) {
        graphics::EffectsConfiguration* effects = factory->effectsConfiguration.get();
        // Targets filed one after the other under one frame share an action.
        Recent recent;
        for (const auto& child : *children) {
          if (effects) child->addDelaySec(effects->getStoneEffectDuration(*child));
          prepareChildren(factory, *child);
          file(*factory, timeline, child, child->delay(), offsetOf(factory, *child), recent);
        }
      }
    }
  }

  // Most mechanics have nothing to do on most boards or for most kinds:
  // they are asked first, as above.
  if (factory->mirrorController->canExecute()) factory->mirrorController->update(explosion);
  factory->barrierExploder->update(_explosion);
  if (factory->columnController->hasColumns()) factory->columnController->update(explosion);
  factory->exploder->explodeStone(_explosion, root);
  setPrepareDelay();
  factory->mirrorController->updateStone(stone, false);
  if (core::controllers::motion::MotionController::updates(stone.stoneType()))
    factory->motionController->update(explosion);
  controllers::InkController& ink = *factory->inkController;
  if (!ink.countsNothing()) {
    // The whole board is recounted only after a hit that may change the
    // count: on the stone's ink element, with a stone put in another's
    // place, or by a mechanic that lays ink or moves stones. Writers
    // elsewhere recount for themselves.
    const StoneType* kind = stone.stoneType();
    const GameStonePtr& spawn = explosion.spawnStone();
    if (explosion.inkElementExploded() || stone.isInkElement() || (spawn && !spawn->duplicate) ||
        stone.isSand() || explosion.sandExploded() ||
        controllers::InkwellController::updates(kind) || controllers::WaterController::updates(kind) ||
        controllers::ChestController::updates(kind) || controllers::GlassController::updates(kind) ||
        controllers::FlowerController::updates(kind))
      ink.updateInkElementsCount(false);
#ifdef M3_TALLY_CHECK
    else if (const int n = ink.countInk(); n != ink.inkElementCount() || ink.canExecute() != (n > 0)) {
      std::fprintf(stderr, "a hit away from ink left the ink count at %d, the board holds %d\n",
                   ink.inkElementCount(), n);
      std::abort();
    }
#endif
  }
#ifdef M3_TALLY_CHECK
  else if (const int n = ink.countInkOnBoard(); n != 0) {
    std::fprintf(stderr, "ink tallies read zero after a hit, the board holds %d\n", n);
    std::abort();
  }
#endif
  if (controllers::InkwellController::updates(stone.getStoneType())) factory->inkwellController->updateInk(explosion);
  // Only a hit that broke sand or hit a stone with sand can clear it.
  if (explosion.sandExploded() || stone.isSand()) factory->sandController->update(explosion);
  if (controllers::WaterController::updates(stone.stoneType())) factory->waterController->update(explosion);
  if (factory->platformTriggerController->canExecute() && stone.platformTrigger)
    factory->platformTriggerController->update(explosion);
  if (factory->platformController->takesHits()) factory->platformController->update(explosion);
  if (factory->conveyorController->takesHits()) factory->conveyorController->update(explosion);
  if (controllers::ChestController::updates(stone.stoneType())) factory->chestController->update(explosion);
  if (controllers::GlassController::updates(stone.stoneType())) factory->glassController->updatePuddle(explosion);
  if (controllers::FlowerController::updates(stone.stoneType())) factory->flowerController->update(explosion);
  factory->generator->updateCollectPeriod(&stone);

  // Without stone views it would find nothing to show.
  const bool stoneViews = factory->stonesLayer && factory->stonesLayer->hasViews();
  if (stoneViews || !playsWithinFrame(timeline))
    timeline.addAction(makeRecycled<view::ShowStoneExploisionAction>(_explosion), 0);
  stone.mirrorSpawn = false;
  stone.destroyBlockers = false;
  // A blocker with levels left is released at once; a destroyed stone leaves
  // after its kind's delay.
  const float unlockDelay = stone.getLevel() != 0 ? 0.0f : stone.stoneType()->unlockFallDelay;
  // The node's own hold on the stone (it names the hit stone throughout).
  GameStonePtr shared = explosion.stone();
  // Filed right after the last one under the same frame, the stone joins
  // it: they would have run one after the other.
  // The weak reference keeps the action's storage, so an action the
  // timeline still lists at that address is the one it refers to.
  thread_local std::weak_ptr<UnlockFallAction> lastUnlock;
  thread_local UnlockFallAction* lastAt = nullptr;
  // Between frames an unlock due now runs at once.
  const bool ownFiling = timeline.filesAsItsOwn() && (timeline.isInTickProcess() || unlockDelay != 0);
  if (ownFiling && lastAt && !lastUnlock.expired() && !lastAt->executed() &&
      timeline.lastFiledFor(unlockDelay) == lastAt) {
    lastAt->also(std::move(shared));
    shared = nullptr;
  }
  if (shared) {
    std::shared_ptr<UnlockFallAction> unlock = makeRecycled<UnlockFallAction>(std::move(shared));
    if (ownFiling) {
      lastUnlock = unlock;
      lastAt = unlock.get();
    }
    timeline.addAction(std::move(unlock), unlockDelay);
  }
  const bool bossLevel = factory->bossFightController->isBossLevel() || factory->bossAIController->isBossLevel();
  if (bossLevel) timeline.addAction(makeRecycled<BossDamageAction>(_explosion), 0);
  return true;
}

}  // namespace vantrel::game::timeline::actions
