#include "vantrel/graphics/states/BonusState.h"

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/BONUS_STATE_EXPLODE.h"
#include "vantrel/game/selector/FOR_BONUS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/BONUS_STATE_COLUMN_EXPLODE.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/GameEndAction.h"
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/KeptGameEvent.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics::states {

namespace {

using game::GameStone;
using game::GameStonePtr;

// One step of the play-out at its time on the level's clock. A view step:
// it neither holds a cycle open nor runs on a headless board. Its state is
// alive while the generation it was filed in lasts.
class PlayOutStep : public game::timeline::actions::view::BaseActionView {
 public:
  PlayOutStep(std::weak_ptr<int> generation, int expected, std::function<void()> call, BonusState* owner)
      : _generation(std::move(generation)), _expected(expected), _call(std::move(call)), _owner(owner) {}
  // A star's step holds its stone itself: a call holding it would not fit
  // the call's own room and would allocate.
  PlayOutStep(std::weak_ptr<int> generation, int expected, GameStonePtr stone, int score, int moves, BonusState* owner)
      : _generation(std::move(generation)),
        _expected(expected),
        _stone(std::move(stone)),
        _score(score),
        _moves(moves),
        _owner(owner) {}
  void execute() override {
    auto generation = _generation.lock();
    if (!generation || *generation != _expected) return;
    game::timeline::GameTimeline* timeline = _owner->_gameTimeline;
    game::AbstractStonePathfinder* finder =
        timeline && timeline->factory ? timeline->factory->fallController : nullptr;
#ifdef M3_FALL_NAMED_CHECK
    game::timeline::actions::NamedChangesCheck check(timeline && timeline->factory ? timeline->factory->field : nullptr,
                                                     finder, timeline, "the play-out step");
#endif
    if (_stone)
      _owner->starLanded(_stone, _score, _moves);
    else
      _call();
    // A step plays as a view yet writes the board (a stone turned into a
    // bonus): the timeline's model count must move, or kept answers keyed
    // on it would outlive the write. The fall step is told the move: a star
    // writes only its stone's effect, the state's own calls no place (the
    // cycle start and the actions they file count for themselves).
    if (timeline) {
      timeline->boardChanged();
      if (finder) {
        if (_stone) finder->placeTouched(_stone->posX(), _stone->posY());
        finder->changesNamed(1);
      }
    }
  }
  bool lockCycle() const override { return false; }

 private:
  std::weak_ptr<int> _generation;
  int _expected;
  std::function<void()> _call;
  GameStonePtr _stone;
  int _score = 0;
  int _moves = 0;
  BonusState* _owner;
};

// The play-out's lists, handed from one level's end to the next.
struct PlayOutStonesTag;
struct PlayOutCellsTag;
struct PlayOutNamedTag;
using PlayOutStones = foundation::memory::SpareVectors<GameStonePtr, PlayOutStonesTag>;
using PlayOutCells = foundation::memory::SpareVectors<game::GameCellPtr, PlayOutCellsTag>;
using PlayOutNamed = foundation::memory::SpareVectors<GameStone*, PlayOutNamedTag>;
struct PlayOutStepsTag;
using PlayOutSteps = foundation::memory::SpareVectors<int, PlayOutStepsTag>;

// Room for a whole board (and a column's repeated hits) in two lists of
// each use, taken with the level rather than grown by its play-out.
constexpr std::size_t PLAY_OUT_ROOM = 128;
template <class Spares>
void keepRoom() {
  auto first = Spares::take();
  auto second = Spares::take();
  first.reserve(PLAY_OUT_ROOM);
  second.reserve(PLAY_OUT_ROOM);
  Spares::give(second);
  Spares::give(first);
}

// Steps out at once in a play-out: a star for each of a long level's moves
// left (five single steps, then threes) and the state's own timed calls.
constexpr std::size_t PLAY_OUT_STEPS = 32;

// The state's events, made with the board rather than at the level's end.
KeptGameEvent& bonusCleanEvent() {
  thread_local KeptGameEvent event(M3GameEvent::BONUS_CLEAN_CYCLE_END);
  return event;
}
KeptGameEvent& movesCountEvent() {
  thread_local KeptGameEvent event(M3GameEvent::UPDATE_MOVES_COUNT);
  return event;
}
// The type is one past the short-string room: made once, not per call.
const std::string& cascadeCompleteType() {
  static const std::string& type = foundation::memory::internedText(M3GameEvent::CASCADE_COMPLETE);
  return type;
}

}  // namespace

BonusState::BonusState() : _generation(foundation::memory::makeRecycled<int>(0)) { keepListRoom(); }

void BonusState::keepListRoom() {
  keepRoom<PlayOutStones>();
  keepRoom<PlayOutCells>();
  keepRoom<PlayOutNamed>();
  keepRoom<PlayOutSteps>();
}

void BonusState::keepPlayOutRoom() {
  keepListRoom();
  // The steps' blocks, idle before the first level end takes them: at the
  // set-up only, not with each state (made in the middle of a move).
  game::keptRoom::keepBlocks<PlayOutStep>(PLAY_OUT_STEPS, std::weak_ptr<int>(), 0, std::function<void()>(),
                                          static_cast<BonusState*>(nullptr));
  bonusCleanEvent();
  movesCountEvent();
  cascadeCompleteType();
}
BonusState::~BonusState() { dispose(); }

std::vector<int> BonusState::getBonusCount(int movesLeft) {
  std::vector<int> steps;
  bonusCountInto(movesLeft, steps);
  return steps;
}

void BonusState::bonusCountInto(int movesLeft, std::vector<int>& steps) {
  steps.clear();
  int sum = 0;
  while (sum < movesLeft) {
    const int step = std::min(sum < 5 ? 1 : 3, movesLeft - sum);
    steps.push_back(step);
    sum += step;
  }
}

void BonusState::later(float delay, std::function<void()> call) {
  if (!_gameTimeline) return;
  _gameTimeline->addAction(foundation::memory::makeRecycled<PlayOutStep>(_generation, *_generation, std::move(call), this),
                           delay);
}

void BonusState::listen(bool on) {
  if (!_ed || on == _listening) return;
  _listening = on;
  const foundation::events::EventListener listener(this, &BonusState::onCascadeComplete);
  const std::string& type = cascadeCompleteType();
  if (on)
    _ed->addEventListener(type, listener);
  else
    _ed->removeEventListener(type, listener);
}

void BonusState::updateMovesCount() {
  if (!_ed) return;
  movesCountEvent().dispatch(*_ed);
}

void BonusState::start() {
  _bonusesGiven = false;
  if (_fieldWrapper) {
    _fieldWrapper->showGlow();
    if (FieldGlow* glow = _fieldWrapper->fieldGlow()) glow->fade(0, 1, GLOW_TIME);
  }
  // The glow fades in first.
  later(GLOW_TIME, [this] { doStart(); });
}

void BonusState::doStart() {
  listen(true);
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager())
    sounds->playMusic("music_autogame");
  playAnimation();
  trackStatistics();
}

void BonusState::trackStatistics() {
  // The analytics tracker gets "Autogame" with the level on levels 1 to 10,
  // once the analytics layer has its tracker.
}

void BonusState::playAnimation() {
  // The compliment shows for its time before the bonuses go off.
  later(COMPLIMENT_TIME, [this] { destroyBonuses(); });
}

void BonusState::destroyBonuses() {
  if (!_field || !_gameTimeline) return;
  static game::selector::BONUS_STATE_EXPLODE bonuses;
  static game::selector::cells::BONUS_STATE_COLUMN_EXPLODE columns;
  game::GameField::StoneList stones = PlayOutStones::take();
  _field->selectStones(&bonuses, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  game::FieldTable::CellList cells = PlayOutCells::take();
  _field->selectCells(&columns, game::selector::SelectType::ACTIVE_FIELD, nullptr, cells);
  for (const game::GameCellPtr& cell : cells) {
    const GameStonePtr& stone = cell->getStone();
    if (!stone) continue;
    // A column is hit as many times as its cell map counts.
    for (int hit = cell->columnData->cellHealth(cell.get()); hit > 0; --hit) stones.push_back(stone);
  }
  PlayOutCells::give(cells);
  if (stones.empty()) {
    PlayOutStones::give(stones);
    giveBonuses();
    return;
  }
  _gameTimeline->startCycle(4);
  auto centre = GameStone::madeAgain(game::StoneType::EMPTY, stones.front()->posX(), stones.front()->posY(), nullptr);
  centre->duplicate = true;
  game::Combination::StoneList all = PlayOutNamed::take();
  for (const GameStonePtr& stone : stones) all.push_back(stone.get());
  // The combination copies the names.
  auto combination = foundation::memory::makeRecycled<game::Combination>(
      centre.get(), nullptr, &all, nullptr, game::ExplosionEffect::DESTROY_BONUSES, std::nullopt, nullptr, false);
  PlayOutNamed::give(all);
  using game::timeline::actions::ExplodeCombinationsAction;
  // The action gives its list back when it ends.
  ExplodeCombinationsAction::CombinationList combinations = ExplodeCombinationsAction::SpareLists::take();
  combinations.push_back(std::move(combination));
  auto explode = foundation::memory::makeRecycled<ExplodeCombinationsAction>(std::move(combinations), false);
  // The combination names its stones without holding them: they are kept
  // until the cycle they go off in has ended.
  _gameTimeline->keepUntilCycleEnd(centre);
  for (const GameStonePtr& stone : stones) _gameTimeline->keepUntilCycleEnd(stone);
  PlayOutStones::give(stones);
  // Filed as the model's own step, not as a play-out step: a step holds no
  // cycle open, so this cycle would end before its explosion and the next
  // pass would start while that explosion's cascade still ran.
  _gameTimeline->addAction(explode, EXPLODE_DELAY);
}

// A listener of the cycle end, which the fall step is told of: the bonuses
// are drawn and their steps filed (one that plays at once names its own
// write), and no place is written here.
void BonusState::onCascadeComplete(foundation::events::Event& /*event*/) {
  if (_bonusesGiven)
    endState();
  else
    giveBonuses();
}

void BonusState::giveBonuses() {
  if (_ed && _levelCounter) {
    bonusCleanEvent().dispatch(*_ed, foundation::Value(std::static_pointer_cast<foundation::Object>(
                             _levelCounter->sharedFromThis<game::LevelCounter>())));
  }
  if (!initStepBonuses()) endState();
}

bool BonusState::initStepBonuses() {
  if (!_levelCounter || !_field || !_random) return false;
  const int movesLeft =
      _levelCounter->getValue(game::LevelCounter::HAS_MOVES) - _levelCounter->getValue(game::LevelCounter::MOVE_COUNT);
  std::vector<int> steps = PlayOutSteps::take();
  bonusCountInto(movesLeft, steps);
  if (steps.empty()) {
    PlayOutSteps::give(steps);
    return false;
  }
  static game::selector::FOR_BONUS fit;
  game::GameField::StoneList candidates = PlayOutStones::take();
  _field->selectStones(&fit, game::selector::SelectType::ACTIVE_FIELD, nullptr, candidates);
  if (candidates.empty()) {
    PlayOutStones::give(candidates);
    PlayOutSteps::give(steps);
    return false;
  }
  if (candidates.size() < steps.size()) steps.resize(candidates.size());
  const int score = _scoreController ? _scoreController->getEndGameStepBonus() : 0;
  _pendingStars = static_cast<int>(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(_random->nextInt(static_cast<int>(candidates.size())));
    GameStonePtr stone = candidates[k];
    candidates.erase(candidates.begin() + static_cast<long>(k));
    const int moves = steps[i];
    // A star flies from the moves panel; it lands when it starts until the view flies it.
    if (_gameTimeline)
      _gameTimeline->addAction(
          foundation::memory::makeRecycled<PlayOutStep>(_generation, *_generation, std::move(stone), score, moves, this),
          STAR_INTERVAL * static_cast<float>(i));
  }
  PlayOutStones::give(candidates);
  if (score > 0)
    for (int n = 0; n < movesLeft - static_cast<int>(steps.size()); ++n) _field->addBonusScore(score);
  PlayOutSteps::give(steps);
  return true;
}

void BonusState::starLanded(const GameStonePtr& stone, int score, int moves) {
  createRandomBonusComplete(stone, score, moves);
  if (--_pendingStars == 0) timeLineComplete();
}

void BonusState::createRandomBonusComplete(const GameStonePtr& stone, int score, int moves) {
  if (_random) stone->effect(game::StoneEffect::getRandomLine(_random->nextDouble()));
  if (score > 0) showScore(*stone, score);
  if (_gameTimeline)
    _gameTimeline->addAction(foundation::memory::makeRecycled<game::timeline::actions::view::UpdateStonesAction>(stone), 0);
  if (_levelCounter) _levelCounter->addCounterValue(game::LevelCounter::MOVE_COUNT, moves);
  updateMovesCount();
  if (!_field || !_field->unitTest) playSoundBonusAppear();
}

void BonusState::playSoundBonusAppear() {
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound("bonus_appear");
}

void BonusState::showScore(const GameStone& /*stone*/, int score) {
  // The score layer shows the flying text at the stone's cell.
  if (_field) _field->addBonusScore(score);
}

void BonusState::timeLineComplete() {
  if (_levelCounter)
    _levelCounter->setCounterValue(game::LevelCounter::MOVE_COUNT,
                                   _levelCounter->getValue(game::LevelCounter::HAS_MOVES));
  updateMovesCount();
  _bonusesGiven = true;
  destroyBonuses();
}

void BonusState::endState() {
  listen(false);
  // The glow fades out while the level ends.
  if (_fieldWrapper)
    if (FieldGlow* glow = _fieldWrapper->fieldGlow()) glow->fade(glow->alpha(), 0, GLOW_TIME);
  later(GLOW_TIME, [this] {
    if (_fieldWrapper) _fieldWrapper->hideGlow();
    if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<game::timeline::actions::GameEndAction>(), 0);
  });
}

void BonusState::stop() { listen(false); }

void BonusState::dispose() {
  stop();
  ++*_generation;
  _levelCounter = nullptr;
}

INJECT_CLASS(BonusState, "com.tramlo.vantrel.graphics.states.BonusState", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
             R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_fieldWrapper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"}]})")
    // A state is made at each won level's end, in the middle of its move.
    .factory(0, [](const foundation::ValueArray&) { return foundation::memory::makeRecycled<BonusState>(); })
    .field("_ed", &BonusState::_ed)
    .field("_table", &BonusState::_table)
    .field("_scoreController", &BonusState::_scoreController)
    .field("_levelCounter", &BonusState::_levelCounter)
    .field("_field", &BonusState::_field)
    .field("_gameTimeline", &BonusState::_gameTimeline)
    .field("_random", &BonusState::_random)
    .field("_fieldWrapper", &BonusState::_fieldWrapper);

}  // namespace vantrel::graphics::states
