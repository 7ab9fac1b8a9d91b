/*
 * Builds the parameters of the level calls and answers several of them on the device by changing
 * the local store. A begun level takes a life where one is due and counts a try; its end or close
 * then settles that life and updates the level's entry, which must exist by then. The end of a
 * level is computed once: online the result is cached in case the connection drops, offline it is
 * returned at once. When the server does reply, checkServerResponse reconciles a win it knows of
 * and marks the local records as synced.
 */
#include "vantrel/net/methods/LevelMethods.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "foundation/Cc.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/net/SignatureUtil.h"

namespace vantrel::net::methods {

namespace {
using foundation::Value;
using domain::M3LocalUserDataProcessor;
using domain::UserLocalTimestamp;

// Level numbers above this are bonus levels; 100000 itself still counts as an ordinary one.
constexpr std::int32_t BONUS_LEVELS_FROM = 100000;

// Gives the store only when its user, levels and locations all exist, so callers may use these
// three without further tests. Null means there can be no local answer.
M3LocalUserDataProcessor* local() {
  M3LocalUserDataProcessor* store = M3LocalUserDataProcessor::getInstance();
  return store && store->m3User() && store->levels() && store->locations() ? store : nullptr;
}

double serverNow() { return UserLocalTimestamp::serverTimeMs(); }

// The life-restoring time starts when the first life of a full set is gone.
void startLivesRestoring(Value& answer, M3LocalUserDataProcessor& store) {
  const Value lives = store.m3User()->getLives();
  if (lives["lives"].toInt() == lives["maxLives"].toInt() - 1) {
    // With maxLives 5, only a count of 4 sets the time; at 3 the earlier start is kept. The lives
    // are then read again so that the answer carries the new time.
    store.m3User()->setLivesRestored(serverNow());
    answer.set("lives", store.m3User()->getLives());
  }
}

// "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss" in device time, as the local stamps
// write them; NaN when the text is neither.
double stampMs(const std::string& text) {
  std::tm parts{};
  int got = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                        &parts.tm_hour, &parts.tm_min, &parts.tm_sec);
  // sscanf returns the number of fields it filled: 3 for a date, whose time stays at midnight, and
  // 6 for a date with time. "2024-03-05 10:20" fills 5 and is refused.
  if (got != 3 && got != 6) return NAN;
  // std::tm counts years from 1900 and months from 0, so 2024-03-05 becomes 124, 2, 5.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // A negative value lets mktime find out whether daylight saving applies; 0 would shift summer
  // stamps by an hour where it does.
  parts.tm_isdst = -1;
  const std::time_t at = std::mktime(&parts);
  return at == static_cast<std::time_t>(-1) ? NAN : static_cast<double>(at) * 1000.0;
}

// Whole days since the location was added, or 0 when the record, its stamp or a readable date is
// absent.
std::int32_t locationDays(std::int32_t locationId) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  const auto record = repository && repository->user() ? repository->user()->findLocation(locationId) : nullptr;
  if (!record || !record->added()) return 0;
  const double added = stampMs(*record->added());
  if (std::isnan(added)) return 0;
  // A day has 86400000 ms, so 36 hours give 1.5 and are reported as 1.
  return static_cast<std::int32_t>(std::floor((serverNow() - added) / 86400000.0));
}
}  // namespace

// "level.begin"

MethodLevelBegin::MethodLevelBegin(std::int32_t lv, std::int32_t testAB, bool addLevel, bool sendLevel)
    : Method("level.begin"), _begin(std::make_shared<methodsParams::LevelBeginParams>()) {
  // Both pointers share one object: the base sees it as MethodParams, this class also reaches the
  // level fields.
  _params = _begin;
  _begin->lv = lv;
  _begin->testAB = testAB;
  _begin->addLevel = addLevel;
  _begin->sendLevel = sendLevel;
}

void MethodLevelBegin::addParamsIntoDictionary(Value& map) {
  map.set("lv", _begin->lv);
  map.set("testAB", _begin->testAB);
  map.set("addLevel", _begin->addLevel);
  map.set("sendLevel", _begin->sendLevel);
}

ServerResponse MethodLevelBegin::emulateServerResponse() {
  // When the server must answer, nothing is changed locally: no life is taken and no try is
  // counted.
  if (_begin->sendLevel) return {};
  M3LocalUserDataProcessor* store = local();
  if (!store) return {};
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  const std::int32_t lastLevel = repository ? repository->user()->findLastLevel() : 0;
  const std::int32_t freeLevels = repository ? repository->gameConfig()->firstLevelsWithUnlimitedLife() : 0;
  // The cost depends on the last level reached, not on the one being played. With 10 free levels,
  // a player whose last level is 10 pays nothing, and from 11 on replaying level 3 costs a life
  // too. Without a repository both numbers are 0 and no life is taken.
  if (lastLevel > freeLevels && !store->m3User()->hasUnlimitedLives()) store->m3User()->removeLife();
  const std::int32_t lv = _begin->lv;
  if (!isOnline()) {
    // Must be read before incrementLevelTries below, which would make a first start look like a
    // repeated one. The event is sent only for the first level of a location.
    const Value entry = store->levels()->findLevel(lv);
    const bool fresh = !entry.isMap() || (entry["completed"].toInt() == 0 && entry["attempts"].toInt() == 0);
    const auto location = location::LocationManager::getLocationFromLevel(lv, true);
    if (fresh && location && location->levelBegin == lv)
      analytics::AmplitudeTracker::trackAmplitude("LocationStart", Value::map({{"Number", location->location}}));
  }
  store->levels()->incrementLevelTries(lv);
  // Written at once: a kill before the next periodic write must not hand
  // back the reserved life.
  store->flush();
  return makeResponse(Value::map());
}

// "level.booster"

MethodLevelBooster::MethodLevelBooster(std::int32_t level, std::string boosterName, bool delayed)
    : Method("level.booster"), _lv(level), _booster(std::move(boosterName)) {
  _delayed = delayed;
}

void MethodLevelBooster::addParamsIntoDictionary(Value& map) {
  // Read when the map is filled, not when the call was created.
  map.set("time", serverNow());
  map.set("lv", _lv);
  map.set("booster", _booster);
}

ServerResponse MethodLevelBooster::emulateServerResponse() {
  M3LocalUserDataProcessor* store = local();
  if (!store) return {};
  // There is no online test here: the local stock is changed either way, and written before the
  // answer is returned.
  store->m3User()->useBooster(_booster);
  store->flush();
  return makeResponse(Value::map({{"changed", true}, {"boosters", store->m3User()->getBoosters()}}));
}

// "level.boosterSimplification"

MethodLevelBoosterSimplification::MethodLevelBoosterSimplification(std::int32_t level, std::int32_t indexByBooster)
    : Method("level.boosterSimplification"), _lv(level), _indexByBoosters(indexByBooster) {}

void MethodLevelBoosterSimplification::addParamsIntoDictionary(Value& map) {
  map.set("lv", _lv);
  map.set("indexByBoosters", _indexByBoosters);
}

// "level.end"

MethodLevelEnd::MethodLevelEnd(std::int32_t lv, std::int32_t scores, std::int32_t star, bool completed,
                               std::int32_t testAB)
    : Method("level.end"),
      _lv(lv),
      _scores(scores),
      _star(star),
      _completed(completed),
      _testAB(testAB),
      _simpleCombCount(analytics::CategoryLevels::simpleCombBonus),
      _combineBonusCount(analytics::CategoryLevels::combineBonusCount),
      _failGoalMissed(analytics::CategoryLevels::failGoalMissed),
      _failCombMissed(analytics::CategoryLevels::countCombMissed) {}

// The four counters at the end were copied from CategoryLevels at construction, so later changes
// to those statics do not alter this call.
void MethodLevelEnd::addParamsIntoDictionary(Value& map) {
  map.set("lv", _lv);
  map.set("scores", _scores);
  map.set("star", _star);
  map.set("completed", _completed);
  // The signed order is level, scores, star, completed, and it has to match the values set above.
  map.set("sig", SignatureUtil::make({Value(_lv), Value(_scores), Value(_star), Value(_completed)}));
  map.set("testAB", _testAB);
  map.set("simpleCombCount", _simpleCombCount);
  map.set("combineBonusCount", _combineBonusCount);
  map.set("failGoalMissed", _failGoalMissed);
  map.set("failCombMissed", _failCombMissed);
}

void MethodLevelEnd::addTurboResponseData(Value& data) {
  M3LocalUserDataProcessor* store = local();
  if (!store) return;
  data.set("boosters", store->m3User()->getBoosters());
  data.set("lives", store->m3User()->getLives());
  data.set("currency", store->m3User()->getCurrency());
  // Comes last because it may replace the lives set just above.
  startLivesRestoring(data, *store);
}

ServerResponse MethodLevelEnd::emulateServerResponse() {
  // A filled cache means that compute() already changed the store for this level end, so offline
  // the stored result is reused instead of being computed again.
  if (!_cachedResponse.isNone()) {
    if (!isOnline()) {
      Cc::logch("Emulate", "Using cached response for level.end ");
      Value answer = _cachedResponse;
      // The balances are not part of the cached result; they are added now so that they show the
      // store as it is when the answer is given.
      addTurboResponseData(answer);
      return makeResponse(answer);
    }
    Cc::warnch("Emulate", "Never supposed to be here");
    _cachedResponse = Value();
  }
  // compute() dereferences local() without a test of its own, so this check must precede it.
  if (!local()) return {};
  Value answer = compute();
  // The result and the settled life are on disk before anyone sees them.
  local()->flush();
  if (isOnline()) {
    _cachedResponse = answer;
    return {};
  }
  addTurboResponseData(answer);
  return makeResponse(answer);
}

// Needs local() to be non-null. It changes the store as well as building the answer: it updates
// the entry, opens levels and locations, grants rewards and settles the reserved life.
Value MethodLevelEnd::compute() {
  M3LocalUserDataProcessor& store = *local();
  auto* levels = store.levels();
  auto* locations = store.locations();
  Value answer = Value::map({{"specialOffer", Value::array()}, {"chest", Value()}, {"quest", Value()}});
  const Value entry = levels->findLevel(_lv);
  const auto location = location::LocationManager::getLocationFromLevel(_lv);
  // Taken before the entry is updated; afterwards a first win could not be told from a replay, and
  // replays must not bring the bonus rewards again.
  const bool completedBefore = entry.isMap() && entry["completed"].toInt() == 1;
  // Throws "No level found!" without the entry "level.begin" makes; nothing
  // has changed yet then.
  answer.set("ended", levels->updateLevelParams(_lv, _completed, _scores, _star));
  if (_completed) {
    // The last level of a bonus location opens no next level. If such a location spans 100001 to
    // 100005, winning 100004 goes through openNextLevel and winning 100005 does not.
    const bool lastOfLocation = _lv == location->levelEnd;
    Value openedLv;
    if (!(lastOfLocation && _lv > BONUS_LEVELS_FROM)) {
      openedLv = levels->openNextLevel(_lv);
      openedLv.set("needSync", true);
      answer.set("openedLv", openedLv);
    }
    // Only ordinary levels can open a bonus location, and a result that is not a map means none
    // was opened. The first level of the new location is created together with it.
    if (_lv <= BONUS_LEVELS_FROM) {
      Value bonus = locations->tryOpenBonusLocation(location->location);
      if (bonus.isMap()) {
        Cc::logch("Emulate", "Open bonus location " + bonus["location"].toString());
        const auto bonusData = location::LocationManager::getLocationById(bonus["location"].toInt());
        Value bonusLevel = levels->createLevel(bonusData->levelBegin);
        bonus.set("needSync", true);
        bonusLevel.set("needSync", true);
        answer.set("rewardBonusLocation", Value::map({{"location", bonus}, {"level", bonusLevel}}));
        answer.set("openedBonusLv", bonusLevel);
      }
    }
    if (lastOfLocation) {
      locations->completeLocation(location->location).set("needSync", true);
      // Rewards are given for the first completion only. The answer lists them as hashes for the
      // caller, while applyRewards credits the player in the store.
      if (!completedBefore && location->isBonus() && !location->rewards().empty()) {
        Value given = Value::array();
        for (const auto& reward : location->rewards())
          if (reward) given.push(reward->toHash());
        answer.set("bonusRewards", given);
        store.applyRewards(location->rewards());
      }
      if (_lv <= BONUS_LEVELS_FROM) {
        Cc::logch("Emulate", "Open location " + std::to_string(location->location));
        Value next = locations->openNextLocation(location->location);
        next.set("needSync", true);
        // openedLv is filled at this point, because the branch above skips only the end of a bonus
        // location.
        answer.set("rewardLocation", Value::map({{"location", next}, {"level", openedLv}}));
      }
      if (!completedBefore && !isOnline())
        analytics::AmplitudeTracker::trackAmplitude(
            "LocationComplete",
            Value::map({{"Number", location->location}, {"LocationLength", locationDays(location->location)}}));
    }
  }
  // Runs for wins and losses alike, once the level's records are updated; the argument is true for
  // a loss, as in "level.close".
  store.m3User()->checkReservedLives(!_completed);
  return answer;
}

void MethodLevelEnd::checkServerResponse(const ServerResponse& reply) {
  // After an error the records are not marked as synced, because the server has not accepted them.
  if (reply.has("error")) {
    Cc::logch("level.end", "Bad data recieved");
    return;
  }
  M3LocalUserDataProcessor* store = local();
  if (!store) return;
  Value data = reply["response"];
  if (data.isMap()) {
    const Value& ended = data["ended"];
    // A loss on a level the server knows as won: the win stands, and the
    // caller sees the level it opens.
    if (_lv <= BONUS_LEVELS_FROM && !_completed && !data.has("openedLv") && ended.isMap() &&
        ended["completed"].toInt() != 0) {
      // updateLevelParams needs an entry, so it is created first. If level 12 was lost here but
      // the server reports it won with 900 points and 2 stars, it is stored with those numbers and
      // the next level is opened.
      store->levels()->createLevel(_lv);
      store->levels()->updateLevelParams(_lv, true, ended["scores"].toInt(), ended["star"].toInt());
      data.set("openedLv", store->levels()->openNextLevel(_lv));
    }
  }
  // Done last, so that the records changed just above are covered too.
  store->m3Sync()->makeLevelsAndLocationsSynced();
}

// "level.close"

MethodLevelClose::MethodLevelClose(std::int32_t level) : Method("level.close"), _lv(level) {}

ServerResponse MethodLevelClose::emulateServerResponse() {
  M3LocalUserDataProcessor* store = local();
  if (!store) return {};
  // Settled before the lives are read below. Closing counts as a loss: the entry is updated as not
  // completed, with no points and no stars.
  store->m3User()->checkReservedLives(true);
  Value answer = Value::map();
  answer.set("ended", store->levels()->updateLevelParams(_lv, false, 0, 0));
  answer.set("boosters", store->m3User()->getBoosters());
  answer.set("lives", store->m3User()->getLives());
  startLivesRestoring(answer, *store);
  store->flush();
  return makeResponse(answer);
}

// "level.top"

MethodLevelTop::MethodLevelTop(std::string network, std::int32_t levelNumber, const std::vector<std::string>& friends)
    : Method("level.top"), _network(std::move(network)), _lv(levelNumber) {
  _maxTries = 5;
  // Joined with commas and no trailing one: "7" and "9" give "7,9", and an empty list gives an
  // empty text.
  for (std::size_t i = 0; i < friends.size(); ++i) _friends += (i ? "," : "") + friends[i];
}

void MethodLevelTop::addParamsIntoDictionary(Value& map) {
  map.set("network", _network);
  map.set("lv", _lv);
  map.set("friends", _friends);
}

ServerResponse MethodLevelTop::emulateServerResponse() {
  // Online the server supplies the results; offline the caller gets an empty list rather than no
  // answer.
  if (isOnline()) return {};
  return makeResponse(Value::map({{"friends", Value::array()}}));
}

}  // namespace vantrel::net::methods
