/*
 * Adds more kinds of hint to the idle hint of the base layer: a helper hand for rolled
 * combinations, a paired nudge for bonus moves, particles along the outline of the hinted cells,
 * and pulses for level goals still open. show() starts nothing directly; it queues delayed calls
 * in _calls, and these later run showRoll(), showBonus() or the base's showRegular(), and
 * showParticles(). populate() has to run first, since particles and hand do not exist before it.
 * clear() undoes it all, working from the waiting calls, _handStones, _hintTweens and the two
 * particle systems.
 */
#include "vantrel/graphics/layers/HintsLayerParticled.h"

#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "display/game/Delayed.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/TweenTimeline.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/AMBER.h"
#include "vantrel/game/selector/BY_STONE_EFFECT.h"
#include "vantrel/game/selector/BY_STONE_TYPE.h"
#include "vantrel/game/selector/ENERGY_STONES.h"
#include "vantrel/game/selector/FISH.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/selector/ICE.h"
#include "vantrel/game/selector/INK.h"
#include "vantrel/game/selector/KEY_STONES.h"
#include "vantrel/game/selector/MARK.h"
#include "vantrel/game/selector/MILK_STONES.h"
#include "vantrel/game/selector/NET.h"
#include "vantrel/game/selector/PUDDLE.h"
#include "vantrel/game/selector/SAND.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/WATER.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/ParticleSystems.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace vantrel::graphics::layers {

namespace {
using game::StoneEffect;
}  // namespace

// Leaves the particle systems and the hand unset. populate() makes them, so the methods that use
// them test for null first.
HintsLayerParticled::HintsLayerParticled() = default;

// Delayed calls and pulse tweens hold callbacks bound to this layer, so both are cancelled here
// before the members go.
HintsLayerParticled::~HintsLayerParticled() {
  cancelCalls();
  restorePulses();
  removeSystem(_systemH);
  removeSystem(_systemV);
  if (_helpersHand) _helpersHand->stop();
}

// May run more than once: systems and hand are made only when missing, while the record of hinted
// stones and pulses starts empty each time.
void HintsLayerParticled::populate() {
  if (!_systemH) {
    _systemH = ParticleSystems::createSystem(true);
    _systemV = ParticleSystems::createSystem(false);
    // createSystem() may give null, so each system is added by its own test. showParticles() needs
    // both and does nothing with just one.
    if (_systemH) addChild(_systemH);
    if (_systemV) addChild(_systemV);
  }
  if (!_helpersHand) _helpersHand = std::make_shared<tutorial::HelpersHand>();
  _helpersHand->target(this);
  _handStones.clear();
  _lastRequirementHintMove = 0;
  _hintTweens.clear();
}

void HintsLayerParticled::preDestroy() {
  // The level is going: nothing of ours may run on its views any more.
  stopTimer();
  // Cancelled before the systems are removed, so that no waiting showParticles() is left to run
  // for a level that is ending.
  cancelCalls();
  // Both members are null afterwards. The destructor's own removal then does nothing, and a later
  // populate() makes new systems.
  removeSystem(_systemH);
  removeSystem(_systemV);
}

// Takes the member by reference so that it can reset it; a second call for the same system finds
// null and returns.
void HintsLayerParticled::removeSystem(System& system) {
  if (!system) return;
  ParticleSystems::removeSystem(system);
  system.reset();
}

// Each call is cancelled with the slot and callback it is made with: kill1 for those that carry a
// combination, kill for those without an argument. A new delayed call of this class needs its own
// line here.
void HintsLayerParticled::cancelCalls() {
  _calls.kill1<CombinationPtr>(ROLL, _rollCall);
  _calls.kill1<CombinationPtr>(BONUS, _bonusCall);
  _calls.kill1<CombinationPtr>(SHOW_REGULAR, _showRegularCall);
  _calls.kill1<CombinationPtr>(PARTICLES, _particlesCall);
  _calls.kill(REQUIREMENT, _requirementCall);
  _calls.kill(CLEAR_ARROW, _clearArrowCall);
}

// Queues the hint to run after time seconds. A rolled combination gets the hand alone; any other
// gets its stone animation and the particles, both with the same delay so that they belong
// together.
void HintsLayerParticled::show(CombinationPtr combination, double time) {
  const auto at = static_cast<float>(time);
  // Tested before isBonus(), so a rolled combination whose stones also pass the bonus test is
  // still shown with the hand.
  if (isRolled(combination)) {
    _calls.call1<CombinationPtr>(ROLL, at, _rollCall, combination);
  } else {
    if (isBonus(combination))
      _calls.call1<CombinationPtr>(BONUS, at, _bonusCall, combination);
    else
      _calls.call1<CombinationPtr>(SHOW_REGULAR, at, _showRegularCall, combination);
    _calls.call1<CombinationPtr>(PARTICLES, at, _particlesCall, combination);
  }
  // Takes down the hand of an earlier hint now, without waiting for the delay. The hand for a
  // rolled combination is put up later, by showRoll().
  clearArrow();
}

bool HintsLayerParticled::isRolled(const CombinationPtr& combination) const {
  return combination && combination->effect() && combination->effect()->rolled;
}

// True for a swap with exactly one partner where both stones carry bonuses, or where the moved
// stone is SUPER, whatever the partner is. The test is not symmetric: a plain stone moved onto a
// SUPER one does not pass.
bool HintsLayerParticled::isBonus(const CombinationPtr& combination) const {
  if (!combination || !combination->stone()) return false;
  const auto* stones = combination->stones();
  if (!stones || stones->size() != 1 || !stones->front()) return false;
  const StoneEffect* central = combination->stone()->effect();
  return (StoneEffect::isBonus(central) && StoneEffect::isBonus(stones->front()->effect())) ||
         central == StoneEffect::SUPER;
}

// Asks the collector which bonus the combination would make. Both null and NONE count as no bonus,
// and without a collector the answer is false.
bool HintsLayerParticled::isBonusCreate(const CombinationPtr& combination) {
  if (!combination || !_bonusCollector) return false;
  const StoneEffect* bonus = _bonusCollector->getBonus(*combination);
  return bonus && bonus != StoneEffect::NONE;
}

// Nudges the two stones towards each other: if the moved stone goes right, its partner gets the
// inverted direction and goes left.
void HintsLayerParticled::showBonus(CombinationPtr combination) {
  if (!combination) return;
  const game::Direction* direction = combination->direction();
  addHint(combination->stone(), direction);
  if (const auto* stones = combination->stones(); stones && !stones->empty())
    addHint(stones->front(), game::Direction::invert(direction));
}

// Shows the move with the helper hand and the view's own hint animation in place of the base's
// nudge loop. Without a wrapper that has a view, nothing is shown or recorded.
void HintsLayerParticled::showRoll(CombinationPtr combination) {
  if (!combination || !_stoneLayer) return;
  game::GameStone* central = combination->stone();
  StoneWrapper* wrapper = wrapperWithView(central);
  if (!wrapper) return;
  // The loop has to end before the wrapper is put back to its default state, or its next step
  // would move the wrapper away again.
  killTimeline(wrapper);
  _stoneLayer->wrapperToDefault(wrapper);
  wrapper->view()->onPlayHint();
  if (_helpersHand) {
    _helpersHand->setState(tutorial::HelpersHand::getAnimationByDirection(combination->direction()), wrapper,
                           foundation::geom::Point(0, 0), 0);
    _helpersHand->updatePosition();
  }
  // This stone has no entry in the base's timelines, so hasHintAnimation() finds it through this
  // list.
  _handStones.push_back(central);
  const game::Direction* direction = combination->direction();
  if (!direction || !_field) return;
  // The neighbour the stone is moved towards: from column 3 with direction (1, 0) it is the stone
  // in column 4. It joins the hint only when its effect is ICE_CREAM.
  const auto& next = _field->getStone(central->posX() + direction->x(), central->posY() + direction->y());
  if (!next || next->effect() != StoneEffect::ICE_CREAM) return;
  if (StoneWrapper* partner = wrapperWithView(next.get())) {
    _stoneLayer->wrapperToDefault(partner);
    partner->view()->onPlayHint();
  }
  _handStones.push_back(next.get());
}

// Puts emit points along the outer outline of the hinted cells. The cells are collected first,
// because whether an edge is an outer one depends on the whole set.
void HintsLayerParticled::showParticles(CombinationPtr combination) {
  if (!combination || !_systemH || !_systemV) return;
  // A set, so that a cell reached twice is outlined once and the neighbour test below is a plain
  // lookup.
  std::set<std::pair<int, int>> cells;
  if (const auto* stones = combination->stones())
    for (game::GameStone* stone : *stones)
      if (stone) cells.emplace(stone->posX(), stone->posY());
  if (game::GameStone* central = combination->stone()) {
    // In a bonus pair the moved stone's own cell belongs to the outline. Otherwise its old cell is
    // left out and the cell it moves into is taken, so the outline shows the finished group.
    if (isBonus(combination)) {
      cells.emplace(central->posX(), central->posY());
    } else if (combination->direction() && _field) {
      // Where the moved stone lands.
      const auto& landing = _field->getStoneNear(central->posX(), central->posY(), combination->direction(),
                                                 game::selector::SelectType::ACTIVE_FIELD);
      if (landing) cells.emplace(landing->posX(), landing->posY());
    }
  }
  for (const auto& [x, y] : cells) {
    for (const game::Direction* direction : game::Direction::NORMAL) {
      const int dx = direction->x();
      const int dy = direction->y();
      // An edge shared by two hinted cells gets no point. With cells (2, 3) and (3, 3), direction
      // (1, 0) from the first meets the second and is skipped, so the pair has one common outline.
      if (cells.count({x + dx, y + dy})) continue;
      // The middle of the cell's edge, for cells of 64 units. Cell (2, 3) with direction (1, 0)
      // gives 128 + 32 + 32 = 192 and 192 + 0 + 32 = 224, halfway down its right edge. A
      // horizontal direction leads to an upright edge, hence _systemV.
      const foundation::geom::Point at(static_cast<float>(64 * x + 32 * dx + 32), static_cast<float>(64 * y + 32 * dy + 32));
      (game::Direction::isHorizontal(direction) ? _systemV : _systemH)->addEmitPoint(at);
    }
  }
  // Started without an end time; clear() is what stops them.
  _systemH->start(ParticleSystems::ENDLESS);
  _systemV->start(ParticleSystems::ENDLESS);
}

void HintsLayerParticled::clear() {
  HintsLayer::clear();
  // Cancelled before the systems are stopped below, so that a waiting showParticles() cannot start
  // them again after the hint is gone.
  cancelCalls();
  clearArrow();
  restorePulses();
  if (_systemH) _systemH->stop(true);
  if (_systemV) _systemV->stop(true);
}

// Ends the running pulses and puts each object back to the scale it had before its first one. One
// stored value serves both axes, so pulsed objects are expected to have equal scaleX and scaleY.
void HintsLayerParticled::restorePulses() {
  for (auto& [object, pulse] : _hintTweens) {
    auto* display = const_cast<lumen::display::DisplayObject*>(object);
    // Matched by address: safe for an object that is gone.
    tween::RepeatTween::killTweensOf(tween::TweenTarget(display));
    // The map holds plain addresses and keeps no object alive. The weak pointer tells whether this
    // one still exists, and its scale may be written only then.
    if (pulse.object.expired()) continue;
    display->scaleX(pulse.scale);
    display->scaleY(pulse.scale);
  }
  _hintTweens.clear();
}

// Also cancels a waiting CLEAR_ARROW call, which could otherwise take down a hand put up later.
void HintsLayerParticled::clearArrow() {
  _calls.kill(CLEAR_ARROW, _clearArrowCall);
  if (_helpersHand) _helpersHand->stop();
  _handStones.clear();
}

bool HintsLayerParticled::hasHintAnimation(const game::GameStone* stone) const {
  if (!stone) return false;
  if (HintsLayer::hasHintAnimation(stone)) return true;
  // Stones are compared by address and never read here, so an entry whose stone has left the board
  // does no harm.
  for (const game::GameStone* hand : _handStones)
    if (hand == stone) return true;
  return false;
}

// Tells whether the level's goals, added together without the "moves" ones, are nearly met. False
// when nothing is left to do, which covers a level with no such goals.
bool HintsLayerParticled::isLastRequirements() {
  if (!_lCController) return false;
  std::int64_t total = 0;
  std::int64_t done = 0;
  for (const auto& goal : _lCController->requirements()) {
    if (!goal || goal->getType() == "moves") continue;
    total += goal->getCount();
    done += _lCController->getCount(*goal, _counter);
  }
  if (total == done) return false;
  // Few pieces left is enough, whatever the share: 15 of 20 leaves 5 and passes at 75 percent.
  // Larger totals need nine tenths: 85 of 100 fails, 90 of 100 passes.
  if (total - done < 6) return true;
  return total > 0 && static_cast<double>(done) / static_cast<double>(total) >= 0.9;
}

// Pulses the object up to scale times its resting scale and records it in _hintTweens, so that
// restorePulses() can undo it. Null is ignored, which lets callers pass on the result of a view
// lookup untested.
void HintsLayerParticled::addHintDisplayObject(lumen::display::DisplayObject* displayObject, double scale) {
  if (!displayObject) return;
  // A second pulse of the same object grows from its scale before the first.
  float from = displayObject->scaleX();
  if (auto found = _hintTweens.find(displayObject); found != _hintTweens.end()) {
    // Halfway through a pulse the current scale is already enlarged. With a resting scale of 1, a
    // current 1.05 and a factor of 1.1, the target stays 1.1 and does not creep up to 1.155.
    from = found->second.scale;
    // The earlier tween is ended so that two of them do not write the same scale.
    tween::RepeatTween::killTweensOf(tween::TweenTarget(displayObject));
  }
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->yoyo(true).setRepeat(3);
  vars->prop("scaleX", static_cast<float>(scale * from)).prop("scaleY", static_cast<float>(scale * from));
  vars->onCompleteWParams<lumen::display::DisplayObject*>(
      foundation::Callback<void(lumen::display::DisplayObject*)>(this, &HintsLayerParticled::clearHintTween),
      displayObject);
  tween::RepeatTween::to(tween::TweenTarget(displayObject), static_cast<float>(DURATION), vars);
  Pulse pulse;
  // A weak hold: the pulse does not keep a view alive after its own layer has dropped it.
  pulse.object = displayObject->weak_from_this();
  pulse.scale = from;
  // Replaces the entry of an earlier pulse, but with the same resting scale, since from was taken
  // over from that entry.
  _hintTweens[displayObject] = std::move(pulse);
}

// Runs when a pulse completes. The address serves only as a key, and no scale is set here; with
// the entry gone, the next pulse measures the object afresh.
void HintsLayerParticled::clearHintTween(lumen::display::DisplayObject* displayObject) {
  _hintTweens.erase(displayObject);
}

// Pulses the wrappers of the stones on the active field that the selector picks; a stone without a
// wrapper is passed over.
void HintsLayerParticled::pulseStones(game::selector::IStoneSelector& selector) {
  if (!_field || !_stoneLayer) return;
  game::GameField::StoneList stones;
  _field->selectStones(&selector, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  for (const auto& stone : stones)
    if (StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(stone.get())) addHintDisplayObject(wrapper);
}

// Like pulseStones(), but what pulses is the layer's view at the stone's cell, not the stone. It
// suits goals that are drawn on a cell layer, such as ice, ink and puddles.
void HintsLayerParticled::pulseCells(game::selector::IStoneSelector& selector, BaseCellLayer* layer) {
  if (!_field || !layer) return;
  game::GameField::StoneList stones;
  _field->selectStones(&selector, game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  for (const auto& stone : stones) addHintDisplayObject(layer->getView(stone->posX(), stone->posY()));
}

// Pulses what the player still has to collect: first the matching objects on the field for each
// open goal, then the goals' items in the panel. If two goals pick the same object, the second
// pulse replaces the first.
void HintsLayerParticled::showRequirementHint() {
  namespace sel = game::selector;
  if (!_lCController) return;
  for (const auto& goal : _lCController->requirements()) {
    // A goal whose count is reached has nothing left to point at.
    if (!goal || _lCController->getCount(*goal, _counter) >= goal->getCount()) continue;
    const std::string& type = goal->getType();
    const std::string subType = goal->getSubType().value_or(std::string());
    if (type == "blocker") {
      if (subType == "destroyAmber") {
        sel::AMBER s;
        pulseStones(s);
      } else if (subType == "destroyNet") {
        sel::NET s;
        pulseStones(s);
      } else if (subType == "destroySand") {
        sel::SAND s;
        pulseStones(s);
      }
    } else if (type == "bonus") {
      // Built once, on the first bonus goal. The lists allow one goal to stand for several
      // effects: "line" covers HORIZONTAL and VERTICAL.
      static const std::map<std::string, std::vector<const StoneEffect*>> BONUSES = {
          {"bomb", {StoneEffect::BOMB}},
          {"climb", {StoneEffect::CLIMB}},
          {"diagonal", {StoneEffect::DIAGONAL}},
          {"energy", {StoneEffect::ENERGY}},
          {"iceCream", {StoneEffect::ICE_CREAM}},
          {"key", {StoneEffect::KEY}},
          {"line", {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL}},
          {"square", {StoneEffect::SQUARE}},
          {"super", {StoneEffect::SUPER}},
          {"swipe", {StoneEffect::SWIPE}},
      };
      // A subtype not in the table pulses nothing. The selector takes a single effect, so "line"
      // makes two passes over the field.
      if (auto found = BONUSES.find(subType); found != BONUSES.end())
        for (const StoneEffect* effect : found->second) {
          sel::BY_STONE_EFFECT s(effect);
          pulseStones(s);
        }
    } else if (type == "fish") {
      sel::FISH s;
      pulseStones(s);
    } else if (type == "flower_levels") {
      sel::FLOWER_STONES s;
      pulseStones(s);
    } else if (type == "ice") {
      sel::ICE s;
      // The layer may be null when the level has none; pulseCells() returns at once then. The same
      // holds for ink and puddles.
      pulseCells(s, _iceLayer);
    } else if (type == "ink_element") {
      sel::INK s;
      pulseCells(s, _inkLayer);
    } else if (type == "key") {
      sel::KEY_STONES s;
      pulseStones(s);
    } else if (type == "mark") {
      sel::MARK s;
      pulseStones(s);
    } else if (type == "milk") {
      sel::MILK_STONES s;
      pulseStones(s);
    } else if (type == "motion_stone") {
      sel::ENERGY_STONES s;
      pulseStones(s);
    } else if (type == "poster") {
      if (_postersController && _postersLayer)
        for (const auto& poster : _postersController->allPosters()) {
          // Skips posters with no health left and those with no opened cell. The view is looked up
          // by the top left cell, so a poster over several cells pulses once, as a whole.
          if (!poster || poster->health() < 1 || !poster->hasOpenedCell() || !poster->cellTopLeft()) continue;
          addHintDisplayObject(_postersLayer->getView(poster->cellTopLeft()->posX(), poster->cellTopLeft()->posY()),
                               POSTER_SCALE);
        }
    } else if (type == "puddle") {
      sel::PUDDLE s;
      pulseCells(s, _puddleLayer);
    } else if (type == "rune" || type == "stone") {
      // A goal that names no stone gives null here and pulses nothing.
      const game::StoneType* stoneType =
          goal->getStone() ? game::StoneType::getStoneType(std::string_view(*goal->getStone())) : nullptr;
      // Motion stones go through the same selector as the "motion_stone" goal, not through the one
      // for ordinary stone types.
      if (stoneType == game::StoneType::MOTION) {
        sel::ENERGY_STONES s;
        pulseStones(s);
      } else if (stoneType) {
        sel::BY_STONE_TYPE s(stoneType, false, -1);
        pulseStones(s);
      }
    } else if (type == "water") {
      sel::WATER s;
      pulseStones(s);
    }
  }
  // The panel comes last and is optional; the pulses on the field do not depend on it.
  auto* panel = _gameFieldUI ? _gameFieldUI->requirements() : nullptr;
  if (!panel) return;
  for (int i = 0; i < PANEL_ITEMS; ++i) {
    lumen::display::DisplayObject* item = panel->getRequirementItem(i);
    if (!item) continue;
    auto* counter = dynamic_cast<ui::field::interfaces::IRequirementsPanelItem*>(item);
    const auto goal = counter ? counter->requirement() : nullptr;
    // Only an item whose goal is known to be complete is left out. One that is no
    // IRequirementsPanelItem, or has no requirement, still pulses.
    if (goal && _lCController->isRequirementComplete(*goal)) continue;
    addHintDisplayObject(item);
  }
}

// Each variable and method in the description has a field() or method() of the same name below,
// and the two lists must stay in step. The variables are all marked optional, so code that uses
// these members has to allow for null.
INJECT_CLASS(HintsLayerParticled, "com.tramlo.vantrel.graphics.layers.HintsLayerParticled",
             "com.tramlo.vantrel.graphics.layers.HintsLayer",
             R"({"vars":[{"name":"_bonusCollector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.BonusCollector"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_iceLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.IceLayer"},)"
             R"({"name":"_inkLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.InkLayer"},)"
             R"({"name":"_puddleLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PuddleLayer"},)"
             R"({"name":"_postersController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_postersLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PostersLayer"},)"
             R"({"name":"_gameFieldUI","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI"}],)"
             R"("methods":[{"name":"populate","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"preDestroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_bonusCollector", &HintsLayerParticled::_bonusCollector)
    .field("_counter", &HintsLayerParticled::_counter)
    .field("_lCController", &HintsLayerParticled::_lCController)
    .field("_cellsLayer", &HintsLayerParticled::_cellsLayer)
    .field("_iceLayer", &HintsLayerParticled::_iceLayer)
    .field("_inkLayer", &HintsLayerParticled::_inkLayer)
    .field("_puddleLayer", &HintsLayerParticled::_puddleLayer)
    .field("_postersController", &HintsLayerParticled::_postersController)
    .field("_postersLayer", &HintsLayerParticled::_postersLayer)
    .field("_gameFieldUI", &HintsLayerParticled::_gameFieldUI)
    .method("populate", &HintsLayerParticled::populate)
    .method("preDestroy", &HintsLayerParticled::preDestroy);

}  // namespace vantrel::graphics::layers
