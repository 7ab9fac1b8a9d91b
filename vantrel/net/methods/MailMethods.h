/*
 * Declares calls that mostly differ in name and parameters, so many derive from a base that holds
 * a ready map and copies it into the request. Calls with optional or computed parameters override
 * addParamsIntoDictionary instead. Those that can be answered without the server override
 * emulateServerResponse, and the cat call also handles the reply in checkServerResponse. Objects
 * are filled in by their constructors, so the parameters are settled before the request map is
 * built.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/net/Method.h"

namespace vantrel::net::methods {

// The mailbox, gifts, invitations, daily bonus, tops, locations, quests and
// reward calls.

class MethodMailCheck : public Method {
 public:
  // With delayed set, the call is marked as delayed; either way it allows five tries and reports
  // that it doesn't update local data.
  explicit MethodMailCheck(bool delayed);
  bool updateLocalData() const override { return false; }
  ServerResponse emulateServerResponse() override;
};

// A call whose own parameters are a fixed map, in order.
class MethodWithOwnParams : public Method {
 public:
  // Both arguments are taken by value and moved. An empty value is allowed for own, as the derived
  // constructor may fill _own afterwards; the gift request does this.
  MethodWithOwnParams(std::string name, foundation::Value own) : Method(std::move(name)), _own(std::move(own)) {}
  void addParamsIntoDictionary(foundation::Value& map) override;

 protected:
  // Must be a map by the time addParamsIntoDictionary runs, or no own parameters are added. It is
  // protected so that derived constructors can replace it.
  foundation::Value _own;
};

class MethodMailRemove : public MethodWithOwnParams {
 public:
  explicit MethodMailRemove(std::int32_t mailId);
};

class MethodMailTake : public MethodWithOwnParams {
 public:
  MethodMailTake(std::int32_t mailId, const std::string& friendId, const std::string& friendDbId);
};

class MethodMailSendResponse : public MethodWithOwnParams {
 public:
  MethodMailSendResponse(const std::string& network, std::int32_t mailId, const std::string& friendDbId);
};

// Gift and invitation calls: the server time taken once when the call is
// made, and a signature over a fixed list of the values.
class MethodMailSendGift : public MethodWithOwnParams {
 public:
  MethodMailSendGift(const std::string& network, const std::string& friendId, const std::string& gift, std::int32_t count);
};

// The location defaults to 0, and that 0 is still sent as "locationId" rather than left out.
class MethodMailSendRequest : public MethodWithOwnParams {
 public:
  MethodMailSendRequest(const std::string& network, const std::string& friendId, const std::string& gift,
                        std::int32_t locationId = 0);
};

class MethodBonusFriendInvite : public MethodWithOwnParams {
 public:
  MethodBonusFriendInvite(const std::string& booster, const std::string& network, const std::string& friendId,
                          std::int32_t count);
};

class MethodGetDailyBonusInfo : public Method {
 public:
  MethodGetDailyBonusInfo();
  ServerResponse emulateServerResponse() override;
};

class MethodClaimDailyBonusReward : public Method {
 public:
  MethodClaimDailyBonusReward() : Method("user.claimBonusReward") {}
  // The empty body keeps version parameters from being added to the claim.
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  ServerResponse emulateServerResponse() override;
};

class MethodFriendsTop : public Method {
 public:
  MethodFriendsTop(std::string network, const std::vector<std::string>& friends);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  // _friends holds the ids already joined with commas. An empty string means there is nobody to
  // ask about, and emulateServerResponse then skips the request.
  std::string _network, _friends;
};

class MethodLeaderboardTop : public Method {
 public:
  MethodLeaderboardTop();
  ServerResponse emulateServerResponse() override;
};

class MethodLocationBuy : public MethodWithOwnParams {
 public:
  explicit MethodLocationBuy(std::int32_t locationId);
};

class MethodLocationCatShowed : public MethodWithOwnParams {
 public:
  explicit MethodLocationCatShowed(std::int32_t locationId);
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;

 private:
  // Repeats the id held in _own under "location", as a plain integer for looking up the local
  // record when emulating and when handling the reply.
  std::int32_t _locationId;
};

class MethodClaimMailBoxReward : public MethodWithOwnParams {
 public:
  explicit MethodClaimMailBoxReward(std::int32_t location);
  ServerResponse emulateServerResponse() override;

 private:
  // Kept beside the copy in _own, because the offline claim uses it to find both the location's
  // configuration and the user's record.
  std::int32_t _location;
};

class MethodQuestProgress : public MethodWithOwnParams {
 public:
  MethodQuestProgress(std::int32_t taskId, std::int32_t count, bool delayed);
  ServerResponse emulateServerResponse() override;
};

class MethodQuestClaimReward : public Method {
 public:
  explicit MethodQuestClaimReward(std::optional<std::string> type) : Method("quest.claimReward"), _type(std::move(type)) {}
  void addParamsIntoDictionary(foundation::Value& map) override {
    // Without a type the key is left out altogether, whereas an empty string that is present would
    // still be sent.
    if (_type) map.set("type", *_type);
  }

 private:
  std::optional<std::string> _type;
};

class MethodQuestTaskClaimReward : public MethodWithOwnParams {
 public:
  explicit MethodQuestTaskClaimReward(std::int32_t taskId);
};

class MethodQuestCompleteSocial : public MethodWithOwnParams {
 public:
  explicit MethodQuestCompleteSocial(const std::string& stepName);
};

class MethodFinishInviteTasks : public MethodWithOwnParams {
 public:
  explicit MethodFinishInviteTasks(const std::string& friendSocialId)
      : MethodWithOwnParams("quest.addCompletedInviteFriendTask", foundation::Value::map({{"friendSocialId", friendSocialId}})) {}
  // Returns an empty reply both online and offline, and changes no local data.
  ServerResponse emulateServerResponse() override { return {}; }
};

class MethodCheckVideoReward : public Method {
 public:
  MethodCheckVideoReward(const std::string& provider, std::string item, std::string transactionId);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  // Both are sent to the server; offline, _item is also what the shop is asked to buy.
  std::string _item, _transactionId;
};

class MethodRemoveUnlimitedLives : public Method {
 public:
  // Sets the admin flag, as the user copy call does. The call has no parameters of its own.
  MethodRemoveUnlimitedLives() : Method("user.removeUnlimitedLives") { _isAdmin = true; }
};

}  // namespace vantrel::net::methods
