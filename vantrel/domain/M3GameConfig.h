/*
 * Gives the game read access to the parsed configuration. One parse call fills the private
 * members, and the getters hand out numbers by value and strings, lists and nested configs by
 * reference to the member. Such references live as long as the config object and show the new
 * contents after a parse. The one public number can be written from outside, but the next parse
 * overwrites it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/domain/GameConfig.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain::tutorial {
// Declared only, since shared_ptr members need no complete type here; code that uses the object
// must include its header.
class TutorialConfig;
}

namespace vantrel::domain {

class CookBookConfig;
class ScenarioProcessor;
class SpeakConfig;

// The match-3 game's configuration from the server: tuning numbers, the new
// player's boosters, tutorial, speech, story and cook book; parsing it also
// rebuilds the world map's location table.
class M3GameConfig : public GameConfig {
 public:
  // The nested configs are empty but not null, and the prefail lot limit is 1.
  M3GameConfig();
  // Parses at once; the virtual call made during construction runs this class's parse, not an
  // override in a derived class.
  explicit M3GameConfig(const foundation::Value& data);
  ~M3GameConfig() override;

  // Can be repeated on a live object; the numbers are overwritten and the nested configs exchanged
  // for new objects.
  void parse(const foundation::Value& data) override;

  std::int32_t restoreDelaySec() const { return _restoreDelaySec; }
  std::int32_t lifeCost() const { return _lifeCost; }
  std::int32_t maxIncreaseLives() const { return _maxIncreaseLives; }
  std::int32_t bonusMoves() const { return _bonusMoves; }
  std::int32_t mailSendLimit() const { return _mailSendLimit; }
  std::int32_t mailReceiveLimit() const { return _mailReceiveLimit; }
  std::int32_t livesRequestLimit() const { return _livesRequestLimit; }
  std::int32_t lotteryFastDelay() const { return _lotteryFastDelay; }
  std::int32_t lotteryDailyDelay() const { return _lotteryDailyDelay; }
  std::int32_t bonusAskedMoves() const { return _bonusAskedMoves; }
  std::int32_t movesActionCoinCondition() const { return _movesActionCoinCondition; }
  std::int32_t movesActionCoinAdd() const { return _movesActionCoinAdd; }
  std::int32_t movesActionMinPrice() const { return _movesActionMinPrice; }
  const std::string& movesActionName() const { return _movesActionName; }
  std::int32_t availableActionMinCoins() const { return _availableActionMinCoins; }
  std::int32_t firstPaymentMinCoins() const { return _firstPaymentMinCoins; }
  // Parsing empties and refills this very list, so do not parse while iterating over it.
  const RewardList& rewardsForUser() const { return _rewardsForUser; }
  // Copy the pointer to keep using one object across a parse, which puts a new one in its place.
  const std::shared_ptr<tutorial::TutorialConfig>& tutorialConfig() const { return _tutorialConfig; }
  const std::shared_ptr<SpeakConfig>& speakConfig() const { return _speakConfig; }
  std::int32_t firstLevelsWithUnlimitedLife() const { return _firstLevelsWithUnlimitedLife; }
  std::int32_t prefailLotShowLimit() const { return _prefailLotShowLimit; }
  std::int32_t secondsBeforeVideoAds() const { return _secondsBeforeVideoAds; }
  const std::shared_ptr<ScenarioProcessor>& storyTexts() const { return _storyTexts; }
  std::int32_t videoLifeShowTimesPerSession() const { return _videoLifeShowTimesPerSession; }
  const std::shared_ptr<CookBookConfig>& cookBook() const { return _cookBook; }

  // Moves the churn bonus adds to a level; the board builder reads it
  // (tests set it directly).
  std::int32_t firebaseBonusMoves = 0;

 private:
  std::int32_t _restoreDelaySec = 0;
  std::int32_t _lifeCost = 0;
  std::int32_t _maxIncreaseLives = 0;
  std::int32_t _bonusMoves = 0;
  std::int32_t _mailSendLimit = 0;
  std::int32_t _mailReceiveLimit = 0;
  std::int32_t _livesRequestLimit = 0;
  std::int32_t _lotteryFastDelay = 0;
  std::int32_t _lotteryDailyDelay = 0;
  std::int32_t _bonusAskedMoves = 0;
  std::int32_t _movesActionCoinCondition = 0;
  std::int32_t _movesActionCoinAdd = 0;
  std::int32_t _movesActionMinPrice = 0;
  std::string _movesActionName;
  std::int32_t _availableActionMinCoins = 0;
  std::int32_t _firstPaymentMinCoins = 0;
  RewardList _rewardsForUser;
  std::shared_ptr<tutorial::TutorialConfig> _tutorialConfig;
  std::shared_ptr<SpeakConfig> _speakConfig;
  std::int32_t _firstLevelsWithUnlimitedLife = 0;
  // Same as the value parse uses when the key is missing.
  std::int32_t _prefailLotShowLimit = 1;
  std::int32_t _secondsBeforeVideoAds = 0;
  std::shared_ptr<ScenarioProcessor> _storyTexts;
  std::int32_t _videoLifeShowTimesPerSession = 0;
  std::shared_ptr<CookBookConfig> _cookBook;
};

}  // namespace vantrel::domain
