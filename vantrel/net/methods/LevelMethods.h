#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vantrel/net/Method.h"

namespace vantrel::net::methodsParams {

class LevelBeginParams : public MethodParams {
 public:
  std::int32_t lv = 0;
  bool addLevel = false;
  // The server must answer: the level's file is not on the device, or the
  // build is not a mobile one.
  bool sendLevel = false;
};

}  // namespace vantrel::net::methodsParams

namespace vantrel::net::methods {

// The calls that accompany one level: its start, boosters, end, close,
// opening and the friends' results. On mobile builds the local answers
// change the player's progress at once, as the server would.

class MethodLevelBegin : public Method {
 public:
  MethodLevelBegin(std::int32_t lv, std::int32_t testAB, bool addLevel, bool sendLevel);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::shared_ptr<methodsParams::LevelBeginParams> _begin;
};

class MethodLevelBooster : public Method {
 public:
  MethodLevelBooster(std::int32_t level, std::string boosterName, bool delayed);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::int32_t _lv;
  std::string _booster;
};

class MethodLevelBoosterSimplification : public Method {
 public:
  MethodLevelBoosterSimplification(std::int32_t level, std::int32_t indexByBooster);
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  std::int32_t _lv, _indexByBoosters;
};

class MethodLevelEnd : public Method {
 public:
  MethodLevelEnd(std::int32_t lv, std::int32_t scores, std::int32_t star, bool completed, std::int32_t testAB);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;
  // The current boosters, lives and currency; a life-restoring time when the
  // lives are one below the maximum.
  void addTurboResponseData(foundation::Value& data);

  std::int32_t lv() const { return _lv; }
  bool completed() const { return _completed; }
  bool hasCachedResponse() const { return !_cachedResponse.isNone(); }

 private:
  foundation::Value compute();

  std::int32_t _lv, _scores, _star;
  bool _completed;
  std::int32_t _testAB;
  std::int32_t _simpleCombCount, _combineBonusCount, _failGoalMissed, _failCombMissed;
  // Computed while online: the answer to give if the connection drops
  // before the server's reply, without applying the level twice.
  foundation::Value _cachedResponse;
};

class MethodLevelClose : public Method {
 public:
  explicit MethodLevelClose(std::int32_t level);
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("lv", _lv); }
  ServerResponse emulateServerResponse() override;

 private:
  std::int32_t _lv;
};

class MethodLevelOpen : public Method {
 public:
  explicit MethodLevelOpen(std::int32_t level) : Method("level.open"), _lv(level) {}
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("lv", _lv); }

 private:
  std::int32_t _lv;
};

class MethodLevelTop : public Method {
 public:
  MethodLevelTop(std::string network, std::int32_t levelNumber, const std::vector<std::string>& friends);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::string _network;
  std::int32_t _lv;
  std::string _friends;
};

}  // namespace vantrel::net::methods
