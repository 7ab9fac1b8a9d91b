#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::net {
class ApiNode;
}

namespace vantrel::services {

// Error texts that are known and harmless.
class NativeAppHelper {
 public:
  static bool isSkipError(const std::string& error) {
    return error.find("Char.MaxValue or less than Char.MinValue") != std::string::npos;
  }
};

// Stands in for the support-log sender: records what it was asked to send.
class SupportUtil {
 public:
  struct Sent {
    std::string type;
    bool withScreenshot;
  };
  static void sendLog(const std::string& type, bool withScreenshot) { sent().push_back({type, withScreenshot}); }
  static std::vector<Sent>& sent() {
    static std::vector<Sent> list;
    return list;
  }
};

// Stands in for the connect dialog of the map menu: the player retries a
// failed call or gives it up.
class ConnectDialog {
 public:
  static void showOnWebError(const std::shared_ptr<net::ApiNode>& node) { shown().push_back(node); }
  static std::vector<std::shared_ptr<net::ApiNode>>& shown() {
    static std::vector<std::shared_ptr<net::ApiNode>> list;
    return list;
  }
  // Opens instead of what was asked while the server connector is offline.
  static bool showIfOffline() {
    if (!offline()) return false;
    ++offlineShown();
    return true;
  }
  static bool& offline() {
    static bool value = false;
    return value;
  }
  static int& offlineShown() {
    static int count = 0;
    return count;
  }
};

// Stands in for the rewarded-video adverts: whether a video is ready.
class VideoAdManager {
 public:
  static bool& available() {
    static bool value = false;
    return value;
  }
  bool isAvaliable() const { return available(); }
};

// Stands in for the social layer: whether its network sells coins.
class SocialApi {
 public:
  static bool& billingSupported() {
    static bool value = false;
    return value;
  }
  static bool isBillingSupported() { return billingSupported(); }
};

}  // namespace vantrel::services
