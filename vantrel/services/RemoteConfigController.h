#pragma once
#include <map>
#include <memory>
#include <string>

#include "vantrel/Ticker.h"

namespace vantrel::services {

// Two remote integer flags decide, once per player, whether the player is
// treated as a non-payer who may watch rewarded videos ("video_ads") and as
// one likely to churn who gets bonuses ("easy_levels"). −1: not set; 0: on
// for every A/B group; any other number: on for that group.
class RemoteConfigController {
 public:
  static constexpr const char* REMOTE_VIDEO = "video_ads";
  static constexpr const char* REMOTE_EASY = "easy_levels";
  static constexpr const char* CHANNEL = "Remote";

  RemoteConfigController();
  virtual ~RemoteConfigController();

  // The run's controller, made on first use.
  static RemoteConfigController* getInstance();
  static void destroyInstance();

  virtual void initialize();
  virtual void initDefaults();
  virtual void onFetched();
  virtual void emulateRemoteFlag(const std::string& flag, int value);
  virtual int getIntParam(const std::string& p);
  virtual bool checkRemoteParamChanged(const std::string& paramName, const std::string& analyticsFlag);

  // Tests and tools: the value the remote service holds from now on (as if
  // fetched), and forgetting every value and emulation.
  static void setIntParam(const std::string& name, int value);
  static void clear();

 private:
  void stopDraining();

  std::map<std::string, int> _emulatedFlags;
  Ticker::Callback _drain;
};

}  // namespace vantrel::services
