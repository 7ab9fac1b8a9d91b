#include "vantrel/net/Methods.h"

#include "vantrel/net/MethodCommands.h"
#include "vantrel/net/methods/BillingMethods.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/net/methods/MailMethods.h"
#include "vantrel/net/methods/UserMethods.h"

namespace vantrel::net {

using namespace methods;

std::shared_ptr<Method> Methods::makeLevelEnd(std::int32_t lv, std::int32_t scores, std::int32_t star, bool completed,
                                              std::int32_t testAB) {
  return std::make_shared<MethodLevelEnd>(lv, scores, star, completed, testAB);
}
std::shared_ptr<Method> Methods::makeOpenLevel(std::int32_t level) { return std::make_shared<MethodLevelOpen>(level); }
std::shared_ptr<Method> Methods::makeLevelClose(std::int32_t level) { return std::make_shared<MethodLevelClose>(level); }
std::shared_ptr<Method> Methods::makeSimplificationByBooster(std::int32_t level, std::int32_t indexByBooster) {
  return std::make_shared<MethodLevelBoosterSimplification>(level, indexByBooster);
}
std::shared_ptr<Method> Methods::makeLevelTop(const std::string& network, std::int32_t levelNumber,
                                              const std::vector<std::string>& friends) {
  return std::make_shared<MethodLevelTop>(network, levelNumber, friends);
}
std::shared_ptr<Method> Methods::makeMobileShopData(const std::string& network, std::int32_t testAB, bool sale,
                                                    std::optional<std::string> currency, std::int32_t delimiter,
                                                    float usdExchange, float usdExchangeInverse,
                                                    std::int32_t profileType) {
  return std::make_shared<MethodBillingGetMobileShopData>(network, testAB, sale, std::move(currency), delimiter,
                                                          usdExchange, usdExchangeInverse, profileType);
}
std::shared_ptr<Method> Methods::useSpecialOffer(const std::string& item) {
  return std::make_shared<MethodBillingUseSpecialOffer>(item);
}
std::shared_ptr<Method> Methods::billingCancelPayment() { return std::make_shared<MethodBillingCancelPayment>(); }
std::shared_ptr<Method> Methods::makeCheckFbPayment(const std::string& network, const std::string& fbRequest) {
  return std::make_shared<MethodShopCheckFbPayment>(network, fbRequest);
}
std::shared_ptr<Method> Methods::makeCheckYmPayment(const std::string& network, const std::string& orderId) {
  return std::make_shared<MethodShopCheckYmPayment>(network, orderId);
}
std::shared_ptr<Method> Methods::makeMailCheck(bool delayed) { return std::make_shared<MethodMailCheck>(delayed); }
std::shared_ptr<Method> Methods::makeMailRemove(std::int32_t mailId) { return std::make_shared<MethodMailRemove>(mailId); }
std::shared_ptr<Method> Methods::makeMailTake(std::int32_t mailId, const std::string& friendId,
                                              const std::string& friendDbId) {
  return std::make_shared<MethodMailTake>(mailId, friendId, friendDbId);
}
std::shared_ptr<Method> Methods::makeMailSendGift(const std::string& network, const std::string& friendId,
                                                  const std::string& gift, std::int32_t count) {
  return std::make_shared<MethodMailSendGift>(network, friendId, gift, count);
}
std::shared_ptr<Method> Methods::makeMailSendRequest(const std::string& network, const std::string& friendId,
                                                     const std::string& gift, std::int32_t locationId) {
  return std::make_shared<MethodMailSendRequest>(network, friendId, gift, locationId);
}
std::shared_ptr<Method> Methods::makeMailSendResponse(const std::string& network, std::int32_t mailId,
                                                      const std::string& friendDbId) {
  return std::make_shared<MethodMailSendResponse>(network, mailId, friendDbId);
}
std::shared_ptr<Method> Methods::makeGetDailyBonusInfo() { return std::make_shared<MethodGetDailyBonusInfo>(); }
std::shared_ptr<Method> Methods::makeClaimDailyBonusReward() { return std::make_shared<MethodClaimDailyBonusReward>(); }
std::shared_ptr<Method> Methods::makeBonusFriendInvite(const std::string& booster, const std::string& network,
                                                       const std::string& friendId, std::int32_t count) {
  return std::make_shared<MethodBonusFriendInvite>(booster, network, friendId, count);
}
std::shared_ptr<Method> Methods::makeLocationBuy(std::int32_t locationId) {
  return std::make_shared<MethodLocationBuy>(locationId);
}
std::shared_ptr<Method> Methods::makeFriendsTop(const std::string& network, const std::vector<std::string>& friends) {
  return std::make_shared<MethodFriendsTop>(network, friends);
}
std::shared_ptr<Method> Methods::makeLeaderboardTop() { return std::make_shared<MethodLeaderboardTop>(); }
std::shared_ptr<Method> Methods::makeQuestProgress(std::int32_t taskId, std::int32_t count, bool isDelayed) {
  return std::make_shared<MethodQuestProgress>(taskId, count, isDelayed);
}
std::shared_ptr<Method> Methods::makeClaimReward(const std::optional<std::string>& type) {
  return std::make_shared<MethodQuestClaimReward>(type);
}
std::shared_ptr<Method> Methods::makeClaimTaskReward(std::int32_t taskId) {
  return std::make_shared<MethodQuestTaskClaimReward>(taskId);
}
std::shared_ptr<Method> Methods::removeUnlimitedLives() { return std::make_shared<MethodRemoveUnlimitedLives>(); }
std::shared_ptr<Method> Methods::makeFinishInviteTasks(const std::string& friendSocialId) {
  return std::make_shared<MethodFinishInviteTasks>(friendSocialId);
}
std::shared_ptr<Method> Methods::makeClaimMailBoxReward(std::int32_t location) {
  return std::make_shared<MethodClaimMailBoxReward>(location);
}
std::shared_ptr<Method> Methods::makeUserSocialParams() { return std::make_shared<MethodUserSocialParams>(); }
std::shared_ptr<Method> Methods::makeUserGet() { return std::make_shared<MethodUserGet>(); }
std::shared_ptr<Method> Methods::makeGameConfig() { return std::make_shared<MethodConfigGame>(); }
std::shared_ptr<Method> Methods::makeSyncTime(double time) { return std::make_shared<MethodSyncTime>(time); }
std::shared_ptr<Method> Methods::makeUserUpdate() { return std::make_shared<MethodUserGetCustomParams>(); }
std::shared_ptr<Method> Methods::makeUserSetLanguage(const std::string& lang) {
  return std::make_shared<MethodUserSetLanguage>(lang);
}
std::shared_ptr<Method> Methods::setOffer(const std::string& offerName, std::int32_t offerStage, std::int32_t userProfile,
                                          std::int32_t dayNum) {
  return std::make_shared<MethodUserSetOffer>(offerName, offerStage, userProfile, dayNum);
}
std::shared_ptr<Method> Methods::setSoundSettings(bool sound, bool music) {
  return std::make_shared<MethodUserSetSoundSettings>(sound, music);
}
std::shared_ptr<Method> Methods::setPushNotifSettings(bool enabled) {
  return std::make_shared<MethodUserSetPushNotifSettings>(enabled);
}
std::shared_ptr<Method> Methods::setShowStoryLine(bool show) { return std::make_shared<MethodUserSetStorylineSettings>(show); }
std::shared_ptr<Method> Methods::makeUserAcceptPolicy() { return std::make_shared<MethodUserAcceptPolicy>(); }
std::shared_ptr<Method> Methods::resetSocialQuest(const std::string& currentUserId) {
  return std::make_shared<MethodUserResetSocialQuest>(currentUserId);
}
std::shared_ptr<Method> Methods::multiCommand(const std::vector<NodePtr>& commands) {
  return std::make_shared<MethodCommands>(commands);
}

}  // namespace vantrel::net
