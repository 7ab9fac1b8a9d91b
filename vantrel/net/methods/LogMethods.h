/*
 * Declares calls that take their values in the constructor and write them into the request map
 * when addParamsIntoDictionary runs. The device and social reports derive from ImmediatelyMethod
 * and turn off command wrapping, while the others derive from Method. Small overrides adjust each
 * call, such as skipping version parameters or answering through emulateServerResponse.
 */
#pragma once
#include <string>

#include "vantrel/net/Method.h"

namespace vantrel::net::methods {

// The support logs, feedback, analytics flags and the push token.

class MethodSendAppLog : public Method {
 public:
  explicit MethodSendAppLog(std::string type);
  // The empty body keeps version parameters from being added for this call.
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;
};

class MethodSendDeviceLog : public ImmediatelyMethod {
 public:
  MethodSendDeviceLog(std::string type, bool withScreenshot);
  bool wrapInCommand() const override { return false; }
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
  void onImmediatelySent() override;

 private:
  bool _withScreenshot;
};

// Unlike the device log, this call doesn't override addVersionParamsIntoDictionary, so the
// inherited version parameters still apply.
class MethodSendSocialLog : public ImmediatelyMethod {
 public:
  MethodSendSocialLog(std::string type, bool withScreenshot);
  bool wrapInCommand() const override { return false; }
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  bool _withScreenshot;
};

class MethodSaveFeedback : public Method {
 public:
  explicit MethodSaveFeedback(std::string feedback) : Method("user.saveFeedback"), _feedback(std::move(feedback)) {}
  bool updateLocalData() const override { return false; }
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("feedback", _feedback); }

 private:
  std::string _feedback;
};

class MethodSetAnalyticsFlag : public Method {
 public:
  MethodSetAnalyticsFlag(std::string flag, foundation::Value value);
  bool updateLocalData() const override { return false; }
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::string _flag;
  foundation::Value _value;
};

class MethodSetNotifToken : public Method {
 public:
  explicit MethodSetNotifToken(std::string token);
  // The token goes under the key "data" and passes through hidden(), as the push token does in the
  // login call.
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("data", hidden(_notificationToken)); }
  ServerResponse emulateServerResponse() override;

 private:
  std::string _notificationToken;
};

}  // namespace vantrel::net::methods
