#pragma once
#include <map>
#include <string>

#include "foundation/Value.h"

namespace vantrel::analytics {

// Stands in for the analytics trackers: the user properties and flags they
// were given, for the start-up and the remote flags to set and tests to read.
class Trackers {
 public:
  static void setUserProperty(const std::string& name, const foundation::Value& value) {
    userProperties()[name] = value;
  }
  // The start configuration, for the trackers that take their user id from it.
  static void updateUserIdFrovServerVars(const foundation::Value& config) { serverVars() = config; }
  // A flag sent with the "Start Session" and "LevelStart" events from now on.
  static void addEventFlag(const std::string& name, bool value) { eventFlags()[name] = value; }

  static std::map<std::string, foundation::Value>& userProperties() {
    static std::map<std::string, foundation::Value> map;
    return map;
  }
  static std::map<std::string, bool>& eventFlags() {
    static std::map<std::string, bool> map;
    return map;
  }
  static foundation::Value& serverVars() {
    static foundation::Value value;
    return value;
  }
  static void reset() {
    userProperties().clear();
    eventFlags().clear();
    serverVars() = foundation::Value();
  }
};

}  // namespace vantrel::analytics
