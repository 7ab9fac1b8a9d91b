/*
 * Chooses the rules class for a stone and binds new rules to it. Two lists pair effects and kinds
 * with construct functions; the first lookup spreads them into arrays indexed by id, which then
 * stay for the whole run. create hands back the current rules if kind and raw effect match, else
 * lets retypeInPlace reuse regular rules, else builds new ones through factoryFor. The effect is
 * looked up first, and the kind counts only when the effect has no entry.
 */
#include "vantrel/game/stones/StoneInfoConstructor.h"

#include <array>
#include <typeinfo>

#include "foundation/errors/ArgumentError.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/ChestStoneInfo.h"
#include "vantrel/game/stones/CraftStoneInfo.h"
#include "vantrel/game/stones/EmptyColumnStoneInfo.h"
#include "vantrel/game/stones/EmptyNetStoneInfo.h"
#include "vantrel/game/stones/EmptyStoneInfo.h"
#include "vantrel/game/stones/FishStoneInfo.h"
#include "vantrel/game/stones/FlowerStoneInfo.h"
#include "vantrel/game/stones/GhostStoneInfo.h"
#include "vantrel/game/stones/GlassStoneInfo.h"
#include "vantrel/game/stones/HornStoneInfo.h"
#include "vantrel/game/stones/IceCreamStoneInfo.h"
#include "vantrel/game/stones/InkwellStoneInfo.h"
#include "vantrel/game/stones/LockStoneInfo.h"
#include "vantrel/game/stones/MilkStoneInfo.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stones/PlateStoneInfo.h"
#include "vantrel/game/stones/RandomStoneInfo.h"
#include "vantrel/game/stones/RegularStoneInfo.h"
#include "vantrel/game/stones/RuneStoneInfo.h"
#include "vantrel/game/stones/SuperStoneInfo.h"
#include "vantrel/game/stones/SwipeStoneInfo.h"
#include "vantrel/game/stones/SwirlStoneInfo.h"
#include "vantrel/game/stones/TrigerStoneInfo.h"
#include "vantrel/game/stones/WaterStoneInfo.h"

namespace vantrel::game::stones {

namespace {

// Numbers of the named instances start at 1; index 0 stays empty. Effects
// made at run time take higher numbers and find no entry.
constexpr std::size_t EFFECT_SLOTS = StoneEffect::COUNT + 1;
constexpr std::size_t TYPE_SLOTS = StoneType::COUNT + 1;

// Slots start out null, and a slot that no list entry fills stays null: the lookups take that as
// no entry.
struct Tables {
  std::array<StoneInfoConstructor::Factory, EFFECT_SLOTS> effects{};
  std::array<StoneInfoConstructor::Factory, TYPE_SLOTS> types{};

  Tables() {
    // at() throws std::out_of_range for an id that does not fit, so a listed instance numbered
    // beyond COUNT stops here instead of writing past the array. An effect listed twice would keep
    // its later factory.
    for (const auto& [effect, factory] : StoneInfoConstructor::effectsMap()) effects.at(effect->id()) = factory;
    for (const auto& [type, factory] : StoneInfoConstructor::typesMap()) types.at(type->id()) = factory;
  }
};

// C++ runs the initialisation once even when several threads arrive together, and the const tables
// need no lock after that.
const Tables& tables() {
  static const Tables instance;
  return instance;
}

// Out of line: the message's strings would give every new stone's rules a
// frame of their size.
[[noreturn, gnu::cold, gnu::noinline]] void noRules(const StoneType* stoneType) {
  // The kind may be null here, so name() is read only after the test.
  throw foundation::errors::ArgumentError(std::string("No stone rules for the kind ") +
                                          (stoneType != nullptr ? std::string(stoneType->name()) : "null"));
}

}  // namespace

const std::vector<std::pair<const StoneEffect*, StoneInfoConstructor::Factory>>& StoneInfoConstructor::effectsMap() {
  // An effect listed here wins over the kind: a RED stone with MILK_2 gets MilkStoneInfo. An
  // effect left out, such as NONE, leaves the choice to typesMap.
  static const std::vector<std::pair<const StoneEffect*, Factory>> map = {
      {StoneEffect::SUPER, &SuperStoneInfo::construct},
      {StoneEffect::SUPER_BOMB, &SuperStoneInfo::construct},
      {StoneEffect::SWIPE, &SwipeStoneInfo::construct},
      {StoneEffect::BOMB, &RegularStoneInfo::construct},
      {StoneEffect::VERTICAL, &RegularStoneInfo::construct},
      {StoneEffect::HORIZONTAL, &RegularStoneInfo::construct},
      {StoneEffect::DIAGONAL, &RegularStoneInfo::construct},
      {StoneEffect::SQUARE, &RegularStoneInfo::construct},
      {StoneEffect::KEY, &RegularStoneInfo::construct},
      {StoneEffect::ENERGY, &RegularStoneInfo::construct},
      {StoneEffect::CLIMB, &RegularStoneInfo::construct},
      {StoneEffect::ICE_CREAM, &IceCreamStoneInfo::construct},
      {StoneEffect::MILK_2, &MilkStoneInfo::construct},
      {StoneEffect::MILK_3, &MilkStoneInfo::construct},
      {StoneEffect::FLOWER_1, &FlowerStoneInfo::construct},
      {StoneEffect::FLOWER_2, &FlowerStoneInfo::construct},
      {StoneEffect::FLOWER_3, &FlowerStoneInfo::construct},
  };
  return map;
}

const std::vector<std::pair<const StoneType*, StoneInfoConstructor::Factory>>& StoneInfoConstructor::typesMap() {
  // Kinds may share a class, as the five RUNE kinds do; the rules still hold the exact kind in
  // _stoneType.
  static const std::vector<std::pair<const StoneType*, Factory>> map = {
      {StoneType::RANDOM, &RandomStoneInfo::construct},
      {StoneType::PLATFORM_BTN, &TrigerStoneInfo::construct},
      {StoneType::PLATFORM_LEVER, &TrigerStoneInfo::construct},
      {StoneType::RED, &RegularStoneInfo::construct},
      {StoneType::BLUE, &RegularStoneInfo::construct},
      {StoneType::GREEN, &RegularStoneInfo::construct},
      {StoneType::YELLOW, &RegularStoneInfo::construct},
      {StoneType::ORANGE, &RegularStoneInfo::construct},
      {StoneType::PURPLE, &RegularStoneInfo::construct},
      {StoneType::PINK, &RegularStoneInfo::construct},
      {StoneType::EMPTY, &EmptyStoneInfo::construct},
      {StoneType::EMPTY_COLUMN, &EmptyColumnStoneInfo::construct},
      {StoneType::EMPTY_NET, &EmptyNetStoneInfo::construct},
      {StoneType::SUPER, &SuperStoneInfo::construct},
      {StoneType::SWIPE, &SwipeStoneInfo::construct},
      {StoneType::ICE_CREAM, &IceCreamStoneInfo::construct},
      {StoneType::PLATE, &PlateStoneInfo::construct},
      {StoneType::WATER, &WaterStoneInfo::construct},
      {StoneType::LOCK, &LockStoneInfo::construct},
      {StoneType::RUNE_ANY, &RuneStoneInfo::construct},
      {StoneType::RUNE_CLAW, &RuneStoneInfo::construct},
      {StoneType::RUNE_BALL, &RuneStoneInfo::construct},
      {StoneType::RUNE_PAW, &RuneStoneInfo::construct},
      {StoneType::RUNE_EYE, &RuneStoneInfo::construct},
      {StoneType::MILK, &MilkStoneInfo::construct},
      {StoneType::SWIRL, &SwirlStoneInfo::construct},
      {StoneType::FISH, &FishStoneInfo::construct},
      {StoneType::CHEST, &ChestStoneInfo::construct},
      {StoneType::HORN, &HornStoneInfo::construct},
      {StoneType::CRAFT, &CraftStoneInfo::construct},
      {StoneType::CRAFT_DESTROYED, &CraftStoneInfo::construct},
      {StoneType::BLOCKER_MOVED, &CraftStoneInfo::construct},
      {StoneType::GLASS, &GlassStoneInfo::construct},
      {StoneType::INKWELL, &InkwellStoneInfo::construct},
      {StoneType::MOTION, &MotionStoneInfo::construct},
      {StoneType::GHOST, &GhostStoneInfo::construct},
      {StoneType::FLOWER, &FlowerStoneInfo::construct},
  };
  return map;
}

StoneInfoConstructor::Factory StoneInfoConstructor::effectFactory(const StoneEffect* effect) {
  if (effect == nullptr) return nullptr;
  const auto id = static_cast<std::size_t>(effect->id());
  const auto& effects = tables().effects;
  // With N slots the last valid id is N - 1; a higher one, as effects made at run time have, gives
  // null instead of a read past the end.
  return id < effects.size() ? effects[id] : nullptr;
}

StoneInfoConstructor::Factory StoneInfoConstructor::typeFactory(const StoneType* stoneType) {
  if (stoneType == nullptr) return nullptr;
  const auto id = static_cast<std::size_t>(stoneType->id());
  const auto& types = tables().types;
  return id < types.size() ? types[id] : nullptr;
}

namespace {

// One look at the tables for both keys: every new stone comes here.
StoneInfoConstructor::Factory factoryFor(const StoneType* stoneType, const StoneEffect* effect) {
  const Tables& t = tables();
  StoneInfoConstructor::Factory factory = nullptr;
  // RED with BOMB is settled here by the effect. RED with NONE finds an empty slot, so the kind's
  // table below gives the regular factory.
  if (effect != nullptr && static_cast<std::size_t>(effect->id()) < t.effects.size())
    factory = t.effects[static_cast<std::size_t>(effect->id())];
  if (factory == nullptr && stoneType != nullptr && static_cast<std::size_t>(stoneType->id()) < t.types.size())
    factory = t.types[static_cast<std::size_t>(stoneType->id())];
  // Reached only when neither key has an entry: a null kind still gets rules if its effect has
  // some.
  if (factory == nullptr) noRules(stoneType);
  return factory;
}

}  // namespace

bool StoneInfoConstructor::retypeInPlace(GameStone* stone, const StoneType* stoneType, const StoneEffect* effect) {
  StoneInfo* current = stone->getInfo();
  // The tests run left to right, so the typeid is taken only of an existing object. The class must
  // be exactly RegularStoneInfo, and a use count of 1 means that no other holder sees its rules
  // change. factoryFor comes last and may throw for a kind without rules, but nothing has been
  // changed by then.
  if (current == nullptr || &typeid(*current) != &typeid(RegularStoneInfo) || current->getStone() != stone ||
      stone->infoPtr().use_count() != 1 || factoryFor(stoneType, effect) != &RegularStoneInfo::construct)
    return false;
  // They keep nothing else but what setEffect derives.
  current->setStoneType(stoneType);
  // The virtual call reaches RegularStoneInfo::setEffect, which works out the delayed flag again
  // and corrects the shared count when the flag changes.
  current->setEffect(effect);
  return true;
}

// The stone must not be null. Its level is not touched here, as updateLevel is not called, and new
// rules are only returned, not stored in the stone.
StoneInfoPtr StoneInfoConstructor::create(GameStone* stone, const StoneType* stoneType, const StoneEffect* effect) {
  StoneInfo* current = stone->getInfo();
  // The raw effect is compared, so going from null to NONE does not stop here, though getEffect
  // answers NONE for both.
  if (current != nullptr && current->getStoneType() == stoneType && current->realEffect() == effect) {
    return stone->infoPtr();
  }
  // For regular rules this spares a new object: RED turned BLUE with the same effect keeps its
  // rules and only the bindings change.
  if (retypeInPlace(stone, stoneType, effect)) return stone->infoPtr();
  Factory factory = factoryFor(stoneType, effect);
  StoneInfoPtr info = factory();
  info->setStone(stone);
  info->setStoneType(stoneType);
  info->setEffect(effect);
  return info;
}

}  // namespace vantrel::game::stones
