/*
 * Builds a level's table from effect ids to effect objects and answers from it how long
 * explosions, cells and prepare steps take. Injection fills the fields first, then initialise
 * calls buildEffects, and each addEffect goes through addEntry, which hands the effect the
 * collaborators held at that moment. The four id families share one map keyed by address, and the
 * typed getters read family pointers cached in the entry. A duration query looks the id up and
 * asks its effect; explosion, start and cell ids without a fitting effect fall back to unbound,
 * which warns once per process and answers 0.
 */
#include "vantrel/graphics/EffectsConfiguration.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <string>
#include <unordered_set>

#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/graphics/effects/BonusExplosions.h"
#include "vantrel/graphics/effects/ClimbAndBossFlights.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"
#include "vantrel/graphics/effects/IceCreamEffects.h"
#include "vantrel/graphics/effects/EffectLollipop.h"
#include "vantrel/graphics/effects/EmptyEffects.h"
#include "vantrel/graphics/effects/ParentEffectWand.h"
#include "vantrel/graphics/effects/TableEffects.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::graphics {

using namespace effects;
using game::ConcreteEffect;
using game::ExplosionEffect;
using game::PrepareEffect;
using game::StartEffect;

namespace {
// About three per explosion of a board's biggest cascades.
constexpr std::size_t FIRST_SPARE_CALLS = 256;
}  // namespace

EffectsConfiguration::EffectsConfiguration() = default;
EffectsConfiguration::~EffectsConfiguration() = default;

// Has to run after injection: addEntry copies the injected pointers into each effect, so effects
// built earlier would be given nulls.
void EffectsConfiguration::initialise() {
  buildEffects();
  // Enough delayed effect calls for the busiest cascade, from the start.
  BaseEffect::keepSpareCalls(FIRST_SPARE_CALLS);
  EffectSquareChild::keepNames();
}

// Ids bound to the same class still get an object each: INVISIBLE and COMBINE_TWEEN hold two
// EffectInvisible instances, so members set on one are not seen by the other. An id left out of
// the table is no failure: its lookup gives null and its duration counts as 0.
void EffectsConfiguration::buildEffects() {
  addEffect(StartEffect::KEY_CHILD, std::make_shared<EffectKeyChild>());
  addEffect(StartEffect::PAW_CHILD, std::make_shared<EffectPawChild>());
  addEffect(StartEffect::HORN_CHILD, std::make_shared<EffectHornChild>());
  addEffect(StartEffect::CROSS_CHILD, std::make_shared<EffectCrossChild>());
  addEffect(ExplosionEffect::INVISIBLE, std::make_shared<EffectInvisible>());
  addEffect(ExplosionEffect::COMBINE_TWEEN, std::make_shared<EffectInvisible>());
  addEffect(ExplosionEffect::NONE, std::make_shared<EffectStoneExplosion>());
  addEffect(ExplosionEffect::DESTROY_BONUSES, std::make_shared<EffectStoneExplosion>());
  addEffect(ExplosionEffect::BARRIER, std::make_shared<EffectStoneExplosion>());
  addEffect(ExplosionEffect::BOMB, std::make_shared<EffectBomb>());
  addEffect(ExplosionEffect::BIG_BOMB, std::make_shared<EffectBigBomb>());
  addEffect(ExplosionEffect::CROSS, std::make_shared<EffectCross>());
  addEffect(ExplosionEffect::CROSS_DIAGONAL, std::make_shared<EffectCrossDiagonal>());
  addEffect(ExplosionEffect::BIG_CROSS, std::make_shared<EffectBigCross>());
  addEffect(ExplosionEffect::HORIZONTAL, std::make_shared<EffectHorizontal>());
  addEffect(ExplosionEffect::DIAGONAL, std::make_shared<EffectDiagonal>());
  addEffect(ExplosionEffect::VERTICAL, std::make_shared<EffectVertical>());
  addEffect(ExplosionEffect::MILK, std::make_shared<EffectMilk>());
  // Bound to EffectEmpty although the start id PAW_CHILD has an effect of its own: with no entry
  // here, a duration query for this id would end in a warning.
  addEffect(ExplosionEffect::PAW, std::make_shared<EffectEmpty>());
  addEffect(ExplosionEffect::RUNE, std::make_shared<EffectRune>());
  addEffect(ExplosionEffect::SPAWN_STONE, std::make_shared<EffectSpawnStone>());
  addEffect(ExplosionEffect::SWIPE, std::make_shared<EffectSwipeExplosion>());
  addEffect(ExplosionEffect::KEY, std::make_shared<EffectKey>());
  addEffect(ExplosionEffect::ENERGY, std::make_shared<EffectEnergy>());
  addEffect(ExplosionEffect::GLASS, std::make_shared<EffectGlassExplosion>());
  addEffect(ExplosionEffect::INKWELL, std::make_shared<EffectInkwellExplosion>());
  addEffect(PrepareEffect::NET, std::make_shared<NetEffect>());
  addEffect(PrepareEffect::AMBER, std::make_shared<AmberEffect>());
  addEffect(PrepareEffect::INK_ELEMENT, std::make_shared<EffectInkElement>());
  addEffect(PrepareEffect::SAND, std::make_shared<SandEffect>());
  addEffect(PrepareEffect::TRIGER, std::make_shared<EffectTriger>());
  addEffect(ConcreteEffect::ICE, std::make_shared<EffectIce>());
  addEffect(ConcreteEffect::ICE_DESTROYED, std::make_shared<EffectIce>());
  addEffect(ConcreteEffect::PUDDLE, std::make_shared<EffectPuddle>());
  addEffect(ConcreteEffect::PUDDLE_CREATE, std::make_shared<EffectPuddleCreate>());
  addEffect(ConcreteEffect::RUNE_ARROW, std::make_shared<RuneArrowEffect>());
  addEffect(ConcreteEffect::SAND_CREATE, std::make_shared<SandCreateEffect>());
  addEffect(ConcreteEffect::COLOR, std::make_shared<EffectColorChange>());
  addEffect(ConcreteEffect::INK, std::make_shared<EffectInk>());
  addEffect(ConcreteEffect::INK_CREATE, std::make_shared<EffectInkCreate>());
  addEffect(ConcreteEffect::INKWELL_SPREAD, std::make_shared<EffectInkwellSpread>());
  addEffect(ConcreteEffect::INK_CREATE_FROM_SPOT, std::make_shared<EffectInkCreateFromSpot>());
  addEffect(ConcreteEffect::INK_ELEMENT_CREATE, std::make_shared<EffectInkElementCreate>());
  addEffect(ConcreteEffect::PORTAL_IN, std::make_shared<EffectPortalIn>());
  addEffect(ConcreteEffect::FLOWER_TO_PANEL, std::make_shared<EffectFlowerToPanel>());
  addEffect(ConcreteEffect::COLUMN_DAMAGE, std::make_shared<EffectColumnDamage>());
  addEffect(ConcreteEffect::COLUMN_DESTROY, std::make_shared<EffectColumnDestroy>());
  addEffect(ConcreteEffect::HORN, std::make_shared<EffectHorn>());
  // Squares, supers and the lollipop and wand boosters.
  addEffect(StartEffect::SQUARE_CHILD, std::make_shared<EffectSquareChild>());
  addEffect(StartEffect::SQUARE_START_BOOSTER, std::make_shared<EffectSquareStartBooster>());
  addEffect(StartEffect::WAND, std::make_shared<ParentEffectWand>());
  addEffect(StartEffect::SQUARE_BONUS_CHILD, std::make_shared<EffectSquareBonusChild>());
  addEffect(StartEffect::SQUARE_SQUARE_CHILD, std::make_shared<EffectSquareSquareChild>());
  addEffect(StartEffect::SUPER_CHILD, std::make_shared<EffectSuperChild>());
  // LOLLIPOP is an id in two families: this StartEffect gets EffectLollipop, the ExplosionEffect
  // further down gets EffectLollipopDelays. They are different objects with different addresses,
  // so neither entry replaces the other.
  addEffect(StartEffect::LOLLIPOP, std::make_shared<EffectLollipop>());
  addEffect(StartEffect::LOLLIPOP_SUPER, std::make_shared<EffectLollipopSuper>());
  addEffect(ExplosionEffect::SQUARE, std::make_shared<EffectSquare>(false));
  addEffect(ExplosionEffect::SUPER, std::make_shared<EffectSuper>());
  addEffect(ExplosionEffect::SUPER_SUPER, std::make_shared<EffectSuperSuper>());
  addEffect(ExplosionEffect::SUPER_LINE, std::make_shared<EffectSuperLine>());
  addEffect(ExplosionEffect::SUPER_DIAGONAL, std::make_shared<EffectSuperDiagonal>());
  addEffect(ExplosionEffect::SUPER_SQUARE, std::make_shared<EffectSuperSquare>());
  addEffect(ExplosionEffect::SUPER_BOMB, std::make_shared<EffectSuperBomb>());
  // Start boosters, the sword, ice cream, climbers and the opponent's bonus.
  addEffect(StartEffect::SPAWN_START_BOOSTER, std::make_shared<EffectSpawnStartBooster>());
  addEffect(ExplosionEffect::EXCALIBUR, std::make_shared<EffectExcaliburBase>());
  addEffect(ExplosionEffect::ICE_CREAM_ROLL, std::make_shared<EffectIceCreamRoll>());
  addEffect(ExplosionEffect::ICE_CREAM_ROLL_BONUS, std::make_shared<EffectIceCreamRollBonus>());
  addEffect(ExplosionEffect::ICE_CREAM_SUPER, std::make_shared<EffectIceCreamSuper>());
  addEffect(StartEffect::LOLLIPOP_ICE_CREAM, std::make_shared<EffectLollipopIceCream>());
  addEffect(ExplosionEffect::LOLLIPOP, std::make_shared<EffectLollipopDelays>());
  addEffect(ExplosionEffect::CLIMB_FLY, std::make_shared<EffectClimbFlyExplosion>());
  addEffect(ExplosionEffect::BOSS_AI_BONUS, std::make_shared<EffectBossAIBonus>());
}

// The id is kept as a bare address, so its name plays no part and a lookup must pass the very
// object that was registered. Collaborators are handed over as they are now: changing a field of
// this class later does not reach effects already added.
void EffectsConfiguration::addEntry(const void* id, EffectPtr effect) {
  // As a null id is refused, looking up null finds nothing, and an explosion without an effect
  // ends in unbound.
  if (!id || !effect) return;
  // The reference stays good after effect is moved from below, because the entry then owns the
  // same object.
  BaseEffect& e = *effect;
  // Without an effects layer these six setters are not called, and the effect keeps what its
  // constructor left.
  if (_effectsLayer) {
    e.stoneEffects(_effectsLayer->stoneEffects());
    e.overStoneEffects(_effectsLayer->overStoneEffects());
    e.cellEffects(_effectsLayer->cellEffects());
    e.blockerEffects(_effectsLayer->blockerEffects());
    e.posterEffects(_effectsLayer->posterEffects());
    e.effectsLayer(_effectsLayer);
  }
  // Handed on even when null, since injection marks them optional: an effect cannot count on any
  // of them being set.
  e.grid(_grid);
  e.stoneLayer(_stoneLayer);
  e.ed(_ed);
  e.gameFieldUi(_ui);
  e.gameField = _gameField;
  e.platformController = _platformController;
  e.lCController = _lCController;
  e.fieldWrapper = _fieldWrapper;
  e.columnLayer = _columnLayer;
  // Effect classes with injected fields of their own are registered; the
  // plain ones need nothing from the level's context.
  if (_injector && inject::reflection::ClassRegistry::instance().classOf(e)) _injector->injectInto(effect);
  Entry entry;
  // A failed cast leaves null, which is how a typed getter later says that the effect is of
  // another family. An effect derived only from PrepeareEffectBase sets prepare and leaves stone
  // and concrete null.
  entry.stone = dynamic_cast<StoneEffectBase*>(&e);
  entry.prepare = dynamic_cast<PrepeareEffectBase*>(&e);
  entry.concrete = dynamic_cast<ConcreteEffectBase*>(&e);
  // Moved only after injectInto and the casts have used it. The raw family pointers stay valid
  // because the entry now owns the object they point into.
  entry.effect = std::move(effect);
  // Replacing an entry drops the table's share of the earlier effect, so a raw pointer taken from
  // a getter must not be kept across a rebinding of its id.
  _effects[id] = std::move(entry);
}

// The result points into the map. An unordered_map leaves its elements in place when it grows, so
// adding other ids does not invalidate it; binding the same id again changes what it shows.
const EffectsConfiguration::Entry* EffectsConfiguration::find(const void* id) const {
  auto found = _effects.find(id);
  return found == _effects.end() ? nullptr : &found->second;
}

// Can be non-null where the typed getter gives null for the same id, because the family is not
// looked at. The table keeps ownership.
BaseEffect* EffectsConfiguration::effectOf(const void* id) const {
  const Entry* entry = find(id);
  return entry ? entry->effect.get() : nullptr;
}

// Null has two causes, no entry or an entry that is not a StoneEffectBase, and the duration
// queries treat both as unbound.
StoneEffectBase* EffectsConfiguration::getStoneEffect(const ExplosionEffect* id) const {
  const Entry* entry = find(id);
  return entry ? entry->stone : nullptr;
}

StoneEffectBase* EffectsConfiguration::getStoneStartEffect(const StartEffect* id) const {
  const Entry* entry = find(id);
  return entry ? entry->stone : nullptr;
}

// A null from here is passed over by getPrepareEffectDelay without the warning the other families
// give.
PrepeareEffectBase* EffectsConfiguration::getPrepareEffect(const PrepareEffect* id) const {
  const Entry* entry = find(id);
  return entry ? entry->prepare : nullptr;
}

ConcreteEffectBase* EffectsConfiguration::getConcreteEffect(const ConcreteEffect* id) const {
  const Entry* entry = find(id);
  return entry ? entry->concrete : nullptr;
}

namespace {
constexpr std::size_t REPORTED_ROOM = 256;
// An unbound effect's warning, within the room the logger keeps for a text.
constexpr std::size_t LINE_ROOM = 192;
}  // namespace

// Only the id decides whether a warning is new: one met by both getStoneEffectDuration and
// getChildExplodeDelay is told by whichever asks first.
float EffectsConfiguration::unbound(const void* id, const char* what, std::string_view name) {
  // Told once in the process: each board binds the same effects, so a
  // board after the first has nothing new to tell (and makes no entry).
  // The ids told, in a fixed list (a game has few effects): telling one in
  // the middle of a move grows no table. Past its room, in a set.
  static std::mutex guard;
  // Function statics are shared by all instances of the class, so guard has to cover the list, its
  // count and the overflow set together.
  static const void* reported[REPORTED_ROOM];
  static std::size_t count = 0;
  // Made on first need and kept for the rest of the process.
  static std::unordered_set<const void*>* more = nullptr;
  bool first = false;
  {
    const std::lock_guard<std::mutex> lock(guard);
    // The search stops at count, not at the end of the array: the slots past it are still null and
    // would match a null id, whose warning would then never be told.
    if (std::find(reported, reported + count, id) == reported + count) {
      if (count < REPORTED_ROOM) {
        // The first 256 ids land here, the last at index 255; the next new one finds count at 256
        // and goes to the set.
        reported[count++] = id;
        first = true;
      } else {
        if (!more) more = new std::unordered_set<const void*>();
        // insert reports false for an id already in the set, so a repeat stays silent here too.
        first = more->insert(id).second;
      }
    }
  }
  // The lock is released by now. Just one caller gets first for an id, so the text is built and
  // logged without holding up other threads.
  if (first) {
    // Put together in place: the logger copies a text into room it keeps,
    // and a warning first told in a move then takes no block. A longer one
    // than the line's room (no such name is known) is built as a string.
    constexpr std::string_view NO = "No ", FOR = " effect for ", SECONDS = ": 0 s";
    const std::string_view kind(what);
    const std::string_view parts[] = {NO, kind, FOR, name, SECONDS};
    // For an explosion without an effect the parts are 3 + 9 + 12 + 4 + 5 = 33 characters, "No
    // explosion effect for none: 0 s", well inside the 192 of the line.
    std::size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    char line[LINE_ROOM];
    // Exactly 192 characters still fit: the text is passed on with its length, so no terminating
    // zero needs room.
    if (length > sizeof line) {
      std::string text;
      text.reserve(length);
      for (std::string_view part : parts) text.append(part);
      Cc::warnch("EffectsConfiguration", std::move(text));
    } else {
      // std::copy returns the end of what it wrote, so each part starts where the one before it
      // stopped. The length test above keeps at within the line.
      char* at = line;
      for (std::string_view part : parts) at = std::copy(part.begin(), part.end(), at);
      Cc::warnch("EffectsConfiguration", std::string_view(line, length));
    }
  }
  return 0;
}

// The child is the one asking, but the effect of its parent answers, and it is given the child so
// that the time can differ from one child to the next.
float EffectsConfiguration::getStoneEffectDuration(const game::Explosion& child) {
  const game::Explosion* parent = child.parentExplosion.get();
  if (!parent) return 0;
  // May be null. getStoneEffect then gives null as well, and the warning says "none" because there
  // is no object to ask for a name.
  const ExplosionEffect* id = parent->effect();
  if (StoneEffectBase* effect = getStoneEffect(id)) return effect->getEffectDuration(child);
  return unbound(id, "explosion", id ? id->name() : "none");
}

// Here the caller names the explosion whose effect is asked; child.parentExplosion is not read, so
// the pair is taken as given.
float EffectsConfiguration::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) {
  const ExplosionEffect* id = explosion.effect();
  if (StoneEffectBase* effect = getStoneEffect(id)) return effect->getChildExplodeDelay(explosion, child);
  return unbound(id, "explosion", id ? id->name() : "none");
}

float EffectsConfiguration::getStoneStartEffectDurration(const game::Explosion& explosion) {
  const StartEffect* id = explosion.startEffect;
  // Having no start effect is not the same as an unbound one: it gives 0 without a warning, and
  // below this line the name can be read from id.
  if (!id) return 0;
  if (StoneEffectBase* effect = getStoneStartEffect(id)) return effect->getEffectDuration(explosion);
  return unbound(id, "start", id->name());
}

float EffectsConfiguration::getConcreteEffectDuration(const ConcreteEffect& concrete) {
  // Subtracted in double, the type of the constant, and then narrowed: a duration of 0.5 gives
  // about 0.49. An unbound id gives plain 0, with no advance taken off.
  if (ConcreteEffectBase* effect = getConcreteEffect(&concrete))
    return static_cast<float>(static_cast<double>(effect->duration()) - CONCRATE_EFFECTS_ADVANCE);
  return unbound(&concrete, "cell", concrete.name());
}

// Break times are added up, so several blockers count one after another and not side by side:
// breaks of 0.3 and 0.2 give 0.5.
float EffectsConfiguration::getPrepareEffectDelay(const game::Explosion& explosion) const {
  const auto* entries = explosion.prepareEffects();
  // The list itself may be missing, which means there is nothing to break first.
  if (!entries) return 0;
  float delay = 0;
  for (const auto& entry : *entries) {
    if (!entry) continue;
    // An id without a prepare effect adds nothing to the sum. The stone goes in as a raw pointer,
    // null when the explosion has none.
    if (const PrepeareEffectBase* effect = getPrepareEffect(entry->effect))
      delay += effect->breakDuration(*entry, explosion.stone().get());
  }
  return delay;
}

// The names in this text and in the field calls have to agree, so a new injected member needs an
// entry in both. Each var is marked optional, which is why the members start as null and addEntry
// tests the layer and the injector before using them.
INJECT_CLASS(EffectsConfiguration, "com.tramlo.vantrel.graphics.EffectsConfiguration", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_columnLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ColumnLayer"},)"
             R"({"name":"_ui","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_posterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_gameField","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_platformController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformController"},)"
             R"({"name":"_fieldWrapper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_spawner","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
             R"({"name":"_effectsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.EffectsLayer"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_grid", &EffectsConfiguration::_grid)
    .field("_stoneLayer", &EffectsConfiguration::_stoneLayer)
    .field("_columnLayer", &EffectsConfiguration::_columnLayer)
    .field("_ui", &EffectsConfiguration::_ui)
    .field("_ed", &EffectsConfiguration::_ed)
    .field("_posterController", &EffectsConfiguration::_posterController)
    .field("_gameField", &EffectsConfiguration::_gameField)
    .field("_platformController", &EffectsConfiguration::_platformController)
    .field("_fieldWrapper", &EffectsConfiguration::_fieldWrapper)
    .field("_lCController", &EffectsConfiguration::_lCController)
    .field("_injector", &EffectsConfiguration::_injector)
    .field("_spawner", &EffectsConfiguration::_spawner)
    .field("_gameTimeline", &EffectsConfiguration::_gameTimeline)
    .field("_scoreController", &EffectsConfiguration::_scoreController)
    .field("_effectsLayer", &EffectsConfiguration::_effectsLayer)
    .method("initialise", &EffectsConfiguration::initialise);

}  // namespace vantrel::graphics
