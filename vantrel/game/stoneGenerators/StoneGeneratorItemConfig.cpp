/*
 * Turns one parsed stone entry into the settings an item works from, and hands out the random
 * colours and effects for its drops. The constructor resolves random kinds, line effects, marks
 * and special kinds in a fixed order. From then on stoneType and effect of a random entry hold the
 * next value to be dropped, and each draw moves them on. The draws share one random generator, so
 * their order and number affect later results.
 */
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

#include <cstddef>
#include <string_view>

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/misc/sort/StoneEffectSorter.h"
#include "vantrel/misc/sort/StoneTypeSorter.h"

namespace vantrel::game::stoneGenerators {

using vantrel::misc::ArrayUtils;

namespace {

vantrel::misc::sort::StoneTypeSorter& stoneTypeSorter() {
  static vantrel::misc::sort::StoneTypeSorter sorter;
  return sorter;
}

vantrel::misc::sort::StoneEffectSorter& stoneEffectSorter() {
  static vantrel::misc::sort::StoneEffectSorter sorter;
  return sorter;
}

// Strict decimal integer, as the level data writes them.
std::optional<int> parseInt(std::string_view text) {
  // An empty text, a lone sign, a space or any other non-digit gives no value rather than a
  // partial number.
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit and before the sign is applied, so -2147483648 is refused too, while
    // -2147483647 is accepted.
    if (value > 2147483647L) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

StoneGeneratorItemConfig::StoneGeneratorItemConfig(const dataSourcesObjs::ParsedStoneDataSource& entry,
                                                   generators::RandomGenerator* random)
    : _random(random) {
  stoneType = entry.type ? entry.type : StoneType::EMPTY;
  // The fraction left after scaling by WEIGHT is cut off, not rounded.
  constantPercent = percent = static_cast<int>(entry.percent * WEIGHT);
  onFieldMax = entry.onField;
  minimum = entry.minimum;
  isPeriod = entry.isPeriod;
  isCollectPeriod = entry.isCollectPeriod;
  isGlobalPeriod = entry.isGlobalPeriod;
  count = entry.count;
  startFall = entry.startFall;
  displayArt = entry.displayArt;
  onStart = entry.onStart;
  level = entry.level;
  effect = entry.effect;
  minMaxAllField = entry.minMaxAllField;
  minMaxOnCameras = entry.minMaxOnCameras;
  period = static_cast<float>(entry.period);
  bonusOnly = entry.bonusStateOnly;

  // The colour list is used only when the kind is RANDOM. The refill replaces stoneType with the
  // first drawn colour, so the checks further down see that colour and no longer RANDOM. Colours
  // are shuffled before effects.
  if (!entry.rndColors.empty() && stoneType == StoneType::RANDOM) {
    isRandomStoneTypes = true;
    parseRandomColors(entry);
    regenerateCurrentRandomStonesList();
  }
  // The virtual line never reaches a stone: it becomes a choice between horizontal and vertical,
  // with the first pick already in effect.
  if (effect == StoneEffect::VIRTUAL_LINE) {
    isRandomStoneEffect = true;
    randomStoneEffects = {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL};
    ArrayUtils::shuffleArray(randomStoneEffects, _random);
    effect = randomStoneEffects.front();
  }
  if (effect) {
    // A mark is kept as a flag rather than an effect. Clearing the effect lets checkStoneFit match
    // a marked stone that has no effect of its own.
    if (effect->name() == "mark") {
      isMark = true;
      effect = nullptr;
    } else if (StoneEffect::isDelayed(effect)) {
      // Replaces whatever level the entry gave.
      level = 2;
    }
  }
  // Runs last, so these kinds get their own effect even if the entry named another one.
  if (stoneType == StoneType::SUPER) {
    effect = StoneEffect::SUPER;
  } else if (stoneType == StoneType::SWIPE) {
    effect = StoneEffect::SWIPE;
  } else if (stoneType == StoneType::ICE_CREAM) {
    effect = StoneEffect::ICE_CREAM;
  }
}

StoneGeneratorItemConfig::~StoneGeneratorItemConfig() = default;

// Builds the key from what the entry can produce, not from the current draw, so a random entry's
// key stays the same as its bag moves on. A fixed kind named red with a mark gives
// available_red_mark. The level is not part of the key.
std::string StoneGeneratorItemConfig::getLevelCountAvailableKey() {
  std::string key = "available_";
  if (isRandomStoneTypes) {
    ArrayUtils::sortArray(randomStoneTypes, stoneTypeSorter());
    for (const StoneType* type : randomStoneTypes) {
      key += type->name();
      key += '_';
    }
  } else {
    key += stoneType->name();
  }
  if (isRandomStoneEffect) {
    // Sorted on a copy: the next shuffle starts from the order of randomStoneEffects, so sorting
    // the member would change later draws.
    EffectList sorted = randomStoneEffects;
    ArrayUtils::sortArray(sorted, stoneEffectSorter());
    for (const StoneEffect* e : sorted) {
      key += '_';
      key += e->name();
    }
  } else if (effect) {
    key += '_';
    key += effect->name();
  }
  if (isMark) key += "_mark";
  return key;
}

// The key makes checkCountOnField use one counter for the rune entries together instead of
// counting each entry's own stones. It has to be set before the item's initialise, which decides
// there whether the item falls freely. Zero or less changes nothing.
void StoneGeneratorItemConfig::setGlobalRuneOnFieldParam(int runeOnField) {
  if (runeOnField <= 0 || !StoneType::isRune(stoneType)) return;
  globalOnFieldMax = onFieldMax = runeOnField;
  globalOnFieldMaxKey = "rune_count_on_field";
}

// Splits the list at semicolons, with an optional display flag after a comma. For red;blue,0 both
// colours can drop but blue is hidden from the thumbs. Only a flag that reads as 0 hides; a
// missing or unreadable one shows.
void StoneGeneratorItemConfig::parseRandomColors(const dataSourcesObjs::ParsedStoneDataSource& entry) {
  randomStoneTypes.clear();
  _randomStoneDisplayArt.clear();
  std::string_view text = entry.rndColors;
  if (text.empty()) return;
  // Every entry counts, an empty one (a trailing ';') too: the list's length
  // decides how many draws each shuffle takes.
  for (bool last = false; !last;) {
    std::size_t end = text.find(';');
    std::string_view part = text.substr(0, end);
    last = end == std::string_view::npos;
    if (!last) text = text.substr(end + 1);
    std::size_t comma = part.find(',');
    const StoneType* type = StoneType::getStoneType(part.substr(0, comma));
    bool shown = true;
    if (comma != std::string_view::npos) {
      std::optional<int> flag = parseInt(part.substr(comma + 1));
      if (flag && *flag == 0) shown = false;
    }
    randomStoneTypes.push_back(type);
    _randomStoneDisplayArt.emplace_back(type, shown);
  }
  // The shuffles start from this sorted order, not from the order in the data.
  ArrayUtils::sortArray(randomStoneTypes, stoneTypeSorter());
}

// Refills the bag with the full list, so each listed entry comes once before a new round begins. A
// colour listed twice comes twice a round.
void StoneGeneratorItemConfig::regenerateCurrentRandomStonesList() {
  _currentRandomStoneTypes = randomStoneTypes;
  ArrayUtils::shuffleArray(_currentRandomStoneTypes, _random);
  updateRandomStoneType();
}

void StoneGeneratorItemConfig::updateRandomStoneType() {
  if (!_currentRandomStoneTypes.empty()) stoneType = _currentRandomStoneTypes.front();
}

// Takes the front of the bag and leaves stoneType at the one after it. With A and B in the bag,
// the first call returns A and sets stoneType to B; the second returns B and refills at once, so
// the bag is not left empty between calls.
const StoneType* StoneGeneratorItemConfig::getStoneTypeForDrop() {
  if (!isRandomStoneTypes || _currentRandomStoneTypes.empty()) return stoneType;
  const StoneType* type = _currentRandomStoneTypes.front();
  _currentRandomStoneTypes.erase(_currentRandomStoneTypes.begin());
  if (_currentRandomStoneTypes.empty())
    regenerateCurrentRandomStonesList();
  else
    updateRandomStoneType();
  return type;
}

// Returns the effect chosen earlier and then picks the next. Unlike the colours this is no bag:
// nothing is removed, so the same effect can come several times in a row.
const StoneEffect* StoneGeneratorItemConfig::getStoneEffectForDrop() {
  if (!isRandomStoneEffect) return effect;
  const StoneEffect* current = effect;
  ArrayUtils::shuffleArray(randomStoneEffects, _random);
  effect = randomStoneEffects.front();
  return current;
}

bool StoneGeneratorItemConfig::displayFlag(const StoneType* type) const {
  // A colour listed twice shows when any of its entries does.
  bool found = false;
  for (const auto& [listed, shown] : _randomStoneDisplayArt) {
    if (listed != type) continue;
    if (shown) return true;
    found = true;
  }
  // A type that is not listed at all counts as shown.
  return !found;
}

// No value means the entry has no random colours; an empty list means it has them but hides each
// one. Colours listed twice are returned twice.
std::optional<StoneGeneratorItemConfig::TypeList> StoneGeneratorItemConfig::getDisplayableThumbStoneTypes() {
  if (!isRandomStoneTypes) return std::nullopt;
  TypeList result;
  for (const StoneType* type : randomStoneTypes) {
    if (displayFlag(type)) result.push_back(type);
  }
  return result;
}

const StoneGeneratorItemConfig::TypeEffectPairs& StoneGeneratorItemConfig::getAllPossibleCombinationsOfTypeEffectPair() {
  // Built once and kept, so the returned reference is not replaced by later calls. A random entry
  // uses its full lists, which later draws only reorder.
  if (_typeAndEffectsPairs) return *_typeAndEffectsPairs;
  EffectList effects = isRandomStoneEffect ? randomStoneEffects : EffectList{effect};
  TypeList types;
  // These effects belong to a kind of their own, so the pair takes that kind whatever stoneType
  // says.
  if (!isRandomStoneEffect && effect == StoneEffect::SUPER) {
    types = {StoneType::SUPER};
  } else if (!isRandomStoneEffect && effect == StoneEffect::SWIPE) {
    types = {StoneType::SWIPE};
  } else if (!isRandomStoneEffect && effect == StoneEffect::ICE_CREAM) {
    types = {StoneType::ICE_CREAM};
  } else if (isRandomStoneTypes) {
    types = randomStoneTypes;
  } else {
    types = {stoneType};
  }
  TypeEffectPairs pairs;
  for (const StoneType* type : types) {
    // Repeated colours are dropped here because getOnFieldCount adds up the pairs and would count
    // their stones twice.
    bool seen = false;
    for (const auto& pair : pairs) seen = seen || pair.first == type;
    if (!seen) pairs.emplace_back(type, effects);
  }
  _typeAndEffectsPairs = std::move(pairs);
  return *_typeAndEffectsPairs;
}

}  // namespace vantrel::game::stoneGenerators

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::stoneGenerators {

// Named by the item's constructor injection point; made by the generator only.
INJECT_EXTERNAL_CLASS(StoneGeneratorItemConfig, "com.tramlo.vantrel.game.stoneGenerators.StoneGeneratorItemConfig",
                      nullptr, nullptr);

}  // namespace vantrel::game::stoneGenerators
