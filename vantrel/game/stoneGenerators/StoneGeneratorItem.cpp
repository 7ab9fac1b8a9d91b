/*
 * Decides whether one balance entry may put a stone on the board now, and makes that stone. The
 * constructor turns the config into counter keys and selectors; initialise then needs the injected
 * services to seed the quota and the period. Availability checks combine the board limits, the
 * remaining quota and the move count, all read from the level counter, the stone counter or the
 * active area. Making a stone does not spend the quota: decreaseAvailableCounter or
 * decreaseAvailableIfFit does that separately.
 */
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/BY_STONE_TYPE.h"
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace vantrel::game::stoneGenerators {

namespace {

using EffectSet = std::unordered_map<const StoneEffect*, bool>;

}  // namespace

// Built on the first call and shared by all items, so addWait can test stones without a real
// position affecting the answer.
GameCell& StoneGeneratorItem::helpCell() {
  static GameCell cell(0, 0);
  return cell;
}

StoneGeneratorItem::StoneGeneratorItem(std::shared_ptr<StoneGeneratorItemConfig> config) : _config(std::move(config)) {
  StoneGeneratorItemConfig& c = *_config;
  // Taken once, here. Entries that produce the same key share one quota counter, so one entry's
  // spawn lowers what the others have left.
  _availableKey = c.getLevelCountAvailableKey();
  _periodCountdownKey = "period_" + _availableKey;
  if (!c.isGlobalPeriod) {
    // Unique per item; never from the level's streams, which replays rely on.
    _periodCountdownKey += std::to_string(static_cast<int>(vantrel::misc::GlobalRandom::fraction(nullptr) * 999999));
  }

  // Stays disengaged when the entry has no effect. That, not an empty map, is what selects the
  // plain type selector below.
  std::optional<EffectSet> effectSet;
  if (c.isRandomStoneEffect) {
    _effects = c.randomStoneEffects;
  } else if (c.effect) {
    _effects = {c.effect};
  }
  _hasEffects = !_effects.empty();
  if (_hasEffects) {
    effectSet.emplace();
    for (const StoneEffect* e : _effects) (*effectSet)[e] = true;
  }
  if (c.isRandomStoneTypes)
    _types = c.randomStoneTypes;
  else
    _types = {c.stoneType};

  // A fixed kind without an effect adds nothing here, so _conditions stays empty and getConditions
  // returns null. With a random kind or effect there is one selector for each listed type, and
  // each carries the whole effect set.
  if (!c.isRandomStoneTypes && !c.isRandomStoneEffect) {
    if (effectSet) _conditions.push_back(std::make_unique<selector::BY_STONE_TYPE_EFFECTS>(c.stoneType, effectSet, c.isMark));
  } else {
    for (const StoneType* type : _types) {
      if (effectSet)
        _conditions.push_back(std::make_unique<selector::BY_STONE_TYPE_EFFECTS>(type, effectSet, c.isMark));
      else
        _conditions.push_back(std::make_unique<selector::BY_STONE_TYPE>(type, c.isMark, c.level));
    }
  }
  // Used for counting only when _conditions is empty, which is the case of a fixed kind without an
  // effect.
  _defaultCondition = std::make_unique<selector::BY_STONE_TYPE>(c.stoneType, c.isMark, c.level);
}

StoneGeneratorItem::~StoneGeneratorItem() = default;

void StoneGeneratorItem::initialise() {
  const StoneGeneratorItemConfig& c = *_config;
  // Must match what fallAllowedByConfig would refuse. A startFall of 1 counts as no late start,
  // since the move threshold applies only from 2. The answer is kept, so limits set on the config
  // after this point, such as the global rune limit, would not be seen by isAvailableForFall.
  _freeFall = !c.globalOnFieldMaxKey && !c.minMaxOnCameras && c.onFieldMax == 0 && c.count < 1 && c.startFall < 2;
  _rune = c.stoneType && StoneType::isRune(c.stoneType);
  resetLevelSessionAvailable();
  resetLastStoneCollectedMove();
}

// The period counter holds the move total at the last restart, not the moves left. Zero therefore
// measures the first period from the start of the level.
void StoneGeneratorItem::resetLastStoneCollectedMove() {
  if (_config->isPeriod && _levelCounter) _levelCounter->setCounterValue(_periodCountdownKey, 0);
}

// Counts over the whole field, matching type, effect, level and mark. A random entry asks once for
// each type and effect pair: two colours with two line effects take four lookups. Without a stone
// counter the answer is 0, so a positive maximum passes and a positive minimum is unmet.
int StoneGeneratorItem::getOnFieldCount() {
  if (!_stoneCounter) return 0;
  StoneGeneratorItemConfig& c = *_config;
  if (!c.isRandomStoneTypes && !c.isRandomStoneEffect)
    return _stoneCounter->stoneNumById(c.stoneType, c.effect, c.level, c.isMark);
  int sum = 0;
  for (const auto& [type, effects] : c.getAllPossibleCombinationsOfTypeEffectPair()) {
    for (const StoneEffect* e : effects) sum += _stoneCounter->stoneNumById(type, e, c.level, c.isMark);
  }
  return sum;
}

// Without a field, a table or an active area the count is 0, which the limit checks read as an
// empty camera. The scratch vector is a member so that its storage is reused between calls, and it
// is cleared first so that earlier results do not count.
int StoneGeneratorItem::countInActiveArea(selector::IStoneSelector& condition) {
  if (!_field || !_field->table() || !_field->table()->activeArea()) return 0;
  _countScratch.clear();
  _field->table()->selectStones(&condition, selector::SelectType::ACTIVE_FIELD, nullptr, _countScratch);
  return static_cast<int>(_countScratch.size());
}

int StoneGeneratorItem::getOnCurrentCameraCount() {
  if (_conditions.empty()) return countInActiveArea(*_defaultCondition);
  int sum = 0;
  for (const auto& condition : _conditions) sum += countInActiveArea(*condition);
  return sum;
}

// The map's keys are ignored: two stones on different cells get the same test, and only the stones
// decide the result.
int StoneGeneratorItem::addWait(const std::map<const GameCell*, StonePtr>& cells, selector::IStoneSelector& condition) {
  int result = 0;
  for (const auto& [cell, stone] : cells) {
    if (condition.check(&helpCell(), stone.get())) ++result;
  }
  return result;
}

const StoneGeneratorItem::SelectorList* StoneGeneratorItem::getConditions() const {
  return _conditions.empty() ? nullptr : &_conditions;
}

const StoneGeneratorItem::EffectList* StoneGeneratorItem::getEffects() const {
  return _hasEffects ? &_effects : nullptr;
}

// A cell outside the active area gets null even when the camera has an override, and the callers
// then fall back to the config's own limits. The first entry with the camera's exact position
// wins; null entries are skipped.
dataSourcesObjs::ParsedMinMaxOnCameraDataSource* StoneGeneratorItem::getCurrentCameraConfig(int x, int y) {
  if (!_config->minMaxOnCameras || !_field) return nullptr;
  const std::shared_ptr<camera::CameraItem>& camera = _field->currentCamera();
  if (!camera) return nullptr;
  const std::shared_ptr<selector::Area>& area = _field->activeArea();
  if (!area || !area->contains(x, y)) return nullptr;
  for (const auto& override_ : *_config->minMaxOnCameras) {
    if (override_ && override_->cameraPosX == camera->posX() && override_->cameraPosY == camera->posY())
      return override_.get();
  }
  return nullptr;
}

// The first limit that applies decides alone: the global counter, then the camera override, then
// the config's limit on the camera, then the one on the whole field. An override with onField 0
// lifts the limit even if the config's onFieldMax is 5. Limits are strict: with a maximum of 5,
// four stones leave room for one more and five refuse it.
bool StoneGeneratorItem::checkCountOnField(bool checkCamera, int x, int y) {
  StoneGeneratorItemConfig& c = *_config;
  if (c.globalOnFieldMaxKey) {
    return (_levelCounter ? _levelCounter->getValue(*c.globalOnFieldMaxKey) : 0) < c.globalOnFieldMax;
  }
  if (checkCamera) {
    if (dataSourcesObjs::ParsedMinMaxOnCameraDataSource* override_ = getCurrentCameraConfig(x, y))
      return override_->onField == 0 || getOnCurrentCameraCount() < override_->onField;
    if (!c.minMaxAllField) return c.onFieldMax == 0 || getOnCurrentCameraCount() < c.onFieldMax;
  }
  return c.onFieldMax < 1 || getOnFieldCount() < c.onFieldMax;
}

// True while a required minimum is not yet met: a minimum of 2 with one stone present is
// unresolved. An override replaces the config's minimum even when its own is 0, which means
// nothing is required on that camera.
bool StoneGeneratorItem::isMinimumUnresolved(int x, int y, bool checkCamera) {
  if (checkCamera) {
    if (dataSourcesObjs::ParsedMinMaxOnCameraDataSource* override_ = getCurrentCameraConfig(x, y))
      return override_->minimum >= 1 && getOnCurrentCameraCount() < override_->minimum;
    return _config->minimum >= 1 && getOnCurrentCameraCount() < _config->minimum;
  }
  return _config->minimum >= 1 && getOnFieldCount() < _config->minimum;
}

// Stones already on the field use up the quota: a count of 10 with 3 present leaves 7. With more
// stones than the count the result is held at 0. Entries without a quota leave the counter alone.
void StoneGeneratorItem::resetLevelSessionAvailable() {
  if (_config->count > 0 && _levelCounter)
    _levelCounter->setCounterValue(_availableKey, std::max(0, _config->count - getOnFieldCount()));
}

void StoneGeneratorItem::decreaseAvailableCounter() {
  if (_config->count > 0 && _levelCounter) _availableSlot.add(*_levelCounter, _availableKey, -1);
}

void StoneGeneratorItem::increaseAvailableCounter() {
  if (_config->count > 0 && _levelCounter) _availableSlot.add(*_levelCounter, _availableKey, 1);
}

// Restarts the period by storing the current move total. A period of 0 needs no stored move,
// because isPeriodical treats it as ready at once.
void StoneGeneratorItem::updatePeriodCounter() {
  if (_config->isPeriod && _config->period > 0 && _levelCounter)
    _periodSlot.set(*_levelCounter, _periodCountdownKey, getUserMovesCount());
}

bool StoneGeneratorItem::isAvailableForStart(bool onlyRegulars, const StoneEffect* currentEffect, int x, int y) {
  StoneGeneratorItemConfig& c = *_config;
  if (onlyRegulars && !StoneType::isRegular(c.stoneType)) return false;
  // A requested effect excludes only entries with a different effect of their own. Entries without
  // an effect pass, and a null or NONE request excludes nobody.
  if (currentEffect && currentEffect != StoneEffect::NONE && c.effect && c.effect != currentEffect) return false;
  if (!c.onStart || c.isPeriod) return false;
  if (!checkCountOnField(true, x, y)) return false;
  return c.count < 1 || getLevelSessionAvailable() > 0;
}

// Free-falling items skip the counter lookups and answer from the two flags kept by initialise.
// With M3_SPAWN_CHECK defined, the kept answer is compared with the full one and a mismatch aborts
// the program.
bool StoneGeneratorItem::isAvailableForFall(bool allowRunes, int x, int y) {
  if (!_freeFall) return fallAllowedByConfig(allowRunes, x, y);
  const bool allowed = allowRunes || !_rune;
#ifdef M3_SPAWN_CHECK
  if (allowed != fallAllowedByConfig(allowRunes, x, y)) {
    std::fprintf(stderr, "generator item %s: its kept fall answer differs from its config's\n", _availableKey.c_str());
    std::abort();
  }
#endif
  return allowed;
}

bool StoneGeneratorItem::fallAllowedByConfig(bool allowRunes, int x, int y) {
  StoneGeneratorItemConfig& c = *_config;
  if (!checkCountOnField(true, x, y)) return false;
  if (c.count >= 1 && getLevelSessionAvailable() < 1) return false;
  // With startFall 10 the entry is refused up to move total 9 and allowed from 10.
  if (c.startFall >= 2 && getUserMovesCount() < c.startFall) return false;
  return allowRunes || !StoneType::isRune(c.stoneType);
}

// A filter that is switched off leaves its limit out entirely. The rune rule is not applied here,
// so a caller that needs it must use isAvailableForFall.
bool StoneGeneratorItem::isItemMatchesFilter(bool filterFieldMax, bool filterLevelCount, bool filterStartFall,
                                             bool checkCamera, int x, int y) {
  if (filterFieldMax && !checkCountOnField(checkCamera, x, y)) return false;
  if (filterLevelCount && _config->count >= 1 && getLevelSessionAvailable() < 1) return false;
  return !filterStartFall || checkFallStart();
}

bool StoneGeneratorItem::isPeriodical(bool onlyDropReady) {
  StoneGeneratorItemConfig& c = *_config;
  if (!c.isPeriod) return false;
  if (!onlyDropReady || c.period == 0) return true;
  const int last = _levelCounter ? _levelCounter->getValue(_periodCountdownKey) : 0;
  // If the last restart was at move 12 and the period is 5, the entry is ready from move 17. It
  // stays ready until updatePeriodCounter stores a newer move.
  return static_cast<float>(getUserMovesCount() - last) >= c.period;
}

StoneGeneratorItem::StonePtr StoneGeneratorItem::createStone(bool updatePeriod, bool isFake) {
  StoneGeneratorItemConfig& c = *_config;
  // Only a bag of colours or of effects changes on asking; a fixed kind and
  // effect are the config's own, read without the call.
  const StoneType* type = c.isRandomStoneTypes ? c.getStoneTypeForDrop() : c.stoneType;
  // The type is drawn before the effect. Both draws can shuffle with the config's one random
  // generator, so swapping them would change the sequence of later stones.
  const StoneEffect* effect = c.isRandomStoneEffect ? c.getStoneEffectForDrop() : c.effect;
  // Spawns are frequent and their stones short-lived: one dropped earlier
  // is made new again.
  GameStonePtr stone = GameStone::madeAgain(type, 0, 0, effect);
  // checkStoneFit compares the mark, so a stone without it would not be matched back to a marked
  // entry.
  stone->mark = c.isMark;
  stone->setLevel(c.level);
  // A fake stone leaves here, before the period, the swipe statistic and the global counter are
  // touched.
  if (isFake) return stone;
  if (updatePeriod && c.isPeriod) updatePeriodCounter();
  // The count asks again: a random effect shuffles its bag once more.
  const StoneEffect* counted = c.isRandomStoneEffect ? c.getStoneEffectForDrop() : effect;
  if (counted == StoneEffect::SWIPE) ++analytics::CategoryLevels::createdSwipesCount;
  // Raised as the stone is made, so the next checkCountOnField of an entry with the same key
  // already includes it.
  if (c.globalOnFieldMaxKey && _levelCounter) _levelCounter->addCounterValue(*c.globalOnFieldMaxKey, 1);
  return stone;
}

// Reads the displayable colours without drawing from the bag, so showing thumbs does not change
// which stones fall next. If each colour is hidden the result is an empty list, not null.
std::shared_ptr<StoneGeneratorItem::StoneList> StoneGeneratorItem::createRandomColoredGameStonesForThumbs() {
  std::optional<TypeList> types = _config->getDisplayableThumbStoneTypes();
  if (!types) return nullptr;
  auto stones = std::make_shared<StoneList>();
  for (const StoneType* type : *types) {
    auto stone = std::make_shared<GameStone>(type, 0, 0, _config->effect);
    stone->mark = _config->isMark;
    stone->setLevel(_config->level);
    stones->push_back(std::move(stone));
  }
  return stones;
}

// False means either that the entry has no quota or that the stone is not one of its own; the
// counter is unchanged in both cases.
bool StoneGeneratorItem::increaseAvailableIfFit(GameStone* stone) {
  if (_config->count < 1 || !checkStoneFit(stone)) return false;
  increaseAvailableCounter();
  return true;
}

bool StoneGeneratorItem::decreaseAvailableIfFit(GameStone* stone) {
  if (_config->count < 1 || !checkStoneFit(stone)) return false;
  decreaseAvailableCounter();
  return true;
}

// Restarts the period when a matching stone is reported, for entries that measure it from
// collection; createStone does the restart on spawning.
bool StoneGeneratorItem::updateCollectPeriodIfFit(GameStone* stone) {
  StoneGeneratorItemConfig& c = *_config;
  if (!c.isPeriod || !c.isCollectPeriod || c.period <= 0 || !checkStoneFit(stone)) return false;
  updatePeriodCounter();
  return true;
}

bool StoneGeneratorItem::checkStoneFit(GameStone* stone) {
  if (!stone) return false;
  StoneGeneratorItemConfig& c = *_config;
  const StoneType* relative = stone->stoneType();
  // Every kind is one shared instance with a name of its own: the same
  // kind is the same pointer.
  bool kindFits = relative == c.stoneType;
  // For a random entry stoneType is only the next colour to be drawn, so the whole list has to be
  // searched as well.
  if (!kindFits && c.isRandomStoneTypes)
    kindFits = std::find(c.randomStoneTypes.begin(), c.randomStoneTypes.end(), relative) != c.randomStoneTypes.end();
  if (!kindFits) return false;
  const StoneEffect* effect = stone->effect();
  // A stone's NONE and a config's null both mean no effect and must match each other.
  bool effectFits = effect == c.effect || (effect == StoneEffect::NONE && !c.effect);
  if (!effectFits && c.isRandomStoneEffect)
    effectFits = std::find(c.randomStoneEffects.begin(), c.randomStoneEffects.end(), effect) !=
                 c.randomStoneEffects.end();
  // The level is not compared: a stone whose level differs from the config's still fits.
  return effectFits && stone->mark == c.isMark;
}

// Without a level counter the total is 0, so entries with a startFall of 2 or more stay closed.
int StoneGeneratorItem::getUserMovesCount() const {
  if (!_levelCounter) return 0;
  return _levelCounter->getValue(LevelCounter::MOVE_COUNT) + _levelCounter->getValue(LevelCounter::AI_MOVE_COUNT);
}

// With a quota but no level counter the answer is 0, which the callers read as used up.
int StoneGeneratorItem::getLevelSessionAvailable() const {
  if (_config->count <= 0) return 1;
  return _levelCounter ? _levelCounter->getValue(_availableKey) : 0;
}

bool StoneGeneratorItem::checkFallStart() const {
  return _config->startFall < 2 || getUserMovesCount() >= _config->startFall;
}

// Each name in the JSON has a binding with the same name in the chain below, so renaming an
// injected member means changing both.
INJECT_CLASS(StoneGeneratorItem, "com.tramlo.vantrel.game.stoneGenerators.StoneGeneratorItem", nullptr,
    R"({"ctor":[{"optional":false,"type":"com.tramlo.vantrel.game.stoneGenerators.StoneGeneratorItemConfig"}],)"
    R"("vars":[)"
    R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_stoneCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_stonePathfinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_LCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<std::shared_ptr<StoneGeneratorItemConfig>>()
    .field("_levelCounter", &StoneGeneratorItem::_levelCounter)
    .field("_stoneCounter", &StoneGeneratorItem::_stoneCounter)
    .field("_field", &StoneGeneratorItem::_field)
    .field("_stonePathfinder", &StoneGeneratorItem::_stonePathfinder)
    .field("_builderDO", &StoneGeneratorItem::_builderDO)
    .field("_LCController", &StoneGeneratorItem::_LCController)
    .method("initialise", &StoneGeneratorItem::initialise);

}  // namespace vantrel::game::stoneGenerators
