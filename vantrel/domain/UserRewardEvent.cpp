/*
 * Reads a chest event from a map and answers which stages are open, which rewards wait to be
 * claimed and whether the event runs. Each parse clears the old event first, then drops the new
 * one whole if a stage has no item. The queries begin with hasOffer, which guards the optional
 * list. Stages are shared, so a claim marked here shows for every holder of that stage.
 */
#include "vantrel/domain/UserRewardEvent.h"

#include <algorithm>

#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/TimeUtil.h"

namespace vantrel::domain {

// The base constructor has already been given the data, so only the stage's own keys are read;
// calling parse would hand the data to the base twice.
RewardEvent::RewardEvent(const foundation::Value& data) : BillingAction(data) { readStage(data); }

void RewardEvent::readStage(const foundation::Value& data) {
  if (!data.isMap()) return;
  level = ConfigValues::integer(data, "level");
  stage = ConfigValues::integer(data, "stage");
  canClaimReward = ConfigValues::flag(data, "canClaimReward");
}

void RewardEvent::parse(const foundation::Value& data) {
  BillingAction::parse(data);
  readStage(data);
}

UserRewardEvent::UserRewardEvent(const foundation::Value& data) { parse(data); }

// Leaves _eventCallWindowShowed alone, so the mark outlives a new parse.
void UserRewardEvent::reset() {
  _actionId = 0;
  _actionType = UNDEFINED;
  _expires = 0;
  _data.reset();
}

void UserRewardEvent::parse(const foundation::Value& data) {
  reset();
  if (!data.isMap()) return;
  _actionId = ConfigValues::integer(data, "actionId");
  const foundation::Value& type = data["actionType"];
  _actionType = type.isString() ? type.asString() : std::string(UNDEFINED);
  _expires = ConfigValues::number(data, "expires");
  _data.emplace();
  const foundation::Value items = ConfigValues::list(data, "items");
  if (items.isArray())
    for (const foundation::Value& item : items.asArray()) _data->push_back(std::make_shared<RewardEvent>(item));
  checkRewardsExists();
}

void UserRewardEvent::checkRewardsExists() {
  if (!hasOffer()) return;
  for (const RewardEventPtr& stage : *_data)
    if (!stage->itemInfo()) {
      // This destroys the list being looped over, so the return must follow at once; stage no
      // longer refers to anything.
      reset();
      return;
    }
}

bool UserRewardEvent::hasOffer() const { return _data && !_data->empty(); }

RewardEventPtr UserRewardEvent::getRewardForLevel(std::int32_t level, bool withoutCanClaim) const {
  if (!hasOffer()) return nullptr;
  for (const RewardEventPtr& stage : *_data) {
    if (stage->level != level) continue;
    // With two stages for level 20, the first claimable and the second not, the flag makes the
    // search return the second; without it the first is returned.
    if (withoutCanClaim && stage->canClaimReward) continue;
    return stage;
  }
  return nullptr;
}

std::optional<std::vector<RewardEventPtr>> UserRewardEvent::getRewardsCanClaim() const {
  if (!hasOffer()) return std::nullopt;
  std::vector<RewardEventPtr> out;
  for (const RewardEventPtr& stage : *_data)
    if (stage->canClaimReward) out.push_back(stage);
  return out;
}

void UserRewardEvent::setRewardClaimed(const RewardEventPtr& stage) {
  if (!hasOffer()) return;
  // Compares pointers, not contents, so a copy of a stage is not found and stays unchanged.
  if (std::find(_data->begin(), _data->end(), stage) != _data->end()) stage->rewardClaimed();
}

bool UserRewardEvent::isAllRewardsCanClaim() const {
  // No offer counts as nothing left to win.
  if (!hasOffer()) return true;
  return std::all_of(_data->begin(), _data->end(), [](const RewardEventPtr& s) { return s->canClaimReward; });
}

bool UserRewardEvent::available(double serverTimeMs) const {
  // An expiry of 0 or less means no time limit. The division is done in doubles, so with 500 ms
  // left it gives 0.5 and the event is still available.
  return hasOffer() && !isAllRewardsCanClaim() && (_expires <= 0 || (_expires - serverTimeMs) / 1000 > 0) &&
         _actionId > 0;
}

}  // namespace vantrel::domain

namespace vantrel::domain {

bool UserRewardEvent::available() const {
  TimeUtil* time = M3Repository::getInstance()->timeUtil();
  // Uses the device clock when there is no time utility. An override of available(double) takes
  // effect here too.
  return available(time ? time->serverTimeMs() : TimeUtil::localTime());
}

}  // namespace vantrel::domain
