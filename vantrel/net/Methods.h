#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/net/Method.h"

namespace inject {
class Injector;
}

namespace vantrel::net {

// The factory through which the game makes its server calls.
class Methods {
 public:
  static inline std::shared_ptr<inject::Injector> injector;

  static std::shared_ptr<Method> makeLevelEnd(std::int32_t lv, std::int32_t scores, std::int32_t star, bool completed,
                                              std::int32_t testAB);
  static std::shared_ptr<Method> makeOpenLevel(std::int32_t level);
  static std::shared_ptr<Method> makeLevelClose(std::int32_t level);
  static std::shared_ptr<Method> makeSimplificationByBooster(std::int32_t level, std::int32_t indexByBooster);
  static std::shared_ptr<Method> makeLevelTop(const std::string& network, std::int32_t levelNumber,
                                              const std::vector<std::string>& friends);
  static std::shared_ptr<Method> makeMobileShopData(const std::string& network, std::int32_t testAB, bool sale = false,
                                                    std::optional<std::string> currency = std::nullopt,
                                                    std::int32_t delimiter = 100, float usdExchange = 1.0f,
                                                    float usdExchangeInverse = 1.0f, std::int32_t profileType = 1);
  static std::shared_ptr<Method> useSpecialOffer(const std::string& item);
  static std::shared_ptr<Method> billingCancelPayment();
  static std::shared_ptr<Method> makeCheckFbPayment(const std::string& network, const std::string& fbRequest);
  static std::shared_ptr<Method> makeCheckYmPayment(const std::string& network, const std::string& orderId);
  static std::shared_ptr<Method> makeMailCheck(bool delayed);
  static std::shared_ptr<Method> makeMailRemove(std::int32_t mailId);
  static std::shared_ptr<Method> makeMailTake(std::int32_t mailId, const std::string& friendId,
                                              const std::string& friendDbId);
  static std::shared_ptr<Method> makeMailSendGift(const std::string& network, const std::string& friendId,
                                                  const std::string& gift, std::int32_t count);
  static std::shared_ptr<Method> makeMailSendRequest(const std::string& network, const std::string& friendId,
                                                     const std::string& gift, std::int32_t locationId = 0);
  static std::shared_ptr<Method> makeMailSendResponse(const std::string& network, std::int32_t mailId,
                                                      const std::string& friendDbId);
  static std::shared_ptr<Method> makeGetDailyBonusInfo();
  static std::shared_ptr<Method> makeClaimDailyBonusReward();
  static std::shared_ptr<Method> makeBonusFriendInvite(const std::string& booster, const std::string& network,
                                                       const std::string& friendId, std::int32_t count);
  static std::shared_ptr<Method> makeLocationBuy(std::int32_t locationId);
  static std::shared_ptr<Method> makeFriendsTop(const std::string& network, const std::vector<std::string>& friends);
  static std::shared_ptr<Method> makeLeaderboardTop();
  static std::shared_ptr<Method> makeQuestProgress(std::int32_t taskId, std::int32_t count, bool isDelayed);
  static std::shared_ptr<Method> makeClaimReward(const std::optional<std::string>& type);
  static std::shared_ptr<Method> makeClaimTaskReward(std::int32_t taskId);
  static std::shared_ptr<Method> removeUnlimitedLives();
  static std::shared_ptr<Method> makeFinishInviteTasks(const std::string& friendSocialId);
  static std::shared_ptr<Method> makeClaimMailBoxReward(std::int32_t location);
  static std::shared_ptr<Method> makeUserSocialParams();
  static std::shared_ptr<Method> makeUserGet();
  static std::shared_ptr<Method> makeGameConfig();
  static std::shared_ptr<Method> makeSyncTime(double time);
  static std::shared_ptr<Method> makeUserUpdate();
  static std::shared_ptr<Method> makeUserSetLanguage(const std::string& lang);
  static std::shared_ptr<Method> setOffer(const std::string& offerName, std::int32_t offerStage, std::int32_t userProfile,
                                          std::int32_t dayNum);
  static std::shared_ptr<Method> setSoundSettings(bool sound, bool music);
  static std::shared_ptr<Method> setPushNotifSettings(bool enabled);
  static std::shared_ptr<Method> setShowStoryLine(bool show);
  static std::shared_ptr<Method> makeUserAcceptPolicy();
  static std::shared_ptr<Method> resetSocialQuest(const std::string& currentUserId);
  static std::shared_ptr<Method> multiCommand(const std::vector<NodePtr>& commands);
};

}  // namespace vantrel::net
