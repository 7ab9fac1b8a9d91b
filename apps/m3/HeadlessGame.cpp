#include "apps/m3/HeadlessGame.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "apps/m3/HeadlessLevel.h"
#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "display/tween/core/LumenRootUpdater.h"
#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/game/PollekLevelWiring.h"
#include "vantrel/DataSources.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/commands/ContinueGameCommand.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/CallerOwned.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "pollek/booster/PollekBoosterController.h"
#include "vantrel/booster/BonusSwapHandler.h"
#include "vantrel/game/selector/SelectType.h"

namespace m3 {

using namespace vantrel::game;

void HeadlessGame::prepare(vantrel::DataSources& level) {
  addDropArrows(level);
}

void HeadlessGame::addDropArrows(vantrel::DataSources& level) { vantrel::state::LevelState::addDropArrows(level); }

HeadlessGame::HeadlessGame(const vantrel::DataSources& level, std::int32_t number, std::int32_t seed,
                           const Before& before)
    : HeadlessGame(RuleSet::Engine, level, number, seed, before) {}

HeadlessGame::HeadlessGame(RuleSet rules, const vantrel::DataSources& level, std::int32_t number, std::int32_t seed,
                           const Before& before)
    : HeadlessGame(rules == RuleSet::Title ? std::make_unique<TitleRules>() : nullptr, level, number, seed, before) {}

HeadlessGame::HeadlessGame(std::unique_ptr<TitleRules> title, const vantrel::DataSources& level, std::int32_t number,
                           std::int32_t seed, const Before& before)
    : vantrel::WiredLevel(title ? title->wiring() : pollek::game::PollekLevelWiring()),
      input(HeadlessLevel::builderInput(level, number, seed)),
      _title(std::move(title)),
      _rules(_title ? RuleSet::Title : RuleSet::Engine) {
  if (lumen::animation::Juggler::current() == nullptr) lumen::animation::Juggler::setCurrent(&displayClock());
  _juggler = lumen::animation::Juggler::current();
  inject::Injector& i = *injector;
  // The boss modes as the game's level state reads them from the goals:
  // the board character then stays in the scene and takes no time to leave
  // for a booster. Only for the title's rules, so that the engine's games
  // play as they always did.
  if (_title)
    for (const auto& goal : level.requirements()) {
      if (goal && goal->getType() == "boss_fight") input->gameModeBossFight = true;
      if (goal && goal->getType() == "boss_ai") input->gameModeBossAI = true;
    }
  if (before) before(*input);
  build(input);
  // A share held for the game's life: no frame can end the timeline's, so
  // its frames take no share of their own.
  _timelineShare = i.getInstance<timeline::GameTimeline>();
  timeline = _timelineShare.get();
  timeline::ownedByCaller(*timeline, true);
  factory = i.getInstance<timeline::ActionsFactory>().get();
  counter = field->getCounter().get();
  score = i.getInstance<ScoreController>().get();
  // What the level state does before play: the moves of the level's
  // "moves" goal and the goals shown to the player.
  for (const auto& goal : level.requirements())
    if (goal && goal->getType() == "moves") counter->setCounterValue(LevelCounter::HAS_MOVES, goal->count);
  field->setRequirements(level.requirements());

  _onContinue = foundation::events::EventListener::lambda([this](foundation::events::Event&) {
    injector->instantiateUnmapped<commands::ContinueGameCommand>()->execute();
  });
  // Room for a long level's cascades at once: a record that grew by
  // doubling would allocate in the middle of a move.
  cascadeHashes.reserve(CASCADE_ROOM);
  cascadeScores.reserve(CASCADE_ROOM);
  _onCascade = foundation::events::EventListener::lambda([this](foundation::events::Event&) {
    if (traceCascades) {
      cascadeHashes.push_back(hash());
      cascadeScores.push_back(score->getScores());
    }
    if (onCascadeEnd) onCascadeEnd();
  });
  dispatcher->addEventListener("CASCADE_COMPLETE", _onCascade);
  dispatcher->addEventListener("continueGame", _onContinue);
  _onHint = foundation::events::EventListener::lambda([this](foundation::events::Event&) { _hintFresh = true; });
  _hints = i.getInstance<unitTest::behaviorPatterns::HintsManager>();
  _opponent = i.getInstance<unitTest::behaviorPatterns::BossAIHintManager>();
  _hints->dispatcher->addEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE, _onHint);
  // The wiring's: the level's injector made it, or makes it now.
  boosters = std::dynamic_pointer_cast<pollek::booster::PollekBoosterController>(
      i.getInstance<vantrel::booster::BoosterController>());
  boosters->setup(*factory);
  boosters->testBooster(std::string(vantrel::booster::BoosterController::TEST_BOOSTER));
  boosters->initialise();
  timeline->startGame();
  // The board opens for input as the level state opens it once the start
  // dialogs are closed.
  if (factory->interactionController) factory->interactionController->unlock("DEFAULT");
}

int HeadlessGame::LiveCount::_live = 0;

HeadlessGame::LiveCount::LiveCount() {
  // The tween clock paces the move analysis; its time is single precision
  // and counted from its start, so the frames a wait of 0.05 s takes change
  // as it grows. A game alone in the process starts it afresh, as a new
  // `m3` process does, so that a second game of one seed plays as the first.
  if (_live++ == 0) tween::Tween::destroy();
}

HeadlessGame::LiveCount::~LiveCount() { --_live; }

HeadlessGame::~HeadlessGame() {
  boosters->useCancel();
  boosters->preDestroy();
  dispatcher->removeEventListener("CASCADE_COMPLETE", _onCascade);
  dispatcher->removeEventListener("continueGame", _onContinue);
  _hints->dispatcher->removeEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
                                          _onHint);
  // The wired level then disposes the board and tears the injector down.
  timeline->destroy();
  timeline::ownedByCaller(*timeline, false);
}

bool HeadlessGame::busy() const {
  // The opponent's analysis holds its turn between the moves it plays on the copy.
  return timeline->cycleStarted() || !timeline->isTimelineEmpty() || (_opponent && _opponent->analyzing());
}

inline bool HeadlessGame::pairBusy() const {
  // busy() on a timeline of exactly its class (as the usual pair's is): its
  // own answers, not asked through its table.
  return timeline->GameTimeline::cycleStarted() || !timeline->GameTimeline::isTimelineEmpty() ||
         (_opponent && _opponent->analyzing());
}

tween::core::LumenRootUpdater* HeadlessGame::tweenClock(lumen::animation::IAnimatable* member) {
  // The engine keeps every updater it made, so one seen stays one.
  if (member != _tweenSlot) {
    _tweenSlot = member;
    _tweenClock = dynamic_cast<tween::core::LumenRootUpdater*>(member);
  }
  return _tweenClock;
}

int HeadlessGame::passIdleFrames(int most, float seconds) {
  // Most steps of a cascade and of the analysis' waits only count, on the
  // level's timeline and on the tween clock; the clock's walk and their
  // frame loops cost more than that. Neither member reads the other's
  // state, and a step that only counts changes nothing busy() reads, so
  // such steps are passed in a row, member by member.
  const std::size_t size = _juggler->size();
  if (size == 0 || size > 2) return 0;
  // A subclass may do more in a frame than count it.
  if (_exactTimeline < 0) _exactTimeline = typeid(*timeline) == typeid(timeline::GameTimeline) ? 1 : 0;
  if (_exactTimeline == 0) return 0;
  // The timeline first: most attempts fail there, and its answer costs less
  // than the clock's members or the tween clock's count.
  if (most <= 0 || !timeline->passesIdleFrame(seconds)) return 0;
  lumen::animation::IAnimatable* const first = _juggler->at(0);
  lumen::animation::IAnimatable* const second = size == 2 ? _juggler->at(1) : nullptr;
  tween::core::LumenRootUpdater* tween = nullptr;
  if (size == 2) {
    if (first == timeline)
      tween = tweenClock(second);
    else if (second == timeline)
      tween = tweenClock(first);
    if (tween == nullptr) return 0;
  } else if (first != timeline) {
    return 0;
  }
  if (tween != nullptr) most = tween->idleSteps(most, seconds);
  const int steps = most > 0 ? timeline->passIdleFrames(seconds, most) : 0;
  if (steps == 0) return 0;
  if (tween != nullptr) tween->passIdleSteps(seconds, steps);
  _juggler->countPasses(seconds, steps);
  return steps;
}

tween::core::LumenRootUpdater* HeadlessGame::usualPair() {
  if (_juggler->membership() != _pairMembership || _juggler->size() != _pairSize) {
    _pairMembership = _juggler->membership();
    _pairSize = _juggler->size();
    _pairTween = nullptr;
    if (_exactTimeline < 0) _exactTimeline = typeid(*timeline) == typeid(timeline::GameTimeline) ? 1 : 0;
    if (_exactTimeline != 0 && _juggler->size() == 2 && _juggler->at(0) != nullptr && _juggler->at(1) != nullptr) {
      _pairTimelineFirst = _juggler->at(0) == timeline;
      if (_pairTimelineFirst)
        _pairTween = tweenClock(_juggler->at(1));
      else if (_juggler->at(1) == timeline)
        _pairTween = tweenClock(_juggler->at(0));
    }
  }
  return _pairTween;
}

[[gnu::always_inline]] inline int HeadlessGame::settlePair(tween::core::LumenRootUpdater* tween, int most) {
  constexpr float seconds = DISPLAY_FRAME;
  // passIdleFrames past its tests of the members.
  if (timeline->passesIdleFrame(seconds)) {
    most = tween->idleSteps(most, seconds);
    if (const int steps = most > 0 ? timeline->passIdleFrames(seconds, most) : 0) {
      tween->passIdleSteps(seconds, steps);
      _juggler->countPasses(seconds, steps);
      return steps;
    }
  }
  // step(): one display frame as passTwoMembers makes it, the timeline's
  // and the tween clock's calls made directly.
  lumen::animation::Juggler* previous = lumen::animation::Juggler::current();
  lumen::animation::Juggler::setCurrent(_juggler);
  _juggler->countPasses(seconds, 1);
  if (_pairTimelineFirst)
    timeline->GameTimeline::advanceTime(seconds);
  else
    tween->advanceTime(seconds);
  if (_juggler->membership() == _pairMembership) {
#ifdef M3_CLOCK_PASS_CHECK
    // What the direct calls rest on: with no member joined or gone, the
    // slots hold what they held.
    lumen::animation::IAnimatable* const first = _pairTimelineFirst ? static_cast<lumen::animation::IAnimatable*>(timeline) : tween;
    lumen::animation::IAnimatable* const second = _pairTimelineFirst ? static_cast<lumen::animation::IAnimatable*>(tween) : timeline;
    if (_juggler->size() != 2 || _juggler->at(0) != first || _juggler->at(1) != second) {
      std::fprintf(stderr, "m3: a clock slot changed while the membership stood\n");
      std::abort();
    }
#endif
    if (_pairTimelineFirst)
      tween->advanceTime(seconds);
    else
      timeline->GameTimeline::advanceTime(seconds);
    lumen::animation::Juggler::setCurrent(previous);
    // Still on the clock: nothing to play apart.
    return 0;
  }
  // A member joined or left meanwhile: whatever holds the second slot now.
  lumen::animation::IAnimatable* const next = _juggler->size() >= 2 ? _juggler->at(1) : nullptr;
#ifdef M3_CLOCK_PASS_CHECK
  // As passTwoMembers checks it: the slots hold their members or nothing.
  {
    lumen::animation::IAnimatable* const first = _pairTimelineFirst ? static_cast<lumen::animation::IAnimatable*>(timeline) : tween;
    lumen::animation::IAnimatable* const second = _pairTimelineFirst ? static_cast<lumen::animation::IAnimatable*>(tween) : timeline;
    if ((_juggler->at(0) != first && _juggler->at(0) != nullptr) || (next != second && next != nullptr)) {
      std::fprintf(stderr, "m3: a clock member was replaced in its slot during a pass\n");
      std::abort();
    }
  }
#endif
  if (next != nullptr) next->advanceTime(seconds);
  lumen::animation::Juggler::setCurrent(previous);
  if (!timeline->held() && !timelineOnClock()) timeline->playNextFrame();
  return 0;
}

bool HeadlessGame::settle(int limit) {
  // On the display clock, as `m3 play` runs: the move analysis plays its
  // trial moves on the board copy's timeline, which only the display clock
  // drives.
  for (int n = 0; n < limit && busy(); ++n) {
    // Most frames: the usual two members, played in a row while the clock's
    // membership stands (usualPair's answer with it).
    if (tween::core::LumenRootUpdater* tween = usualPair()) {
      for (;;) {
        if (const int idle = settlePair(tween, limit - n)) {
          n += idle;
        } else {
          if (timeline->destroyed()) return true;
          ++n;
        }
        if (n >= limit || !pairBusy()) return !pairBusy();
        if (_juggler->membership() != _pairMembership || _juggler->size() != _pairSize) break;
      }
      // The outer step counts this frame again.
      --n;
      continue;
    }
    if (const int idle = passIdleFrames(limit - n)) {
      n += idle - 1;
      continue;
    }
    step();
    if (timeline->destroyed()) return true;
  }
  return !busy();
}

void HeadlessGame::step() {
  displayFrame(DISPLAY_FRAME);
  // A caller that took the level's timeline off the display clock drives it
  // apart (a trial move's hold aside): one frame of it per step.
  if (!timeline->held() && !timelineOnClock()) timeline->playNextFrame();
}

bool HeadlessGame::timelineOnClock() {
  if (_juggler->membership() != _clockMembership) {
    _timelineOnClock = _juggler->contains(timeline);
    _clockMembership = _juggler->membership();
  }
  return _timelineOnClock;
}

lumen::animation::Juggler& HeadlessGame::displayClock() {
  static lumen::animation::Juggler clock;
  return clock;
}

void HeadlessGame::displayFrame(float seconds) {
  // The copy's timeline and the tween engine find the clock as the current one.
  lumen::animation::Juggler* previous = lumen::animation::Juggler::current();
  lumen::animation::Juggler::setCurrent(_juggler);
  if (!passTwoMembers(seconds)) _juggler->advanceTime(seconds);
  lumen::animation::Juggler::setCurrent(previous);
}

bool HeadlessGame::passTwoMembers(float seconds) {
  // The clock's pass over its usual two members (the level's timeline and
  // the tween clock), made here as the clock makes it: its sums first, then
  // the first member, then whatever holds the second slot once the first
  // has run (a member that leaves is nulled in place and one that joins is
  // appended, so that is the slot the clock reads; one that joins waits for
  // the next pass). A second member that left leaves its slot empty until
  // the clock's next own pass takes it out, which calls the same members in
  // the same order.
  if (_juggler->size() != 2) return false;
  lumen::animation::IAnimatable* const first = _juggler->at(0);
  lumen::animation::IAnimatable* const second = _juggler->at(1);
  if (first == nullptr || second == nullptr) return false;
  _juggler->countPasses(seconds, 1);
  first->advanceTime(seconds);
  lumen::animation::IAnimatable* const next = _juggler->size() >= 2 ? _juggler->at(1) : nullptr;
#ifdef M3_CLOCK_PASS_CHECK
  // What the pass rests on: the two slots hold their members or nothing.
  if ((_juggler->at(0) != first && _juggler->at(0) != nullptr) || (next != second && next != nullptr)) {
    std::fprintf(stderr, "m3: a clock member was replaced in its slot during a pass\n");
    std::abort();
  }
#endif
  if (next != nullptr) next->advanceTime(seconds);
  return true;
}

bool HeadlessGame::analysing() const { return _hints && _hints->analyzing(); }

bool HeadlessGame::settleDisplay(const std::vector<float>& lengths, int limit) {
  for (int n = 0; n < limit && (busy() || analysing()); ++n) {
    displayFrame(lengths.empty() ? DISPLAY_FRAME : lengths[_frameIndex++ % lengths.size()]);
    if (timeline->destroyed()) return true;
  }
  return !busy() && !analysing();
}

std::shared_ptr<Combination> HeadlessGame::hintMove() const {
  if (!_hintFresh) return nullptr;
  auto hints = injector->getInstance<unitTest::behaviorPatterns::HintsManager>();
  return hints ? hints->getBestCombination() : nullptr;
}

void HeadlessGame::frames(int count) {
  for (int n = 0; n < count; ++n) timeline->playNextFrame();
}

void HeadlessGame::drag(const GameStonePtr& stone, const Direction* direction) {
  // The hint named stones of the board before this move.
  _hintFresh = false;
  _lastDrag = {stone->posX(), stone->posY(), direction, false};
  vantrel::graphics::events::DragEvent event(stone, nullptr, direction);
  dispatcher->dispatchEvent(event);
}

HeadlessGame::CombinationList HeadlessGame::possibleMoves() const {
  return field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
}

bool HeadlessGame::playRandomMove(generators::RandomGenerator& choice) {
  // The listing leaves its trial directions in the stones' last moves, which
  // later matches read; a replay makes no listing, so the player's look at
  // the board must change nothing.
  std::vector<std::pair<GameStone*, const Direction*>> lastMoves;
  for (int y = 0; y < field->height(); ++y)
    for (int x = 0; x < field->width(); ++x)
      if (field->getCell(x, y))
        if (const GameStonePtr& stone = field->getStone(x, y)) lastMoves.emplace_back(stone.get(), stone->lastMove);
  CombinationList moves = possibleMoves();
  for (const auto& [stone, last] : lastMoves) stone->lastMove = last;
  if (moves.empty()) return false;
  const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
  drag(move->stone()->sharedFromThis<GameStone>(), move->direction());
  return true;
}

bool HeadlessGame::useSwapBooster(generators::RandomGenerator& choice) {
  std::vector<std::pair<GameStone*, const Direction*>> lastMoves;
  for (int y = 0; y < field->height(); ++y)
    for (int x = 0; x < field->width(); ++x)
      if (field->getCell(x, y))
        if (const GameStonePtr& stone = field->getStone(x, y)) lastMoves.emplace_back(stone.get(), stone->lastMove);
  CombinationList moves = possibleMoves();
  for (const auto& [stone, last] : lastMoves) stone->lastMove = last;
  if (moves.empty()) return false;
  // Two stones that a swap would match, so that the booster's explosions play.
  const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
  const GameStone& one = *move->stone();
  const GameStonePtr& two = field->getStoneNear(one.posX(), one.posY(), move->direction(),
                                                vantrel::game::selector::SelectType::ACTIVE_FIELD);
  if (!two) return false;
  // As the booster panel and the board's taps send them.
  vantrel::graphics::events::BoosterEvent chosen(vantrel::graphics::events::BoosterEvent::BOOSTER,
                                                 vantrel::booster::BonusSwapHandler::BOOSTER_NAME);
  dispatcher->dispatchEvent(chosen);
  for (const GameStone* stone : {&one, static_cast<const GameStone*>(two.get())}) {
    vantrel::graphics::events::InteractiveStoneMouseEvent tap(
        vantrel::graphics::events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
        foundation::geom::Point(static_cast<float>(stone->posX() * 64 + 32), static_cast<float>(stone->posY() * 64 + 32)),
        field->getCell(stone->posX(), stone->posY()));
    dispatcher->dispatchEvent(tap);
  }
  _lastDrag = {one.posX(), one.posY(), move->direction(), false};
  return true;
}

bool HeadlessGame::playHintMove(generators::RandomGenerator& choice) {
  const std::shared_ptr<Combination> best = hintMove();
  if (best && best->stone() != nullptr && best->direction() != nullptr && !best->swipe()) {
    const GameStonePtr& stone = field->getStone(best->stone()->posX(), best->stone()->posY());
    if (stone && stone.get() == best->stone()) {
      drag(stone, best->direction());
      _lastDrag.hinted = true;
      return true;
    }
  }
  return playRandomMove(choice);
}

int HeadlessGame::status() { return field->isLevelEnd(); }

int HeadlessGame::movesLeft() const {
  return counter->getValue(LevelCounter::HAS_MOVES) - counter->getValue(LevelCounter::MOVE_COUNT);
}

int HeadlessGame::movesUsed() const { return counter->getValue(LevelCounter::MOVE_COUNT); }

int HeadlessGame::scores() const { return score->getScores(); }

std::uint64_t HeadlessGame::boardHash(const GameField& field) {
  std::uint64_t h = 1469598103934665603ull;
  constexpr std::uint64_t prime = 1099511628211ull;
  // Eight zero bytes multiply by the prime eight times: once by its eighth
  // power gives the same hash for the small values that dominate a board.
  constexpr std::uint64_t prime8 = prime * prime * prime * prime * prime * prime * prime * prime;
  auto mix = [&](std::int64_t v) {
    if (v >= 0 && v < 256) {
      h = (h ^ static_cast<std::uint64_t>(v)) * prime8;
      return;
    }
    for (int b = 0; b < 8; ++b) {
      h ^= static_cast<std::uint64_t>(v >> (8 * b)) & 0xff;
      h *= prime;
    }
  };
  // Read from the table as the field's own look-ups read it: a null cell
  // counts as a cell without a stone.
  const FieldTable::Cells& cells = *field.table()->cells();
  const int width = cells.width();
  const int height = cells.height();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const GameCell* cell = cells.getItemFast(x, y).get();
      const GameStone* stone = cell && !cell->isNull ? cell->getStone().get() : nullptr;
      mix(cell ? 1 : 0);
      if (stone == nullptr) {
        mix(-1);
        continue;
      }
      const GameStone& s = *stone;
      mix(s.stoneType()->id());
      mix(s.effect() ? s.effect()->id() : -1);
      mix(s.getLevel());
      mix(s.getBlockersLevel());
    }
  return h;
}

std::shared_ptr<timeline::replay::ReplayPlayer> HeadlessGame::startReplay(const std::vector<std::string>& records,
                                                                           bool fast) {
  auto params = std::make_shared<timeline::replay::PlayReplayParams>();
  params->replaySteps = records;
  params->skipDelays = fast;
  auto player = injector->instantiateUnmapped<timeline::replay::ReplayPlayer>();
  player->initialize(params, nullptr, nullptr);
  player->start();
  return player;
}

std::string HeadlessGame::replayText() { return timeline::ReplayRecorder::getInstance()->record(); }

}  // namespace m3
