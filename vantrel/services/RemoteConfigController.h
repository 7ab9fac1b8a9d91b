#pragma once
#include <map>
#include <string>

namespace vantrel::services {

// Stands in for the remote configuration: integer flags by name, 0 when
// the service gives none.
class RemoteConfigController {
 public:
  static int getIntParam(const std::string& name) {
    const auto it = params().find(name);
    return it == params().end() ? 0 : it->second;
  }
  static void setIntParam(const std::string& name, int value) { params()[name] = value; }
  static void clear() { params().clear(); }

 private:
  static std::map<std::string, int>& params() {
    static std::map<std::string, int> map;
    return map;
  }
};

}  // namespace vantrel::services
