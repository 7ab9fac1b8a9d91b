/*
 * Shows move hints: after a delay showHint takes the best combinations from the analysis, loops an
 * animation on their stones and starts the repeating rune arrows. When the analysis has no result
 * yet, the layer listens for its completion and then tries again. Delayed work goes through
 * _calls, and each animated stone has an entry in _timelines under its wrapper; clear takes both
 * down and puts the views back at rest. A startTimer made under the lock is only noted, and unlock
 * carries it out. An idle sound runs on its own delayed call, which clear leaves alone.
 */
#include "vantrel/graphics/layers/HintsLayer.h"

#include <algorithm>

#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/TweenTimeline.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::layers {

namespace {
using Analysis = game::unitTest::behaviorPatterns::HintsManager;
// The state showHint requires; in another state the showing is dropped, not postponed.
constexpr const char* PLAY_STATE = "playState";
}  // namespace

HintsLayer::HintsLayer() : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_HINT) { touchable = false; }

HintsLayer::~HintsLayer() { cancelAll(); }

// Stops everything that could call back into the layer, the idle sound included. Unlike clear it
// does not reset the views, so a caller that wants them at rest runs clear first.
void HintsLayer::cancelAll() {
  removeAnaliseListener();
  removeDelayCalls();
  _calls.kill(DELAYED_IDLE, _delayedIdleCall);
  for (auto& [wrapper, running] : _timelines)
    if (running.timeline) running.timeline->kill();
  _timelines.clear();
  _retired.clear();
}

void HintsLayer::dispose() {
  BaseLayer::dispose();
  // Must come before cancelAll, which empties _timelines and with it the list of views to reset.
  clear();
  cancelAll();
}

void HintsLayer::startTimer(double delay) {
  // Both fields record the request, even if the replay or lock check below ends the call;
  // timerRunning alone does not prove that a showing is scheduled.
  timerRunning = true;
  timerDelay = delay;
  if (_field && _field->replay) return;
  // A listener left from an earlier showing would bring up the hint on completion, ahead of the
  // new delay.
  removeAnaliseListener();
  if (_lock) {
    _needResume = true;
    return;
  }
  // Also ends the arrows' own repetition, which would otherwise go on through the new wait.
  _calls.kill(SHOW_RUNE, _showRuneCall);
  _calls.kill(SHOW_HINT, _showHintCall);
  _calls.call0(SHOW_HINT, static_cast<float>(delay), _showHintCall);
  playIdleSond();
}

void HintsLayer::stopTimer() {
  timerRunning = false;
  // Withdraws a start noted under the lock, so a later unlock does not bring the timer back.
  _needResume = false;
  removeAnaliseListener();
  // Killed here because clear does not cover the idle sound.
  _calls.kill(DELAYED_IDLE, _delayedIdleCall);
  clear();
}

// Affects later startTimer calls only; nothing already scheduled is cancelled here.
void HintsLayer::lock() { _lock = true; }

void HintsLayer::unlock(double delay) {
  unlockDelay = delay;
  // Released before startTimer, which would otherwise just note the request again.
  _lock = false;
  if (_needResume) startTimer(delay);
}

void HintsLayer::showHint() {
  const std::string state = _fieldWrapper ? _fieldWrapper->currentStateName() : std::string();
  if (state != PLAY_STATE || !_hintsManager) return;
  CombinationPtr best = _hintsManager->getBestCombination();
  if (!best) {
    // The analysis has not finished yet: show it when it has.
    if (_hintsManager->dispatcher && !_listening) {
      // The layer keeps its own hold on the dispatcher, so the listener can be taken off later
      // without going through _hintsManager.
      _analysis = _hintsManager->dispatcher;
      _analysis->addEventListener(
          Analysis::COMBINATION_ANALIZE_COMPLETE,
          foundation::events::EventListener(this, &HintsLayer::completeFindCombinations));
      // Keeps a repeated showHint from registering a second listener.
      _listening = true;
    }
    return;
  }
  // Ends the previous series before the new one is chosen: its timelines, its pending calls and
  // its rune repetition, with the views back at rest.
  clear();
  _count = MAX_SHOWED;
  _showed.clear();
  _showedStones.clear();
  selectCombinations(best);
  // Starts at 1 because the best combination already counts: a _count of 3 asks for two more at
  // most, fewer if the analysis runs out.
  for (int i = 1; i < _count; ++i) {
    CombinationPtr next = _hintsManager->getCombinationNext();
    if (!next) break;
    selectCombinations(next);
  }
  ++_hintsShown;
  addAnimations();
  showRuneAnimation();
}

void HintsLayer::selectCombinations(const CombinationPtr& combination) {
  setShowedStones(combination);
  _showed.push_back(combination);
}

void HintsLayer::completeFindCombinations(foundation::events::Event& /*event*/) {
  // Taken off first, so that showHint can register afresh if there is still no combination.
  removeAnaliseListener();
  showHint();
}

void HintsLayer::removeAnaliseListener() {
  if (!_listening) return;
  _listening = false;
  // Through the dispatcher itself: the analysis may be gone when the level is.
  if (auto analysis = std::move(_analysis))
    analysis->removeEventListener(Analysis::COMBINATION_ANALIZE_COMPLETE,
                                  foundation::events::EventListener(this, &HintsLayer::completeFindCombinations));
}

void HintsLayer::setShowedStones(const CombinationPtr& combination) {
  if (!combination) return;
  // Marks the stone for isShowed. A stone shared by several combinations simply sets the same
  // entry again.
  if (combination->stone()) _showedStones[combination->stone()] = true;
  if (const auto* stones = combination->stones())
    for (game::GameStone* stone : *stones)
      if (stone) _showedStones[stone] = true;
}

void HintsLayer::addAnimations() {
  // Combinations start 0.9 s apart in the order chosen: the first at 0, the second at 0.9 s, the
  // third at 1.8 s.
  for (std::size_t k = 0; k < _showed.size(); ++k) show(_showed[k], static_cast<double>(k) * 0.9);
}

void HintsLayer::show(CombinationPtr combination, double time) {
  _calls.call1<CombinationPtr>(SHOW_REGULAR, static_cast<float>(time), _showRegularCall, std::move(combination));
}

void HintsLayer::showRegular(CombinationPtr combination) {
  if (!combination) return;
  // With a direction the main stone is nudged that way; without one it pulses like the other
  // stones of the combination.
  if (combination->direction())
    addHint(combination->stone(), combination->direction());
  else
    addHintScale(combination->stone());
  if (const auto* stones = combination->stones())
    for (game::GameStone* stone : *stones) addHintScale(stone);
}

StoneWrapper* HintsLayer::wrapperWithView(const game::GameStone* stone) const {
  if (!stone || !_stoneLayer) return nullptr;
  StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(stone);
  // A wrapper without a view counts as none, so startLoop can use the view unchecked.
  return wrapper && wrapper->view() ? wrapper : nullptr;
}

void HintsLayer::killTimeline(StoneWrapper* wrapper) {
  auto found = _timelines.find(wrapper);
  if (found == _timelines.end()) return;
  if (found->second.timeline) {
    found->second.timeline->kill();
    // It may be the one whose last step is running this call.
    _retired.push_back(std::move(found->second.timeline));
  }
  _timelines.erase(found);
}

void HintsLayer::addHintScale(game::GameStone* stone) { startLoop(stone, nullptr); }

void HintsLayer::addHint(game::GameStone* stone, const game::Direction* direction) { startLoop(stone, direction); }

// One series (grow and shrink twice, or out and back twice) and after a
// pause the same again, until cleared.
void HintsLayer::startLoop(game::GameStone* stone, const game::Direction* direction) {
  StoneWrapper* wrapper = wrapperWithView(stone);
  if (!wrapper) return;
  // Only those no longer running: the caller may be the last of them.
  if (_retired.size() > 1) _retired.erase(_retired.begin(), _retired.end() - 1);
  // Comes after the pruning above: when a timeline's last step is what called startLoop, that
  // timeline is retired now and survives until a later call.
  killTimeline(wrapper);
  const auto& view = wrapper->view();
  view->onPlayHint();
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  // Three repeats make four passes, out, back, out, back, so the view finishes where it began.
  vars->yoyo(true).setRepeat(3);
  if (direction)
    vars->prop("x", direction->x() * NUDGE).prop("y", direction->y() * NUDGE);
  else
    vars->prop("scaleX", PULSE_SCALE).prop("scaleY", PULSE_SCALE);
  auto timeline = tween::TweenTimeline::create();
  auto series = tween::RepeatTween::to(tween::TweenTarget(view), static_cast<float>(DURATION), vars);
  timeline->insert(series, 0);
  // Four passes plus the pause: a DURATION of 0.25 would put the next series at 1 s plus
  // REPEAT_PAUSE.
  const float again = static_cast<float>(DURATION * 4) + REPEAT_PAUSE;
  // The lambda holds a plain this, so the timelines must be killed before the layer goes; the
  // destructor does it through cancelAll. Each run builds a new timeline through startLoop rather
  // than rewinding this one.
  timeline->call(tween::core::TweenCallback::lambda([this, stone, direction]() { startLoop(stone, direction); }),
                 again);
  Running running;
  // Wrapper and view are held weakly: an entry does not keep a removed stone's graphics alive, and
  // clear can tell that they are gone.
  running.wrapper = wrapper->sharedFromThis<foundation::Object>();
  running.view = view;
  running.timeline = timeline;
  // Stored before play, so killTimeline and clear can find the loop from its first step on.
  _timelines[wrapper] = std::move(running);
  timeline->play();
}

void HintsLayer::clear() {
  for (auto& [key, running] : _timelines) {
    // A loop may be cut off in mid-move, so a view that still exists goes back to offset 0 and
    // scale 1, the rest values the animations start from.
    if (auto view = running.view.lock(); view && !running.wrapper.expired()) {
      view->x(0);
      view->y(0);
      view->scaleX(1);
      view->scaleY(1);
    }
    if (running.timeline) running.timeline->kill();
  }
  removeAnaliseListener();
  removeDelayCalls();
  _timelines.clear();
  _retired.clear();
}

// Covers the hint, the staggered combinations and the rune arrows. The idle sound is left out, so
// clearing a hint does not silence it.
void HintsLayer::removeDelayCalls() {
  _calls.kill(SHOW_RUNE, _showRuneCall);
  _calls.kill(SHOW_HINT, _showHintCall);
  _calls.kill1<CombinationPtr>(SHOW_REGULAR, _showRegularCall);
}

void HintsLayer::showRuneAnimation() {
  if (_field) {
    game::selector::RUNE runes;
    game::GameField::StoneList stones;
    _field->selectStones(&runes, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
    for (const auto& stone : stones) {
      // A rune that cannot leave its cell gets no arrow.
      if (!haveExitPath(stone.get()) || !_effectsLayer) continue;
      const game::GameCell* cell = _field->getCell(stone->posX(), stone->posY());
      _effectsLayer->showConcreteEffect(game::ConcreteEffect::RUNE_ARROW, stone->posX(), stone->posY(), 1,
                                        cell ? cell->getDirection() : nullptr);
    }
  }
  // Armed whether or not an arrow was shown, since a rune may gain a way out later;
  // removeDelayCalls breaks the chain.
  _calls.call0(SHOW_RUNE, RUNE_REPEAT, _showRuneCall);
}

// True when the stone's cell leads on: it is a teleport entrance, or the next cell in its fall
// direction exists. For a stone at (3, 4) falling by (0, 1) that is cell (3, 5). Whether another
// stone occupies it is not considered.
bool HintsLayer::haveExitPath(const game::GameStone* stone) const {
  if (!stone || !_field || !_field->table()) return false;
  const game::FieldTable& table = *_field->table();
  const auto inside = [&table](int x, int y) { return x >= 0 && y >= 0 && x < table.width() && y < table.height(); };
  const int x = stone->posX();
  const int y = stone->posY();
  if (!inside(x, y)) return false;
  const game::GameCell* cell = table.getCell(x, y);
  if (!cell) return false;
  // Asked before the direction, so an entrance counts even without a fall direction or a
  // neighbour.
  if (cell->isTeleportIn()) return true;
  const game::Direction* fall = cell->getDirection();
  if (!fall) return false;
  const int nx = x + fall->x();
  const int ny = y + fall->y();
  if (!inside(nx, ny)) return false;
  const game::GameCell* next = table.getCell(nx, ny);
  return next && !next->isNull;
}

void HintsLayer::playIdleSond() {
  _calls.kill(DELAYED_IDLE, _delayedIdleCall);
  // At exactly three cycles without a move the sound plays at once and the count starts over; no
  // delayed sound is scheduled in that case. Any other count waits IDLE_SOUND_DELAY.
  if (_motionController && _motionController->getCycleWithoutMove() == 3) {
    delayedIdle();
    _motionController->resetCycleWithoutMove();
  } else {
    _calls.call0(DELAYED_IDLE, IDLE_SOUND_DELAY, _delayedIdleCall);
  }
}

void HintsLayer::delayedIdle() {
  if (!_field) return;
  game::selector::MOTION_STONE motion;
  game::GameField::StoneList stones;
  _field->selectStones(&motion, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  // The sound belongs to the motion stones, so a board without them stays silent.
  if (stones.empty()) return;
  const auto& sounds = sound::Sounds::MOTION_IDLE;
  const double r = vantrel::misc::GlobalRandom::fraction(nullptr);
  // The cap keeps the index in range should r reach 1: with four sounds, r = 0.6 gives 2.4 and so
  // index 2, while r = 1 gives 4, cut to 3. The list needs at least one entry.
  const std::size_t pick = std::min(sounds.size() - 1, static_cast<std::size_t>(r * sounds.size()));
  playSound(sounds[pick]);
}

void HintsLayer::playSound(const std::string& id) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(id);
}

// Answers for the last selection: clear leaves the marks in place, and the next showHint that
// finds a combination renews them.
bool HintsLayer::isShowed(const game::GameStone* stone) const {
  auto found = _showedStones.find(stone);
  return found != _showedStones.end() && found->second;
}

bool HintsLayer::hasHintAnimation(const game::GameStone* stone) const {
  if (!stone || !_stoneLayer) return false;
  StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(stone);
  // Also true during the pause between two series, as the entry stays until it is replaced or
  // cleared. Unlike isShowed, it turns true only once the stone's staggered start has run.
  return wrapper && _timelines.count(wrapper) != 0;
}

INJECT_CLASS(HintsLayer, "com.tramlo.vantrel.graphics.layers.HintsLayer", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_hintsManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
             R"({"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
             R"({"name":"_effectsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.EffectsLayer"},)"
             R"({"name":"_fieldWrapper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"}]})")
    .ctor<>()
    .field("_ed", &HintsLayer::_ed)
    .field("_hintsManager", &HintsLayer::_hintsManager)
    .field("_grid", &HintsLayer::_grid)
    .field("_field", &HintsLayer::_field)
    .field("_stoneLayer", &HintsLayer::_stoneLayer)
    .field("_motionController", &HintsLayer::_motionController)
    .field("_effectsLayer", &HintsLayer::_effectsLayer)
    .field("_fieldWrapper", &HintsLayer::_fieldWrapper);

}  // namespace vantrel::graphics::layers
