/*
 * Turns the server's configuration map into typed members and nested config objects. The base
 * class reads its own fields first, then the numbers, nested configs and rewards here are
 * replaced, so parsing again updates the same object. The locations do not stay here: they go to
 * the location manager's static parser, so their effect reaches beyond this object.
 */
#include "vantrel/domain/M3GameConfig.h"

#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/CookBookConfig.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/domain/tutorial/TutorialConfig.h"

namespace vantrel::domain {

// Starts with empty nested configs instead of null pointers, so the getters' results can be
// dereferenced before the first parse.
M3GameConfig::M3GameConfig()
    : _tutorialConfig(std::make_shared<tutorial::TutorialConfig>()),
      _speakConfig(std::make_shared<SpeakConfig>()),
      _storyTexts(std::make_shared<ScenarioProcessor>()),
      _cookBook(std::make_shared<CookBookConfig>()) {}

// Delegates first, so the nested objects exist by the time parse runs.
M3GameConfig::M3GameConfig(const foundation::Value& data) : M3GameConfig() { parse(data); }

M3GameConfig::~M3GameConfig() = default;

void M3GameConfig::parse(const foundation::Value& data) {
  GameConfig::parse(data);
  using V = ConfigValues;
  _restoreDelaySec = V::integer(data, "restoreDelaySec");
  _lifeCost = V::integer(data, "lifeCost");
  _maxIncreaseLives = V::integer(data, "maxIncreaseLives");
  _bonusMoves = V::integer(data, "bonusMoves");
  _mailSendLimit = V::integer(data, "mailSendLimit");
  _mailReceiveLimit = V::integer(data, "mailReceiveLimit");
  _livesRequestLimit = V::integer(data, "livesRequestLimit");
  _lotteryFastDelay = V::integer(data, "lotteryFastDelay");
  _lotteryDailyDelay = V::integer(data, "lotteryDailyDelay");
  _bonusAskedMoves = V::integer(data, "bonusAskedMoves");
  firebaseBonusMoves = V::integer(data, "firebaseBonusMoves");
  _movesActionCoinCondition = V::integer(data, "movesActionCoinCondition");
  _movesActionCoinAdd = V::integer(data, "movesActionCoinAdd");
  _movesActionMinPrice = V::integer(data, "movesActionMinPrice");
  _movesActionName = V::text(data, "movesActionName");
  _availableActionMinCoins = V::integer(data, "availableActionMinCoins");
  _firstPaymentMinCoins = V::integer(data, "firstPaymentMinCoins");
  _firstLevelsWithUnlimitedLife = V::integer(data, "firstLevelsWithUnlimitedLife");

  // New objects are made rather than the old ones refilled, so whoever holds a copy of an old
  // pointer keeps the old contents.
  _tutorialConfig = std::make_shared<tutorial::TutorialConfig>(V::list(data, "tutorialConfig"));
  _speakConfig = std::make_shared<SpeakConfig>(V::list(data, "actorSpeech"));
  _storyTexts = std::make_shared<ScenarioProcessor>(V::list(data, "storyTexts"));
  _cookBook = std::make_shared<CookBookConfig>(V::list(data, "cookbook"));

  // A missing key means 1, while a sent 0 stays 0.
  _prefailLotShowLimit = data.has("prefailLotShowLimit") ? V::integer(data, "prefailLotShowLimit") : 1;
  _secondsBeforeVideoAds = data.has("daysBeforeVideoAds") ? V::integer(data, "daysBeforeVideoAds") : 0;
  _videoLifeShowTimesPerSession =
      data.has("videoLifeShowTimesPerSession") ? V::integer(data, "videoLifeShowTimesPerSession") : 0;

  location::LocationManager::parseLocations(V::list(data, "locations"));

  // Cleared before the check, so a config without a prototype leaves no boosters from an earlier
  // parse.
  _rewardsForUser.clear();
  const foundation::Value prototype = V::list(data, "userPrototype");
  // Just the first prototype counts; the size check keeps an empty list from being indexed.
  if (prototype.isArray() && prototype.size() > 0) _rewardsForUser = Reward::listFromJson(prototype[0]["boosters"]);
}

}  // namespace vantrel::domain
